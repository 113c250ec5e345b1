#include "install/game_files.h"

#include "install/install_paths.h"

namespace brennock {

const char kServerConfigName[] = "server.cfg";
const char kTempConfigName[] = "temp.cfg";
const char kPlayerConfigName[] = "configs\\unnamedsoldier.cfg";
const char kPlayerBackupName[] = "configs\\unnamedsoldier.bak";

GameFiles GameFilesIn(const InstallPaths& paths) {
    return GameFiles{paths.mainFolder + kServerConfigName, paths.mainFolder + kTempConfigName,
                     paths.mainFolder + kPlayerConfigName, paths.mainFolder + kPlayerBackupName};
}

}  // namespace brennock
