// The fixed contents of the drop-down lists.
#ifndef BRENNOCK_CHOICE_LISTS_H
#define BRENNOCK_CHOICE_LISTS_H

namespace brennock {

class LauncherForm;

extern const char* const kGameTypes[4];
extern const char* const kExecutables[2];

// "1" to "32", entry 0 selected.
void FillMaxClients(LauncherForm& form);
// The four game types, entry 0 selected.
void FillGameTypes(LauncherForm& form);
// The game executable and the stand-alone server, entry 0 selected.
void FillExecutables(LauncherForm& form);

}  // namespace brennock

#endif
