// The release notes shown in the About box.
#ifndef BRENNOCK_RELEASE_NOTES_H
#define BRENNOCK_RELEASE_NOTES_H

#include <cstddef>

namespace brennock {

// The About box copies the notes into a buffer of this many characters.
constexpr std::size_t kReleaseNotesCapacity = 2048;

// CR LF line breaks, as a multi-line edit control wants them.
extern const char kReleaseNotes[];

}  // namespace brennock

#endif
