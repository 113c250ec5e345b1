// The game rewrites its player configuration, configs\unnamedsoldier.cfg, when
// it runs as a dedicated server; the launch keeps a copy in
// configs\unnamedsoldier.bak and puts it back once the server has ended.
#ifndef BRENNOCK_PLAYER_CONFIG_H
#define BRENNOCK_PLAYER_CONFIG_H

namespace brennock {

class Platform;
struct InstallPaths;

// Copies unnamedsoldier.cfg over unnamedsoldier.bak. False when the copy
// failed, which includes there being no player configuration to copy; the
// platform's LastErrorText then says why.
bool BackupPlayerConfig(Platform& platform, const InstallPaths& paths);

// Copies unnamedsoldier.bak over unnamedsoldier.cfg. False when the copy
// failed, which includes there being no backup.
bool RestorePlayerConfig(Platform& platform, const InstallPaths& paths);

}  // namespace brennock

#endif
