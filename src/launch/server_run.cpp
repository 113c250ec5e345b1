#include "launch/server_run.h"

#include <memory>

#include "install/game_files.h"
#include "launch/run_record.h"
#include "platform/platform.h"

namespace brennock {

ServerRun RunRecordedServer(Platform& platform, const InstallPaths& paths,
                            const std::string& commandLine, const std::string& workDir) {
    std::unique_ptr<StartedProcess> server = platform.StartSuspended(commandLine, workDir);
    if (!server) return {ServerRunOutcome::kNotStarted, platform.LastErrorText()};
    // The record names the server before it can touch a file, so that a
    // launcher started later can tell whether it still runs.
    const ProcessIdentity identity = server->Identity();
    std::string error;
    if (!WriteRunRecord(platform, paths, &identity, error)) {
        server->End();
        return {ServerRunOutcome::kNotRecorded, error};
    }
    if (!server->Resume()) {
        error = platform.LastErrorText();
        server->End();
        return {ServerRunOutcome::kNotStarted, error};
    }
    server->WaitForEnd();
    return {ServerRunOutcome::kEnded, std::string()};
}

void CloseRunRecord(Platform& platform, const InstallPaths& paths, bool restored) {
    if (restored || !platform.FileExists(GameFilesIn(paths).playerBackup)) {
        RemoveRunRecord(platform, paths);
    }
}

}  // namespace brennock
