/*
 * Cuts a server.cfg's bytes into lines. It drops the kByteOrderMark bytes at the start and
 * everything from kEndOfFileMark on, and notes for each line whether a line end followed it.
 */
#include "config/config_lines.h"

namespace brennock {

const char kLineEnd[] = "\r\n";

namespace {

const char kByteOrderMark[] = "\xEF\xBB\xBF";

}  // namespace

std::vector<ConfigLine> SplitConfigLines(const std::string& bytes) {
    const std::size_t end = bytes.find(kEndOfFileMark);
    const std::size_t size = end == std::string::npos ? bytes.size() : end;
    std::vector<ConfigLine> lines;
    const std::size_t first = bytes.rfind(kByteOrderMark, 0) == 0 ? sizeof kByteOrderMark - 1 : 0;
    for (std::size_t begin = first; begin < size;) {
        std::size_t newline = bytes.find('\n', begin);
        // Also true when no LF is left, since find then returns npos.
        if (newline >= size) {
            // A last line without a line end is still a line.
            lines.push_back({bytes.substr(begin, size - begin), false});
            break;
        }
        std::size_t textEnd = newline;
        // Only a CR right before the LF is dropped, so "a\r\n" gives "a" while a CR elsewhere
        // stays in the text.
        if (textEnd > begin && bytes[textEnd - 1] == '\r') --textEnd;
        lines.push_back({bytes.substr(begin, textEnd - begin), true});
        begin = newline + 1;
    }
    return lines;
}

}  // namespace brennock
