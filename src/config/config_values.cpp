/*
 * Takes setting values out of server.cfg lines the way the game's console reads them. ExtractValue
 * finds a quoted or bare value from a given column, trimming blanks and a "//" comment. ReadNumber
 * converts a value like atoi, but clamps it to the int range. SplitMapList splits the map list at
 * single spaces.
 */
#include "config/config_values.h"

#include <algorithm>
#include <climits>

#include "config/config_lines.h"

namespace brennock {

namespace {

// These are the characters that isspace treats as white space in the C locale, which atoi skips.
bool IsAtoiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Where a comment begins among the characters [begin, end): a "//" at the
// start or after a blank. `end` when there is none.
std::size_t CommentStart(const std::string& line, std::size_t begin, std::size_t end) {
    for (std::size_t at = begin; at + 1 < end; ++at) {
        // A "//" counts as a comment only at the start of the range or after a space or tab, so
        // "a//b" keeps its slashes.
        if (line[at] == '/' && line[at + 1] == '/' && (at == begin || IsBlank(line[at - 1]))) {
            return at;
        }
    }
    return end;
}

}  // namespace

std::string ExtractValue(const std::string& line, std::size_t column, std::size_t capacity) {
    // The value's text stops at the first NUL, CR or LF at or after the column. For example, in
    // "sv_x 5\r7" with column 5, the text stops at offset 6. A column past the line's end is
    // clamped to it.
    std::size_t lineEnd = std::min(column, line.size());
    while (lineEnd < line.size() && !EndsLineText(line[lineEnd])) ++lineEnd;

    std::size_t begin = lineEnd;
    std::size_t end = lineEnd;
    // When the column is past the end, find returns npos, which is never below lineEnd. An
    // unclosed quote runs to lineEnd, so "\"abc" gives "abc".
    const std::size_t quote = line.find('"', column);
    if (quote < lineEnd) {
        begin = quote + 1;
        const std::size_t closing = line.find('"', begin);
        if (closing < lineEnd) end = closing;
    } else if (column < lineEnd) {
        begin = column;
        while (begin < lineEnd && IsBlank(line[begin])) ++begin;
        end = CommentStart(line, begin, lineEnd);
        while (end > begin && IsBlank(line[end - 1])) --end;
    }
    if (begin >= end || capacity == 0) return std::string();
    // One place is left for a NUL: with a capacity of 4, "abcdef" gives "abc".
    return line.substr(begin, std::min(end - begin, capacity - 1));
}

int ReadNumber(const std::string& value) {
    std::size_t i = 0;
    while (i < value.size() && IsAtoiSpace(value[i])) ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) {
        negative = value[i] == '-';
        ++i;
    }
    long long magnitude = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (value[i] - '0');
        // The loop stops as soon as the value passes INT_MAX, so the long long cannot overflow.
        // For "-2147483648" the magnitude reaches 2147483648, and the function returns INT_MIN.
        if (magnitude > INT_MAX) return negative ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

std::vector<std::string> SplitMapList(const std::string& value) {
    std::vector<std::string> entries;
    std::string entry;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != ' ') {
            entry.push_back(value[i]);
            continue;
        }
        entries.push_back(entry);
        entry.clear();
        // The character after the space starts the next entry, even another space.
        if (i + 1 < value.size()) entry.push_back(value[++i]);
    }
    entries.push_back(entry);
    return entries;
}

}  // namespace brennock
