#include "config/config_lines.h"

#include <cerrno>
#include <cstring>

namespace brennock {

const char kLineEnd[] = "\r\n";

bool ConfigLineReader::Next(ConfigLine& line) {
    line.text.clear();
    line.ended = false;
    if (finished_) return false;
    for (;;) {
        int c = std::getc(stream_);
        if (c == EOF || c == kEndOfFileMark) {
            finished_ = true;
            if (c == EOF && std::ferror(stream_)) {
                failed_ = true;
                error_ = std::strerror(errno);
            }
            // A last line without a line end is still a line.
            return !line.text.empty();
        }
        if (c == '\n') {
            line.ended = true;
            return true;
        }
        if (c == '\r') {
            int next = std::getc(stream_);
            if (next == '\n') {
                line.ended = true;
                return true;
            }
            // A lone CR belongs to the line; whatever followed it is read next.
            if (next != EOF) std::ungetc(next, stream_);
        }
        line.text.push_back(static_cast<char>(c));
    }
}

}  // namespace brennock
