// The Launch command: protects the player configuration, replaces server.cfg
// with the form's settings, runs the chosen server until it ends, and restores
// the player configuration.
#ifndef BRENNOCK_LAUNCH_SERVER_H
#define BRENNOCK_LAUNCH_SERVER_H

namespace brennock {

class LauncherForm;
class Platform;
struct ConfigReference;
struct InstallPaths;

// The whole launch. Refused before anything changes when the client count or
// the game type has no value, when a value cannot be written whole
// (writable_values.h), when a path would not fit Windows' limit, when
// OpenMoHAA's server is chosen and would run the server.cfg of its home folder
// instead, when a server started from this installation still runs, when the
// directory has no Main folder, when server.cfg was changed on disk (or
// belongs to another installation) and the user does not want it replaced,
// when the run cannot be put on record (Main\brennock.run) or when the player
// configuration cannot be backed up. A run whose end was not seen is finished
// first. Every failure is told to the user; server.cfg is only ever replaced
// whole, and a player configuration that cannot be restored stays in
// unnamedsoldier.bak, kept from the next launch by the record. `reference` is
// what the dialog was filled from; once server.cfg is replaced it is the new
// file.
void LaunchServer(LauncherForm& form, Platform& platform, const InstallPaths& paths,
                  ConfigReference& reference);

}  // namespace brennock

#endif
