/*
 * Copying through c_str() stops the text at its first NUL; capacity 0 gives an empty string.
 */
#include "form/launcher_form.h"

namespace brennock {

std::string CutToCapacity(const std::string& text, std::size_t capacity) {
    if (capacity == 0) return std::string();
    std::string cut(text.c_str());
    if (cut.size() > capacity - 1) cut.resize(capacity - 1);
    return cut;
}

}  // namespace brennock
