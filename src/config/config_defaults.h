// The settings of a new server, for when there is no server.cfg to read.
#ifndef BRENNOCK_CONFIG_DEFAULTS_H
#define BRENNOCK_CONFIG_DEFAULTS_H

#include <cstddef>
#include <string>

namespace brennock {

class LauncherForm;
class Platform;

extern const char kDefaultUrl[];

constexpr std::size_t kRconPasswordLength = 12;

// A new RCON password of kRconPasswordLength ASCII letters, upper and lower
// case, from the system's cryptographic random source. Empty when the source
// fails: the server then accepts no remote console at all.
std::string NewRconPassword(Platform& platform);

// Fills the form with a new server's settings, with a password of its own.
void ApplyDefaults(LauncherForm& form, Platform& platform);

}  // namespace brennock

#endif
