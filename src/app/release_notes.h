// The release notes shown in the About box.
#ifndef BRENNOCK_RELEASE_NOTES_H
#define BRENNOCK_RELEASE_NOTES_H

namespace brennock {

// CR LF line breaks, as a multi-line edit control wants them.
extern const char kReleaseNotes[];

}  // namespace brennock

#endif
