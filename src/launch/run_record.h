// The record of a server run under way, Main\brennock.run: written before the
// server starts and removed once the player configuration is back. Found
// later, it tells that a run's end was not seen, or that its server still
// runs. The game reads only the files it is asked for by name, and *.pk3
// archives, so the record changes nothing for it.
#ifndef BRENNOCK_RUN_RECORD_H
#define BRENNOCK_RUN_RECORD_H

#include <string>

#include "platform/platform.h"

namespace brennock {

struct InstallPaths;

extern const char kRunRecordName[];  // "brennock.run", in the Main folder

// Shorter than the backup's path, so it fits wherever a launch's paths fit.
std::string RunRecordPath(const InstallPaths& paths);

// The record's text: a line that says what the file is, then, with `server`,
// the line "process <id> <creation time>".
std::string FormatRunRecord(const ProcessIdentity* server);

// The process a record's text names. False when it names none: written
// before the server started, cut short or damaged.
bool ParseRunRecord(const std::string& text, ProcessIdentity& server);

// Writes the record, naming `server` when given, and flushes it to disk. False
// when it could not be written, with the system's text in `error`; a partial
// record is removed.
bool WriteRunRecord(Platform& platform, const InstallPaths& paths, const ProcessIdentity* server,
                    std::string& error);

enum class RecordedRun {
    kNone,        // no record: no run of this installation is under way or unfinished
    kRunning,     // the server the record names still runs
    kEnded,       // its end was not seen: the server has ended, or the record names none
    kUnreadable,  // it is there but cannot be read now (LastErrorText says why), so
                  // nothing can be told of its server
};

// What the installation's record says. A folder in its place is no record.
RecordedRun CheckRunRecord(Platform& platform, const InstallPaths& paths);

// Removes the record; a record that is already gone is no failure.
void RemoveRunRecord(Platform& platform, const InstallPaths& paths);

}  // namespace brennock

#endif
