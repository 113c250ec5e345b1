// How much of a control's text the program reads, NUL included, each limit in
// this one place: a text read with capacity n comes back cut to n - 1
// characters (LauncherForm). Messages that tell the user a limit build it from
// these.
#ifndef BRENNOCK_FORM_CAPACITIES_H
#define BRENNOCK_FORM_CAPACITIES_H

#include <cstddef>
#include <string>

namespace brennock {

// A text setting: server.cfg gets at most 254 characters of it.
constexpr std::size_t kTextCapacity = 255;
// A map's name, in the chooser, the rotation and the default map: the map list
// and the server's command line carry at most 79 characters of it.
constexpr std::size_t kMapNameCapacity = 80;
// The installation directory, registered or typed: at most 254 characters.
constexpr std::size_t kInstallDirCapacity = 255;
// No capacity: the whole text.
constexpr std::size_t kWholeValue = std::string::npos;

// The characters a text read with `capacity` keeps at most.
constexpr std::size_t LongestText(std::size_t capacity) { return capacity - 1; }

}  // namespace brennock

#endif
