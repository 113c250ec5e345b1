/*
 * Fills the dialog's drop-down lists for maximum clients, game type and server executable, and
 * selects the first entry of each.
 */
#include "form/choice_lists.h"

#include <string>

#include "form/launcher_form.h"

namespace brennock {

const char* const kGameTypes[4] = {"Free For All", "Team Match", "Round Based", "Objective Based"};

const char* const kExecutables[2] = {
    "Original MOHAA.EXE (can be used by any version of MOH)",
    "MOHAA_server.exe (only to be used for v1.11 or greater)",
};

void FillMaxClients(LauncherForm& form) {
    // Index i holds the number i + 1, the same mapping the reader uses when it selects a list
    // entry by number.
    for (int clients = 1; clients <= 32; ++clients) {
        form.ListAdd(IDC_MAX_CLIENTS, std::to_string(clients));
    }
    form.ListSelect(IDC_MAX_CLIENTS, 0);
}

void FillGameTypes(LauncherForm& form) {
    for (const char* type : kGameTypes) form.ListAdd(IDC_GAME_TYPE, type);
    form.ListSelect(IDC_GAME_TYPE, 0);
}

void FillExecutables(LauncherForm& form, const std::string& openMohaaServer) {
    for (const char* exe : kExecutables) form.ListAdd(IDC_EXECUTABLE, exe);
    // The OpenMoHAA entry is added only when a server path is given, and it then stands third, at
    // index 2, after the two fixed executables.
    if (!openMohaaServer.empty()) {
        form.ListAdd(IDC_EXECUTABLE, "OpenMoHAA dedicated server (" + openMohaaServer + ")");
    }
    form.ListSelect(IDC_EXECUTABLE, 0);
}

}  // namespace brennock
