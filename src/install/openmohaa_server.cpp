/*
 * Finds the OpenMoHAA dedicated server executable in the installation directory by trying the
 * known names in order. It also tells whether the form's executable list has that server selected,
 * and composes its path.
 */
#include "install/openmohaa_server.h"

#include "form/choice_lists.h"
#include "form/launcher_form.h"
#include "install/install_paths.h"
#include "platform/platform.h"

namespace brennock {

const char* const kOpenMohaaServerNames[5] = {
    "omohaaded.exe",    "omohaaded.x86.exe",   "omohaaded.x86_64.exe",
    "omohaadedx86.exe", "omohaadedx86_64.exe",
};

std::string FindOpenMohaaServer(Platform& platform, const std::string& installDir) {
    // Without a registered installation the names would be looked for in the
    // root of the current drive.
    if (installDir.empty()) return std::string();
    for (const char* name : kOpenMohaaServerNames) {
        // The first existing name wins, so when several are present the newest release's name is
        // used.
        if (platform.FileExists(installDir + "\\" + name)) return name;
    }
    return std::string();
}

bool OpenMohaaServerChosen(LauncherForm& form, const InstallPaths& paths) {
    // A found name is required, so the entry index alone never selects the OpenMoHAA server.
    return !paths.openMohaaServer.empty() &&
           form.ListSelected(IDC_EXECUTABLE) == kOpenMohaaServerEntry;
}

std::string OpenMohaaServerPath(const InstallPaths& paths) {
    return paths.installDir + "\\" + paths.openMohaaServer;
}

}  // namespace brennock
