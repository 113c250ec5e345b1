// Entry point: the main dialog, run modally, is the whole program.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "app/win32_launcher_dialog.h"
#include "brennock_version.h"
#include "form/resource.h"
#include "platform/win32_platform.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    InitCommonControls();  // registers the tree view used by the rotation
    INT_PTR result = DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_LAUNCHER), nullptr,
                                     brennock::LauncherDialogProc, 0);
    if (result == -1) {
        std::string text = "The Brennock window could not be created.\n\n" +
                           brennock::SystemErrorText(GetLastError());
        MessageBoxA(nullptr, text.c_str(), BRENNOCK_CAPTION, MB_OK | MB_ICONERROR);
    }
    return 0;
}
