// The commands of one line of server.cfg, as the game's console splits them.
#ifndef BRENNOCK_CONFIG_COMMANDS_H
#define BRENNOCK_CONFIG_COMMANDS_H

#include <string>
#include <vector>

namespace brennock {

// The commands of a line (its text without the line end), each as it stands,
// blanks included. A ';' ends a command, except inside double quotes: the
// quotes open and close as they are counted from the start of the line, so a
// quote left open runs to the line's end. A "//" outside quotes begins a
// comment: nothing after it splits, and the comment belongs to the last
// command. Where the line's text ends for the game (a NUL or CR, config_lines.h)
// nothing splits either, and the rest belongs to the last command too.
// A line always has at least one command, which may be empty; joined again by
// ';' the commands give back the line byte for byte.
std::vector<std::string> SplitCommands(const std::string& line);

}  // namespace brennock

#endif
