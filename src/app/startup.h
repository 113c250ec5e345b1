// What the main dialog does when it opens, in its fixed order: the paths exist
// before the archive search and the configuration read, and the lists are
// filled before the reader selects entries in them.
#ifndef BRENNOCK_STARTUP_H
#define BRENNOCK_STARTUP_H

namespace brennock {

class LauncherForm;
class Platform;
struct ConfigReference;
struct InstallPaths;

// Maximum clients, game types, the map chooser, then the executables (with
// the OpenMoHAA server that `paths` names, if any).
void FillChoiceLists(LauncherForm& form, Platform& platform, const InstallPaths& paths);

// ReadInstallDir (the directory and the paths derived from it, once), the
// OpenMoHAA server in that directory, the directory shown in IDC_INSTALL_DIR,
// FillChoiceLists, LoadServerConfig, whose file becomes `reference`, then
// FinishUnseenRun (a server run whose end was not seen is finished and told).
void StartUp(LauncherForm& form, Platform& platform, InstallPaths& paths,
             ConfigReference& reference);

}  // namespace brennock

#endif
