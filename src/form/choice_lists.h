// The fixed contents of the drop-down lists.
#ifndef BRENNOCK_CHOICE_LISTS_H
#define BRENNOCK_CHOICE_LISTS_H

#include <string>

namespace brennock {

class LauncherForm;

extern const char* const kGameTypes[4];
extern const char* const kExecutables[2];

// The entry of IDC_EXECUTABLE that OpenMoHAA's dedicated server gets, after
// the two fixed ones, when start-up finds it.
constexpr int kOpenMohaaServerEntry = 2;

// "1" to "32", entry 0 selected.
void FillMaxClients(LauncherForm& form);
// The four game types, entry 0 selected.
void FillGameTypes(LauncherForm& form);
// The game executable and the stand-alone server, then, when `openMohaaServer`
// names the OpenMoHAA server start-up found, "OpenMoHAA dedicated server
// (NAME)"; entry 0 selected.
void FillExecutables(LauncherForm& form, const std::string& openMohaaServer = std::string());

}  // namespace brennock

#endif
