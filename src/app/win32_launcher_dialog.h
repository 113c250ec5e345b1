// The main dialog: start-up and the dispatch of every command.
#ifndef BRENNOCK_WIN32_LAUNCHER_DIALOG_H
#define BRENNOCK_WIN32_LAUNCHER_DIALOG_H

#include <windows.h>

namespace brennock {

INT_PTR CALLBACK LauncherDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace brennock

#endif
