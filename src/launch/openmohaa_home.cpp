#include "launch/openmohaa_home.h"

#include "install/openmohaa_server.h"
#include "platform/platform.h"

namespace brennock {

namespace {

// OpenMoHAA's home folder on Windows (fs_homepath unless set on its command
// line) is the application-data folder that SHGetFolderPathA(CSIDL_APPDATA)
// reports plus the home-path name "openmohaa": Sys_DefaultHomePath in
// code/sys/sys_win32.c, the name in code/qcommon/q_shared.h of OpenMoHAA's
// sources. The base game's folder in it is BASEGAME, "main" (q_shared.h).
// Both are created in lower case; Windows does not mind.
constexpr char kHomeServerConfig[] = "\\openmohaa\\main\\server.cfg";

std::string OverriddenMessage(const std::string& homeConfig) {
    return "The server was not launched: OpenMoHAA would run\n" + homeConfig +
           "\ninstead of the settings in this dialog.\n\nOpenMoHAA reads the server.cfg in its "
           "home folder before the one in the game's Main folder. Rename or remove that file "
           "to launch OpenMoHAA from here.";
}

}  // namespace

std::string OpenMohaaHomeServerConfig(Platform& platform) {
    std::string appData;
    if (!platform.GetAppDataDir(appData)) return std::string();
    return appData + kHomeServerConfig;
}

bool RefuseOverriddenOpenMohaaLaunch(LauncherForm& form, Platform& platform,
                                     const InstallPaths& paths) {
    if (!OpenMohaaServerChosen(form, paths)) return false;
    const std::string homeConfig = OpenMohaaHomeServerConfig(platform);
    // Without an application-data folder there is no home folder to read.
    if (homeConfig.empty() || !platform.FileExists(homeConfig)) return false;
    platform.ShowMessage(OverriddenMessage(homeConfig));
    return true;
}

}  // namespace brennock
