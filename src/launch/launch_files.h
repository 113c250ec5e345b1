// The files a launch touches in the game's Main folder, and the check that
// every path it hands to Windows fits.
#ifndef BRENNOCK_LAUNCH_FILES_H
#define BRENNOCK_LAUNCH_FILES_H

#include <string>

namespace brennock {

struct InstallPaths;

// Names relative to the Main folder.
extern const char kServerConfigName[];  // "server.cfg"
extern const char kTempConfigName[];    // "temp.cfg"
extern const char kPlayerConfigName[];  // "configs\\unnamedsoldier.cfg"
extern const char kPlayerBackupName[];  // "configs\\unnamedsoldier.bak"

struct LaunchFiles {
    std::string serverConfig;  // what the server executes
    std::string tempConfig;    // the new settings, until they become server.cfg
    std::string playerConfig;  // the game rewrites it while the server runs
    std::string playerBackup;  // its copy from before the launch, left in place
};

// Full paths of the launch's files in the Main folder.
LaunchFiles LaunchFilesIn(const InstallPaths& paths);

// True when the installation paths are usable and every path a launch uses,
// the four files and `executable`, fits Windows' ANSI path limit.
bool LaunchPathsFit(const InstallPaths& paths, const std::string& executable);

}  // namespace brennock

#endif
