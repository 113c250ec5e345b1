// server.cfg's lines as the game's text files have them: a CR LF pair or a lone
// LF ends a line, a lone CR is an ordinary character, and a Ctrl-Z byte ends the
// file. The launcher reads and writes the bytes itself, so these rules are the
// same on every build; lines come back whole, however long. A UTF-8 byte-order
// mark that an editor put at the very start is no part of the first line: the
// game's console skips those bytes as blanks, and the launcher neither reads
// them into a setting's name nor writes them into the new file.
#ifndef BRENNOCK_CONFIG_LINES_H
#define BRENNOCK_CONFIG_LINES_H

#include <string>
#include <vector>

namespace brennock {

// Every line end the launcher writes.
extern const char kLineEnd[];  // "\r\n"
// The byte that ends a text file on reading.
constexpr char kEndOfFileMark = 0x1A;

// Blanks separate the words of a line, as the game's console reads it.
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
// A NUL, CR or LF ends the text of a line for the game, wherever it stands.
inline bool EndsLineText(char c) { return c == '\0' || c == '\r' || c == '\n'; }

struct ConfigLine {
    std::string text;    // without its line end; may hold NUL bytes
    bool ended = false;  // false for a last line that stops at the end of the file
};

// The lines of a file's bytes, up to its end or its first Ctrl-Z, after a
// byte-order mark (EF BB BF) at its start.
std::vector<ConfigLine> SplitConfigLines(const std::string& bytes);

}  // namespace brennock

#endif
