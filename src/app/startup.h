// What the main dialog does when it opens, in its fixed order: the paths exist
// before the archive search and the configuration read, and the lists are
// filled before the reader selects entries in them.
#ifndef BRENNOCK_STARTUP_H
#define BRENNOCK_STARTUP_H

namespace brennock {

class LauncherForm;
class Platform;
struct InstallPaths;

// Maximum clients, game types, the map chooser, then the executables.
void FillChoiceLists(LauncherForm& form, Platform& platform, const InstallPaths& paths);

// ReadInstallDir, DerivePaths, FillChoiceLists, LoadServerConfig.
void StartUp(LauncherForm& form, Platform& platform, InstallPaths& paths);

}  // namespace brennock

#endif
