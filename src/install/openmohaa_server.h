// OpenMoHAA, the open-source engine for the game, reads the same Main folder
// and server.cfg. On Windows it is installed into the game's folder beside
// MOHAA.exe, and its dedicated server is an executable of its own whose name
// depends on the release.
#ifndef BRENNOCK_OPENMOHAA_SERVER_H
#define BRENNOCK_OPENMOHAA_SERVER_H

#include <string>

namespace brennock {

class LauncherForm;
class Platform;
struct InstallPaths;

// The dedicated server's names, newest release first: 0.82 and later, 0.80 to
// 0.81 (32 and 64 bits), 0.70 and earlier (32 and 64 bits).
extern const char* const kOpenMohaaServerNames[5];

// The first of kOpenMohaaServerNames that is a file in `installDir`; empty
// when none is, or when there is no directory to look in.
std::string FindOpenMohaaServer(Platform& platform, const std::string& installDir);

// True when IDC_EXECUTABLE's selected entry is the OpenMoHAA server that
// start-up found.
bool OpenMohaaServerChosen(LauncherForm& form, const InstallPaths& paths);

// That server's path in the installation directory as it is now:
// installDir + "\\" + its name.
std::string OpenMohaaServerPath(const InstallPaths& paths);

}  // namespace brennock

#endif
