// The game's files in its Main folder that the launcher reads and writes.
#ifndef BRENNOCK_GAME_FILES_H
#define BRENNOCK_GAME_FILES_H

#include <string>

namespace brennock {

struct InstallPaths;

// Names relative to the Main folder.
extern const char kServerConfigName[];  // "server.cfg"
extern const char kTempConfigName[];    // "temp.cfg"
extern const char kPlayerConfigName[];  // "configs\\unnamedsoldier.cfg"
extern const char kPlayerBackupName[];  // "configs\\unnamedsoldier.bak"

struct GameFiles {
    std::string serverConfig;  // the script the server executes
    std::string tempConfig;    // the new settings, until they become server.cfg
    std::string playerConfig;  // the game rewrites it while the server runs
    std::string playerBackup;  // its copy from before the launch, left in place
};

// Full paths of the files in the installation's Main folder.
GameFiles GameFilesIn(const InstallPaths& paths);

}  // namespace brennock

#endif
