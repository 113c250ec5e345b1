#include "launch/unfinished_run.h"

#include "install/game_files.h"
#include "launch/player_config.h"
#include "launch/run_messages.h"
#include "launch/run_record.h"
#include "platform/platform.h"

namespace brennock {

namespace {

// Does what the restore that nobody saw would have done. True when the run is
// finished and its record gone; false, once the user is told, when the backup
// could not be put back and the record stays.
bool FinishEndedRun(Platform& platform, const InstallPaths& paths, bool launching) {
    const GameFiles files = GameFilesIn(paths);
    // Without a backup the game had no player configuration before that run:
    // there is nothing to put back and nothing to tell.
    if (!platform.FileExists(files.playerBackup)) {
        RemoveRunRecord(platform, paths);
        return true;
    }
    if (!RestorePlayerConfig(platform, paths)) {
        // The backup holds the only copy of the player's own configuration:
        // the record stays, so that no launch overwrites it.
        platform.ShowMessage(
            UnseenRunNotFinishedMessage(files, platform.LastErrorText(), launching));
        return false;
    }
    RemoveRunRecord(platform, paths);
    platform.ShowMessage(UnseenRunFinishedMessage(files));
    return true;
}

}  // namespace

void FinishUnseenRun(Platform& platform, const InstallPaths& paths) {
    if (CheckRunRecord(platform, paths) == RecordedRun::kEnded) {
        FinishEndedRun(platform, paths, false);
    }
}

bool ClearEarlierRun(Platform& platform, const InstallPaths& paths) {
    switch (CheckRunRecord(platform, paths)) {
        case RecordedRun::kNone:
            return true;
        case RecordedRun::kRunning:
            platform.ShowMessage(StillRunningMessage(paths));
            return false;
        case RecordedRun::kUnreadable:
            platform.ShowMessage(
                RecordUnreadableMessage(RunRecordPath(paths), platform.LastErrorText()));
            return false;
        case RecordedRun::kEnded:
            return FinishEndedRun(platform, paths, true);
    }
    return false;
}

}  // namespace brennock
