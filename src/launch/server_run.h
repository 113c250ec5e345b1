// The server's run on record: the record names the started server before it
// runs, and stays after its end until the player configuration is back.
#ifndef BRENNOCK_SERVER_RUN_H
#define BRENNOCK_SERVER_RUN_H

#include <string>

namespace brennock {

class Platform;
struct InstallPaths;

enum class ServerRunOutcome {
    kEnded,        // the server ran and has ended
    kNotStarted,   // it could not be started or let run
    kNotRecorded,  // the record could not name it: it was ended before it ran
};

struct ServerRun {
    ServerRunOutcome outcome = ServerRunOutcome::kEnded;
    std::string error;  // the system's text, when it did not run
};

// Starts `commandLine` in `workDir`, suspended; rewrites the installation's
// run record to name it; lets it run and waits for its end.
ServerRun RunRecordedServer(Platform& platform, const InstallPaths& paths,
                            const std::string& commandLine, const std::string& workDir);

// After the restore that follows a launch: removes the record when the player
// configuration is back, or when there is no backup to put back. Otherwise
// the record stays, so that no launch overwrites the backup and the next
// start-up or launch tries again.
void CloseRunRecord(Platform& platform, const InstallPaths& paths, bool restored);

}  // namespace brennock

#endif
