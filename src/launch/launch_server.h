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

// The executable the form's choice starts: the game for entry 0 of
// IDC_EXECUTABLE, the stand-alone server for any other entry.
std::string ChosenExecutable(LauncherForm& form, const InstallPaths& paths);

// The server's command line, formatted from the form's executable choice, game
// type, client count and default map:
// "<exe>" +set dedicated 1 +set ui_console 1 +set gametype <entry, -1 with none>
// +set sv_maxclients <entry + 1, 0 with none> +map <default map> +exec server.cfg
std::string BuildCommandLine(LauncherForm& form, const InstallPaths& paths);

// The whole launch. Refused before anything changes when a path would not fit
// Windows' limit or the player configuration cannot be backed up. Every
// failure is told to the user; server.cfg is only ever replaced whole, and a
// player configuration that cannot be restored stays in unnamedsoldier.bak.
void LaunchServer(LauncherForm& form, Platform& platform, const InstallPaths& paths);

}  // namespace brennock

#endif
