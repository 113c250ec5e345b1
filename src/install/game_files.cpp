/*
 * Builds the game files' full paths by appending fixed names to the Main folder, and checks
 * composed paths against the two limits the header sets out. The install check covers the derived
 * paths themselves, and the launch check covers every path a launch passes to Windows.
 */
#include "install/game_files.h"

#include "install/install_paths.h"
#include "platform/platform.h"

namespace brennock {

const char kServerConfigName[] = "server.cfg";
const char kTempConfigName[] = "temp.cfg";
const char kPlayerConfigName[] = "configs\\unnamedsoldier.cfg";
const char kPlayerBackupName[] = "configs\\unnamedsoldier.bak";

GameFiles GameFilesIn(const InstallPaths& paths) {
    return GameFiles{paths.mainFolder + kServerConfigName, paths.mainFolder + kTempConfigName,
                     paths.mainFolder + kPlayerConfigName, paths.mainFolder + kPlayerBackupName};
}

bool InstallPathsFit(const InstallPaths& paths) {
    for (const std::string* path : {&paths.gameExe, &paths.serverExe, &paths.mainFolder}) {
        // size + 1 counts the NUL: a 255-character path fits the capacity of 256, and one of 256
        // characters does not.
        if (path->size() + 1 > kInstallPathCapacity) return false;
    }
    return true;
}

bool LaunchPathsFit(const InstallPaths& paths, const std::string& executable) {
    // Unusable paths are empty, so the file paths would be bare names and the length checks alone
    // would pass them.
    if (!paths.usable) return false;
    const GameFiles files = GameFilesIn(paths);
    for (const std::string* path : {&files.serverConfig, &files.tempConfig, &files.playerConfig,
                                    &files.playerBackup, &executable}) {
        if (path->size() + 1 > kMaxPath) return false;
    }
    return true;
}

}  // namespace brennock
