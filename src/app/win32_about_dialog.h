// The About box: the release notes, closed only by OK or Enter.
#ifndef BRENNOCK_WIN32_ABOUT_DIALOG_H
#define BRENNOCK_WIN32_ABOUT_DIALOG_H

namespace brennock {

// Runs the box modally, with no owner, so the main dialog stays usable.
void ShowAboutBox();

}  // namespace brennock

#endif
