#include "app/win32_about_dialog.h"

#include <windows.h>

#include "app/release_notes.h"
#include "form/resource.h"

namespace brennock {

namespace {

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            SetDlgItemTextA(dialog, IDC_ABOUT_TEXT, kReleaseNotes);
            return TRUE;
        case WM_COMMAND:
            // Only OK (or Enter) closes the box; Escape and the close box send
            // IDCANCEL, which it leaves alone.
            if (wParam == IDOK) {
                EndDialog(dialog, 0);
                return TRUE;
            }
            return FALSE;
    }
    return FALSE;
}

}  // namespace

void ShowAboutBox() {
    DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_ABOUT), nullptr,
                    AboutDialogProc, 0);
}

}  // namespace brennock
