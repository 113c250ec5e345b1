// server.cfg's lines as the game's text files have them: a CR LF pair or a lone
// LF ends a line, a lone CR is an ordinary character, and a Ctrl-Z byte ends the
// file. The stream is opened in binary mode so these rules are the same on every
// build; lines come back whole, however long.
#ifndef BRENNOCK_CONFIG_LINES_H
#define BRENNOCK_CONFIG_LINES_H

#include <cstdio>
#include <string>

namespace brennock {

// Every line end the launcher writes.
extern const char kLineEnd[];  // "\r\n"
// The byte that ends a text file on reading.
constexpr int kEndOfFileMark = 0x1A;

struct ConfigLine {
    std::string text;    // without its line end; may hold NUL bytes
    bool ended = false;  // false for a last line that stops at the end of the file
};

class ConfigLineReader {
public:
    // Reads from `stream`, which stays open and owned by the caller.
    explicit ConfigLineReader(std::FILE* stream) : stream_(stream) {}

    // The next line. False at the end of the file, at a Ctrl-Z byte, or when
    // reading fails (then Failed() tells).
    bool Next(ConfigLine& line);

    bool Failed() const { return failed_; }
    // The system's text for the read error, taken when it happened.
    const std::string& ErrorText() const { return error_; }

private:
    std::FILE* stream_;
    bool finished_ = false;
    bool failed_ = false;
    std::string error_;
};

}  // namespace brennock

#endif
