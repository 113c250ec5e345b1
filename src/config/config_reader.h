// Taking the launcher's settings out of server.cfg's lines.
#ifndef BRENNOCK_CONFIG_READER_H
#define BRENNOCK_CONFIG_READER_H

#include <cstddef>
#include <string>
#include <vector>

namespace brennock {

class LauncherForm;

// Capacities of the values taken from the file, NUL included: longer values are cut.
constexpr std::size_t kConfigTextCapacity = 80;     // an edit field's value
constexpr std::size_t kMapListCapacity = 255;       // the whole map list, before it is split
constexpr std::size_t kRotationEntryCapacity = 80;  // one rotation entry

// The number at `column`: of the four characters there (fewer where the line
// ends), only the two after a leading double quote are kept; those are converted
// like atoi (leading white space, a sign, digits; 0 without digits). A quoted
// "100" therefore reads as 10.
int ReadSmallNumber(const std::string& line, std::size_t column);

// The text value at `column`, cut to capacity - 1 characters. A CR, an LF or a
// NUL ends the line. If a double quote stands at or after the column, the value
// is what follows it up to the next quote or the line's end; otherwise it is
// everything from column + 1 on, whatever stands at the column. Blanks are kept.
std::string ExtractValue(const std::string& line, std::size_t column, std::size_t capacity);

// The map list's entries: a space ends an entry, which counts even when empty,
// and the character after that space starts the next entry whatever it is, so a
// second space in a row begins the next entry. The entry being built when the
// value ends counts too: "" gives one empty entry, "a " gives "a" and "".
std::vector<std::string> SplitMapList(const std::string& value);

// Applies one line of server.cfg to the form when a key recognises it.
void ApplyConfigLine(LauncherForm& form, const std::string& line);

}  // namespace brennock

#endif
