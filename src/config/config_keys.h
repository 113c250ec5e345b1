// The lines of server.cfg that the launcher manages. One table serves the
// reader, which takes a value out of each recognised line, and the writer,
// which drops the recognised lines of the old file and keeps the others.
#ifndef BRENNOCK_CONFIG_KEYS_H
#define BRENNOCK_CONFIG_KEYS_H

#include <cstddef>
#include <string>

namespace brennock {

enum class ConfigKeyKind {
    kNumber,  // a small number: selects a list entry or sets a check box
    kText,    // one text value for an edit field
    kList,    // the map list, split into rotation entries
};

struct ConfigKey {
    const char* key;  // the line's first characters, compared without regard to case
    ConfigKeyKind kind;
    int control;  // IDC_... of the control the value goes to
};

constexpr std::size_t kConfigKeyCount = 19;

// In the order the keys are tested. No key is a prefix of another, so a line
// is recognised by one key at most.
extern const ConfigKey ConfigKeyTable[kConfigKeyCount];

// The key that recognises `line`: its first characters equal the key with ASCII
// letters folded, over exactly the key's length. So "mapname" is recognised by
// "map", while a line that begins with a blank, or holds a NUL within the key's
// length, is recognised by none. nullptr when no key does.
const ConfigKey* RecognisedKey(const std::string& line);

// Where the value starts, counted from 0: for a number the character after the
// separator, for a text or the map list the separator itself.
std::size_t ValueColumn(const ConfigKey& key);

}  // namespace brennock

#endif
