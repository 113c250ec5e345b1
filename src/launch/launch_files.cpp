/*
 * Refuses a launch before it changes anything: the installation must be usable, and each of the
 * four game-file paths and the executable path must fit kMaxPath.
 */
#include "launch/launch_files.h"

#include "install/game_files.h"
#include "install/install_paths.h"
#include "platform/platform.h"

namespace brennock {

bool LaunchPathsFit(const InstallPaths& paths, const std::string& executable) {
    if (!paths.usable) return false;
    const GameFiles files = GameFilesIn(paths);
    for (const std::string* path : {&files.serverConfig, &files.tempConfig, &files.playerConfig,
                                    &files.playerBackup, &executable}) {
        // The +1 counts the terminating null, so a kMaxPath-character path fails.
        if (path->size() + 1 > kMaxPath) return false;
    }
    return true;
}

}  // namespace brennock
