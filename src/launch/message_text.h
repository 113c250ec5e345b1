// How the launch's messages are put together.
#ifndef BRENNOCK_MESSAGE_TEXT_H
#define BRENNOCK_MESSAGE_TEXT_H

#include <initializer_list>
#include <string>

namespace brennock {

// Joins the non-empty parts with blank lines, so a missing error text leaves no gap.
std::string Paragraphs(std::initializer_list<std::string> parts);

}  // namespace brennock

#endif
