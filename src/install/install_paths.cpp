/*
 * Fills InstallPaths from the registered or typed installation directory. Either way DerivePaths
 * then rebuilds every derived path in a fresh value, so nothing from an earlier directory survives
 * except the OpenMoHAA server name.
 */
#include "install/install_paths.h"

#include "form/form_capacities.h"
#include "form/launcher_form.h"
#include "install/game_files.h"
#include "platform/platform.h"

namespace brennock {

const char kGameRegistryKey[] = "Software\\2015\\MOHAA";
const char kGameRegistryValue[] = "basepath";

namespace {

// The registered directory in its long form, or empty.
std::string RegisteredInstallDir(Platform& platform) {
    std::string registered;
    // A missing key or value gives an empty directory rather than a partial one.
    if (!platform.ReadUserRegistryValue(kGameRegistryKey, kGameRegistryValue, kInstallDirCapacity,
                                        registered)) {
        return std::string();
    }
    std::string longForm;
    // When the long form cannot be had, as for a folder that no longer exists, the directory is
    // empty too.
    if (!platform.GetLongPath(registered, kInstallDirCapacity, longForm)) longForm.clear();
    return longForm;
}

}  // namespace

void ReadInstallDir(Platform& platform, InstallPaths& paths) {
    paths.installDir = RegisteredInstallDir(platform);
    DerivePaths(paths);
}

void DerivePaths(InstallPaths& paths) {
    const std::string& dir = paths.installDir;
    // A fresh value starts with usable true, so a directory that fits after one that did not
    // becomes usable again.
    InstallPaths derived;
    derived.installDir = dir;
    derived.openMohaaServer = paths.openMohaaServer;
    derived.gameExe = dir + "\\MOHAA.exe";
    derived.serverExe = dir + "\\MOHAA_server.exe";
    derived.mainFolder = dir + "\\Main\\";
    // One path too long empties all three: a 240-character directory gives a 250-character game
    // path but a 257-character server path, so all three are cleared.
    if (!InstallPathsFit(derived)) {
        derived.gameExe.clear();
        derived.serverExe.clear();
        derived.mainFolder.clear();
        derived.usable = false;
    }
    paths = derived;
}

void InstallDirChanged(LauncherForm& form, InstallPaths& paths) {
    const std::string typed = form.GetText(IDC_INSTALL_DIR, kInstallDirCapacity);
    // The same directory derives the same paths.
    if (typed == paths.installDir) return;
    paths.installDir = typed;
    DerivePaths(paths);
}

}  // namespace brennock
