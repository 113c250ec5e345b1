// What the user is told about the record of a server run: a launch it stops,
// and a run whose end no launcher saw.
#ifndef BRENNOCK_RUN_MESSAGES_H
#define BRENNOCK_RUN_MESSAGES_H

#include <string>

namespace brennock {

struct GameFiles;
struct InstallPaths;

// The record could not be written before the launch: nothing was changed.
std::string RecordNotWrittenMessage(const std::string& recordPath, const std::string& error);

// The record could not name the started server: it was ended before it ran.
std::string ServerNotRecordedMessage(const std::string& recordPath, const std::string& error);

// The record of an earlier run is there but cannot be read: the launch is refused.
std::string RecordUnreadableMessage(const std::string& recordPath, const std::string& error);

// A server started from this installation still runs: the launch is refused.
std::string StillRunningMessage(const InstallPaths& paths);

// A run whose end was not seen was finished: the backup is back in place.
std::string UnseenRunFinishedMessage(const GameFiles& files);

// A run whose end was not seen could not be finished; with `launching`, the
// launch that found it was refused.
std::string UnseenRunNotFinishedMessage(const GameFiles& files, const std::string& error,
                                        bool launching);

}  // namespace brennock

#endif
