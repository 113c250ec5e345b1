// The check that every path a launch hands to Windows fits.
#ifndef BRENNOCK_LAUNCH_FILES_H
#define BRENNOCK_LAUNCH_FILES_H

#include <string>

namespace brennock {

struct InstallPaths;

// True when the installation paths are usable and every path a launch uses,
// the four game files and `executable`, fits Windows' ANSI path limit.
bool LaunchPathsFit(const InstallPaths& paths, const std::string& executable);

}  // namespace brennock

#endif
