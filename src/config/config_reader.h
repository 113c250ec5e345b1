// Reading server.cfg into the form at start-up.
#ifndef BRENNOCK_CONFIG_READER_H
#define BRENNOCK_CONFIG_READER_H

namespace brennock {

class LauncherForm;
class Platform;
struct InstallPaths;

// Puts the value of every managed setting that the Main folder's server.cfg
// sets into its control, reading each line's commands as the console splits
// them (config_commands.h); where a setting is set twice, the later one wins.
// Returns 1 when the file was read. Returns 0 when there is no file or it
// cannot be read: the form then gets ApplyDefaults, unless part of the file
// was read before the failure, which is kept instead.
int LoadServerConfig(LauncherForm& form, Platform& platform, const InstallPaths& paths);

}  // namespace brennock

#endif
