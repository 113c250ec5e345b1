// The Launch command: protects the player configuration, replaces server.cfg
// with the form's settings, runs the chosen server until it ends, and restores
// the player configuration.
#ifndef BRENNOCK_LAUNCH_SERVER_H
#define BRENNOCK_LAUNCH_SERVER_H

#include <string>

namespace brennock {

class LauncherForm;
class Platform;
struct InstallPaths;

// The server's command line, formatted from the form's executable choice, game
// type, client count and default map.
std::string BuildCommandLine(LauncherForm& form, const InstallPaths& paths);

// The whole launch. Every failure is told to the user through the platform and
// leaves server.cfg and the player configuration as they were.
void LaunchServer(LauncherForm& form, Platform& platform, const InstallPaths& paths);

}  // namespace brennock

#endif
