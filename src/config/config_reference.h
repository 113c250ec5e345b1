// What the dialog's settings were read from, so that a launch can tell whether
// server.cfg was changed on disk since: the managed settings a file sets, each
// as the dialog shows it once the file is read.
#ifndef BRENNOCK_CONFIG_REFERENCE_H
#define BRENNOCK_CONFIG_REFERENCE_H

#include <map>
#include <string>
#include <vector>

namespace brennock {

class LauncherForm;
struct ConfigKey;
struct InstallPaths;

// The managed settings a server.cfg sets, each as the dialog shows it after
// reading the file, so that two spellings of one value are one setting. A
// setting the file does not set has no entry: reading the file leaves the
// dialog's own value there.
using ShownSettings = std::map<const ConfigKey*, std::string>;

// Reads a server.cfg's bytes into a form of their own.
ShownSettings SettingsSetBy(const std::string& bytes);

// The settings set by one and not the other, or shown otherwise, in the
// table's order.
std::vector<const ConfigKey*> ChangedSettings(const ShownSettings& before,
                                              const ShownSettings& now);

// The server.cfg the dialog was last filled from, or that the last launch
// wrote; it lives as long as the dialog.
struct ConfigReference {
    std::string installDir;  // the installation whose Main\server.cfg it is
    ShownSettings settings;  // what that file set then
};

// The reference of the server.cfg a launch has just written from the form:
// its block sets every managed setting, and the old lines it keeps set none.
ConfigReference WrittenConfigReference(LauncherForm& form, const InstallPaths& paths);

}  // namespace brennock

#endif
