// The settings of server.cfg that the launcher manages, each once: the control
// that holds it and the line the launcher writes for it. The reader, the
// writer's block and its filter of the old file's lines all work from this
// table, so a setting is recognised, shown and written in one way.
#ifndef BRENNOCK_CONFIG_KEYS_H
#define BRENNOCK_CONFIG_KEYS_H

#include <cstddef>
#include <string>

namespace brennock {

enum class ConfigKeyKind {
    kText,  // an edit field's text
    // Two lists whose entry k stands for the number k + 1 in server.cfg, read
    // alike; they differ only in what they write:
    kListWritingItsText,    // the selected entry's text, empty with none (maximum clients)
    kListWritingItsNumber,  // the selected entry's index + 1, 0 with none (game type)
    kSwitch,                // a check box: 0 or 1
    kMapList,               // the rotation, its entries separated by spaces
};

struct ConfigKey {
    // How the launcher writes it: "seta", "sets" or "set" before the name; ""
    // for the map command, which is its own name and has no other form.
    const char* command;
    const char* name;  // the variable's name, or "map"
    ConfigKeyKind kind;
    int control;      // IDC_... of the control that holds the value
    bool quoted;      // the written value stands in double quotes
    bool emptyAfter;  // the written line is followed by an empty line
};

constexpr std::size_t kConfigKeyCount = 19;

// In the order the launcher writes them, the map list before the map line.
extern const ConfigKey ConfigKeyTable[kConfigKeyCount];

struct RecognisedLine {
    const ConfigKey* key = nullptr;  // nullptr: the line sets nothing the launcher manages
    std::size_t valueColumn = 0;     // where the value begins: right after the name
};

// Which managed setting one command of a line of server.cfg sets (a line
// without a ';' is one command; SplitCommands gives a line's commands), as
// the game's console reads it. Blanks (spaces or tabs) before the command are
// passed over. A variable is set by "set", "seta" or "sets", one or more
// blanks and its name, or by its bare name followed by a value (a bare name
// alone, or followed only by a comment, just shows the value). The map command
// has its one form. A name counts only whole: followed by a blank, a double
// quote or the end of the command. ASCII letters are compared without regard
// to case. A NUL, CR or LF ends the command. The value column counts from the
// start of `line`.
RecognisedLine RecogniseLine(const std::string& line);

}  // namespace brennock

#endif
