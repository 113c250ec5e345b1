#include "app/win32_about_dialog.h"

#include <cstring>

#include "app/release_notes.h"
#include "form/resource.h"

namespace brennock {

INT_PTR AboutDialog::DoModal() {
    return DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_ABOUT), nullptr,
                           AboutDialogProc, reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG: {
            char notes[kReleaseNotesCapacity];
            std::strncpy(notes, kReleaseNotes, sizeof notes - 1);
            notes[sizeof notes - 1] = '\0';
            SetDlgItemTextA(dialog, IDC_ABOUT_TEXT, notes);
            return TRUE;
        }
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

}  // namespace brennock
