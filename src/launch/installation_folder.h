// Before a launch: the installation directory must be a MoH:AA installation.
#ifndef BRENNOCK_INSTALLATION_FOLDER_H
#define BRENNOCK_INSTALLATION_FOLDER_H

namespace brennock {

class Platform;
struct InstallPaths;

// True when the installation directory holds a Main folder. Otherwise tells
// the user that the folder (or an empty field) is not a MoH:AA installation
// and returns false: the launch would fail halfway, at the backup.
bool InstallationFolderFound(Platform& platform, const InstallPaths& paths);

}  // namespace brennock

#endif
