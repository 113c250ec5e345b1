// What the writer can carry into server.cfg and onto the server's command line
// so that the game reads it back as the dialog shows it. A launch is refused,
// before anything changes, when a value of the form cannot be carried so: it
// is never cut or split on its way to the server.
#ifndef BRENNOCK_WRITABLE_VALUES_H
#define BRENNOCK_WRITABLE_VALUES_H

#include <cstddef>
#include <string>
#include <vector>

namespace brennock {

class LauncherForm;

// The longest command the game's console runs whole; see writable_values.cpp.
constexpr std::size_t kConsoleCommandLimit = 1022;

// One sentence for the user per value of the form that the writer cannot
// carry as it is: the setting named by its label in the dialog, what is
// wrong and what to change. Empty when every value can be written. Reads the
// form only; an empty default map is not yet filled from the rotation, whose
// first entry is checked like every other.
std::vector<std::string> UnwritableValues(LauncherForm& form);

// The refused launch's message for those sentences (at least one).
std::string UnwritableValuesMessage(const std::vector<std::string>& problems);

}  // namespace brennock

#endif
