// The server's executable and command line, as the form's choices give them.
#ifndef BRENNOCK_COMMAND_LINE_H
#define BRENNOCK_COMMAND_LINE_H

#include <string>

namespace brennock {

class LauncherForm;
struct InstallPaths;

// The executable the form's choice starts: the game for entry 0 of
// IDC_EXECUTABLE, OpenMoHAA's server for its entry when start-up found one,
// the stand-alone server for any other entry.
std::string ChosenExecutable(LauncherForm& form, const InstallPaths& paths);

// The server's command line, formatted from the form's executable choice, game
// type, client count and default map:
// "<exe>" +set dedicated 1 +set ui_console 1 +set gametype <entry, -1 with none>
// +set sv_maxclients <entry + 1, 0 with none> +map <default map> +exec server.cfg
std::string BuildCommandLine(LauncherForm& form, const InstallPaths& paths);

}  // namespace brennock

#endif
