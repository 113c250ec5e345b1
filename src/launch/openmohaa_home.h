// OpenMoHAA keeps a home folder of its own for each user and searches it
// before the installation's Main folder: a server.cfg there is the one its
// "+exec server.cfg" runs, and the one a launch writes would be ignored.
#ifndef BRENNOCK_OPENMOHAA_HOME_H
#define BRENNOCK_OPENMOHAA_HOME_H

#include <string>

namespace brennock {

class LauncherForm;
class Platform;
struct InstallPaths;

// The server.cfg of OpenMoHAA's home main folder:
// <application-data folder>\openmohaa\main\server.cfg. Empty when Windows
// reports no application-data folder.
std::string OpenMohaaHomeServerConfig(Platform& platform);

// With OpenMoHAA's server chosen and a server.cfg in its home main folder:
// tells the user which file would run instead of the dialog's settings and
// returns true, so that the launch stops before anything changes. False for
// the game's own executables, whatever the home folder holds.
bool RefuseOverriddenOpenMohaaLaunch(LauncherForm& form, Platform& platform,
                                     const InstallPaths& paths);

}  // namespace brennock

#endif
