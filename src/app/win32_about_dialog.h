// The About box: the release notes, closed only by OK or Enter.
#ifndef BRENNOCK_WIN32_ABOUT_DIALOG_H
#define BRENNOCK_WIN32_ABOUT_DIALOG_H

#include <windows.h>

namespace brennock {

class AboutDialog {
public:
    virtual ~AboutDialog() = default;
    // Runs the box modally, with no owner, so the main dialog stays usable.
    INT_PTR DoModal();
};

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace brennock

#endif
