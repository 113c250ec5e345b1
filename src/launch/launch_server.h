// The Launch command: protects the player configuration, replaces server.cfg
// with the form's settings, runs the chosen server until it ends, and restores
// the player configuration.
#ifndef BRENNOCK_LAUNCH_SERVER_H
#define BRENNOCK_LAUNCH_SERVER_H

namespace brennock {

class LauncherForm;
class Platform;
struct InstallPaths;

// The whole launch. Refused before anything changes when the client count or
// the game type has no value, when a value cannot be written whole
// (writable_values.h), when a path would not fit Windows' limit, or
// when the player configuration cannot be backed up. Every
// failure is told to the user; server.cfg is only ever replaced whole, and a
// player configuration that cannot be restored stays in unnamedsoldier.bak.
void LaunchServer(LauncherForm& form, Platform& platform, const InstallPaths& paths);

}  // namespace brennock

#endif
