// Reading server.cfg into the form at start-up.
#ifndef BRENNOCK_CONFIG_READER_H
#define BRENNOCK_CONFIG_READER_H

#include <string>
#include <vector>

namespace brennock {

class LauncherForm;
class Platform;
struct ConfigKey;
struct InstallPaths;

// Puts into its control the value of every managed setting that server.cfg's
// bytes set, each from its last line; every other control keeps its value, and
// a map list is appended to the rotation. Returns the keys it set, in the
// table's order.
std::vector<const ConfigKey*> ApplyConfig(LauncherForm& form, const std::string& bytes);

// Puts the value of every managed setting that the Main folder's server.cfg
// sets into its control, reading each line's commands as the console splits
// them (config_commands.h); where a setting is set twice, the later one wins.
// True when the file was read. False when there is no file or it cannot be
// read: the form then gets ApplyDefaults, unless part of the file
// was read before the failure, which is kept instead. `bytesRead`, when given,
// receives the bytes the form was filled from (empty when it got the defaults).
bool LoadServerConfig(LauncherForm& form, Platform& platform, const InstallPaths& paths,
                      std::string* bytesRead = nullptr);

}  // namespace brennock

#endif
