#include "launch/launch_files.h"

#include "install/install_paths.h"
#include "platform/platform.h"

namespace brennock {

const char kServerConfigName[] = "server.cfg";
const char kTempConfigName[] = "temp.cfg";
const char kPlayerConfigName[] = "configs\\unnamedsoldier.cfg";
const char kPlayerBackupName[] = "configs\\unnamedsoldier.bak";

LaunchFiles LaunchFilesIn(const InstallPaths& paths) {
    return LaunchFiles{paths.mainFolder + kServerConfigName, paths.mainFolder + kTempConfigName,
                       paths.mainFolder + kPlayerConfigName, paths.mainFolder + kPlayerBackupName};
}

bool LaunchPathsFit(const InstallPaths& paths, const std::string& executable) {
    if (!paths.usable) return false;
    const LaunchFiles files = LaunchFilesIn(paths);
    for (const std::string* path : {&files.serverConfig, &files.tempConfig, &files.playerConfig,
                                    &files.playerBackup, &executable}) {
        if (path->size() + 1 > kMaxPath) return false;
    }
    return true;
}

}  // namespace brennock
