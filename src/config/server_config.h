// server.cfg: the game's server script. The reader puts the settings the
// launcher manages into the form; the writer writes them back as a fixed block
// followed by every line of the old file that it does not manage.
#ifndef BRENNOCK_SERVER_CONFIG_H
#define BRENNOCK_SERVER_CONFIG_H

#include <string>

namespace brennock {

class LauncherForm;
class Platform;
struct InstallPaths;

// Reads the Main folder's server.cfg into the form. Returns 1 when it was read;
// 0 when it cannot be opened, after filling the form with ApplyDefaults.
int LoadServerConfig(LauncherForm& form, Platform& platform, const InstallPaths& paths);

// The settings of a new server, for when there is no server.cfg.
void ApplyDefaults(LauncherForm& form);

// Writes the form's settings and the old server.cfg's unmanaged lines into the
// Main folder's temp.cfg. Returns 1 when temp.cfg was written and closed. On
// failure returns 0, removes any partial temp.cfg, leaves server.cfg untouched
// and, when `error` is given, puts the system's text for the failure there.
int WriteNewConfig(LauncherForm& form, Platform& platform, const InstallPaths& paths,
                   std::string* error = nullptr);

}  // namespace brennock

#endif
