// The game's files in its Main folder that the launcher reads and writes.
#ifndef BRENNOCK_GAME_FILES_H
#define BRENNOCK_GAME_FILES_H

#include <cstddef>
#include <string>

namespace brennock {

struct InstallPaths;

// Whether a path fits is decided here, for every path the launcher composes,
// against one of two limits:
// - The installation's own paths (its executables and its Main folder, with
//   the file names appended to it) are what the game itself works from, and
//   its engine holds a file system path in MAX_OSPATH = 256 bytes
//   (code/qcommon/q_shared.h of Quake III and of OpenMoHAA, on Windows), so
//   no one of them may pass 255 characters.
// - Every path a launch hands to Windows' ANSI calls (the files it writes,
//   copies and replaces, and the executable it starts) must fit MAX_PATH,
//   kMaxPath with its NUL: 259 characters.
constexpr std::size_t kInstallPathCapacity = 256;

// True when the installation's own paths each fit kInstallPathCapacity.
bool InstallPathsFit(const InstallPaths& paths);

// True when the installation paths are usable and every path a launch uses,
// the four game files and `executable`, fits Windows' kMaxPath.
bool LaunchPathsFit(const InstallPaths& paths, const std::string& executable);

// Names relative to the Main folder.
extern const char kServerConfigName[];  // "server.cfg"
extern const char kTempConfigName[];    // "temp.cfg"
extern const char kPlayerConfigName[];  // "configs\\unnamedsoldier.cfg"
extern const char kPlayerBackupName[];  // "configs\\unnamedsoldier.bak"

struct GameFiles {
    std::string serverConfig;  // the script the server executes
    std::string tempConfig;    // the new settings, until they become server.cfg
    std::string playerConfig;  // the game rewrites it while the server runs
    std::string playerBackup;  // its copy from before the launch, left in place
};

// Full paths of the files in the installation's Main folder.
GameFiles GameFilesIn(const InstallPaths& paths);

}  // namespace brennock

#endif
