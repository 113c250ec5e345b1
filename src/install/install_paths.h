// The game's installation directory and the paths derived from it.
#ifndef BRENNOCK_INSTALL_PATHS_H
#define BRENNOCK_INSTALL_PATHS_H

#include <cstddef>
#include <string>

namespace brennock {

class LauncherForm;
class Platform;

// Each path lives in a buffer of this many bytes, NUL included.
constexpr std::size_t kInstallPathCapacity = 256;
// The directory itself is read with one byte less (at most 254 characters).
constexpr std::size_t kInstallDirCapacity = 255;

extern const char kGameRegistryKey[];    // under HKEY_CURRENT_USER
extern const char kGameRegistryValue[];

struct InstallPaths {
    std::string installDir;  // as registered or typed; no backslash is added
    std::string gameExe;     // installDir + "\\MOHAA.exe"
    std::string serverExe;   // installDir + "\\MOHAA_server.exe"
    std::string mainFolder;  // installDir + "\\Main\\", file names are appended directly
    // False when a derived path would not fit its buffer: the paths are then
    // empty and the launch refuses to run rather than use a cut path.
    bool usable = true;
};

// Reads the directory from the registry, expands it to its long form and puts
// it into IDC_INSTALL_DIR (whose change notification re-derives the paths).
// A missing key or value, or a folder that no longer exists, leaves it empty.
void ReadInstallDir(LauncherForm& form, Platform& platform, InstallPaths& paths);

// Formats the three derived paths from the installation directory. Returns 1.
int DerivePaths(InstallPaths& paths);

// IDC_INSTALL_DIR changed: takes its text as the directory and derives the paths.
void InstallDirChanged(LauncherForm& form, InstallPaths& paths);

}  // namespace brennock

#endif
