// The game's installation directory and the paths derived from it.
#ifndef BRENNOCK_INSTALL_PATHS_H
#define BRENNOCK_INSTALL_PATHS_H

#include <cstddef>
#include <string>

namespace brennock {

class LauncherForm;
class Platform;

extern const char kGameRegistryKey[];  // under HKEY_CURRENT_USER
extern const char kGameRegistryValue[];

struct InstallPaths {
    std::string installDir;  // as registered or typed; no backslash is added
    std::string gameExe;     // installDir + "\\MOHAA.exe"
    std::string serverExe;   // installDir + "\\MOHAA_server.exe"
    std::string mainFolder;  // installDir + "\\Main\\", file names are appended directly
    // The file name of OpenMoHAA's dedicated server that start-up found in the
    // registered directory; empty when none. Kept when the directory changes.
    std::string openMohaaServer;
    // False when a derived path would not fit (game_files.h): the paths are then
    // empty and the launch refuses to run rather than use a cut path.
    bool usable = true;
};

// Start-up: reads the directory from the registry, expands it to its long form
// and derives the paths from it. A missing key or value, or a folder that no
// longer exists, leaves the directory empty; the paths are derived all the same.
void ReadInstallDir(Platform& platform, InstallPaths& paths);

// Formats the three derived paths from the installation directory; when one
// would not fit (InstallPathsFit), they are left empty and `usable` false.
void DerivePaths(InstallPaths& paths);

// IDC_INSTALL_DIR's text changed: takes it as the directory and derives the
// paths. Text equal to the directory changes nothing, as when start-up shows
// the directory it read. The map chooser keeps what start-up found.
void InstallDirChanged(LauncherForm& form, InstallPaths& paths);

}  // namespace brennock

#endif
