/*
 * Joins message parts into one text with blank lines between them.
 */
#include "launch/message_text.h"

namespace brennock {

std::string Paragraphs(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) {
        // Empty parts add no separator: {"a", "", "b"} gives "a\n\nb".
        if (part.empty()) continue;
        if (!text.empty()) text += "\n\n";
        text += part;
    }
    return text;
}

}  // namespace brennock
