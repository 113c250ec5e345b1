#include "launch/command_line.h"

#include "form/form_capacities.h"
#include "form/launcher_form.h"
#include "install/install_paths.h"
#include "install/openmohaa_server.h"

namespace brennock {

namespace {

constexpr int kGameExecutableEntry = 0;

}  // namespace

std::string ChosenExecutable(LauncherForm& form, const InstallPaths& paths) {
    if (form.ListSelected(IDC_EXECUTABLE) == kGameExecutableEntry) return paths.gameExe;
    if (OpenMohaaServerChosen(form, paths)) return OpenMohaaServerPath(paths);
    return paths.serverExe;
}

std::string BuildCommandLine(LauncherForm& form, const InstallPaths& paths) {
    // The game counts game types from 0, one less than server.cfg stores; the
    // client list's entry k shows k + 1. With nothing selected these give -1
    // and 0, which the game is left to judge.
    const int gameType = form.ListSelected(IDC_GAME_TYPE);
    const int maxClients = form.ListSelected(IDC_MAX_CLIENTS) + 1;
    // Unquoted, as the game expects; an empty map leaves two spaces.
    const std::string map = form.GetText(IDC_DEFAULT_MAP, kMapNameCapacity);
    return "\"" + ChosenExecutable(form, paths) +
           "\" +set dedicated 1 +set ui_console 1 +set gametype " + std::to_string(gameType) +
           " +set sv_maxclients " + std::to_string(maxClients) + " +map " + map +
           " +exec server.cfg";
}

}  // namespace brennock
