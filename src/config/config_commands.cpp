#include "config/config_commands.h"

#include "config/config_lines.h"

namespace brennock {

// The console's own split: Cbuf_Execute in OpenMoHAA's code/qcommon/cmd.c (as
// in ioquake3's) counts every double quote of the command it looks at, breaks
// at a ';' only while that count is even, and, also only outside quotes, takes
// "//" as a comment that keeps the rest of the line together ("in_slash_comment"
// until the next line end). Quake III's first release split at every ';'
// outside quotes, a comment's included; OpenMoHAA's and ioquake3's reading is
// followed here. Their "/* */" comments, which may run over several lines, are
// not: a line of server.cfg is taken as a line.
std::vector<std::string> SplitCommands(const std::string& line) {
    std::vector<std::string> commands;
    std::size_t begin = 0;
    bool quoted = false;
    for (std::size_t at = 0; at < line.size() && !EndsLineText(line[at]); ++at) {
        if (line[at] == '"') {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (line[at] == '/' && at + 1 < line.size() && line[at + 1] == '/') {
            break;
        } else if (line[at] == ';') {
            commands.push_back(line.substr(begin, at - begin));
            begin = at + 1;
        }
    }
    commands.push_back(line.substr(begin));
    return commands;
}

}  // namespace brennock
