// Taking a setting's value out of a line of server.cfg, as the game reads it.
#ifndef BRENNOCK_CONFIG_VALUES_H
#define BRENNOCK_CONFIG_VALUES_H

#include <cstddef>
#include <string>
#include <vector>

#include "form/form_capacities.h"

namespace brennock {

// The value that begins at `column`, cut to capacity - 1 characters. The
// reader takes every value whole (kWholeValue), so that a launch can refuse one
// the writer would cut (writable_values.h) instead of losing its end. A NUL, CR
// or LF ends the line. If a double quote stands at or after the column, the
// value is what follows it up to the next quote or the line's end. Otherwise
// it is the rest of the line without the blanks before and after it, ending
// before a "//" that begins a word (a comment): "http://x/" stays whole.
std::string ExtractValue(const std::string& line, std::size_t column, std::size_t capacity);

// A value as a number, converted as atoi does (leading white space, a sign,
// then every digit up to the first other character; no digits gives 0). A
// number too large for an int comes back as INT_MAX or INT_MIN, which no list
// holds and which ticks a check box.
int ReadNumber(const std::string& value);

// The map list's entries: a space ends an entry, which counts even when empty,
// and the character after that space starts the next entry whatever it is, so
// a second space in a row begins the next entry. The entry being built when
// the value ends counts too: "" gives one empty entry, "a " gives "a" and "".
std::vector<std::string> SplitMapList(const std::string& value);

}  // namespace brennock

#endif
