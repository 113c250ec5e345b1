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
// the game type has no value, when a path would not fit Windows' limit, when
// a server started from this installation still runs, when the run cannot be
// put on record (Main\brennock.run) or when the player configuration cannot
// be backed up. A run whose end was not seen is finished first. Every
// failure is told to the user; server.cfg is only ever replaced whole, and a
// player configuration that cannot be restored stays in unnamedsoldier.bak,
// kept from the next launch by the record.
void LaunchServer(LauncherForm& form, Platform& platform, const InstallPaths& paths);

}  // namespace brennock

#endif
