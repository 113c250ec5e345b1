/*
 * Copies the player configuration to its backup and back; each copy replaces the whole target and
 * reports failure as false.
 */
#include "launch/player_config.h"

#include "install/game_files.h"
#include "platform/platform.h"

namespace brennock {

bool BackupPlayerConfig(Platform& platform, const InstallPaths& paths) {
    const GameFiles files = GameFilesIn(paths);
    return platform.CopyFileOver(files.playerConfig, files.playerBackup);
}

// Launches call this even when they made no backup, so an older backup comes back.
bool RestorePlayerConfig(Platform& platform, const InstallPaths& paths) {
    const GameFiles files = GameFilesIn(paths);
    return platform.CopyFileOver(files.playerBackup, files.playerConfig);
}

}  // namespace brennock
