#include "app/win32_launcher_dialog.h"

#include "app/startup.h"
#include "app/win32_about_dialog.h"
#include "brennock_version.h"
#include "config/config_reference.h"
#include "form/resource.h"
#include "form/win32_dialog_form.h"
#include "install/install_paths.h"
#include "launch/launch_server.h"
#include "maps/map_choices.h"
#include "platform/win32_platform.h"

namespace brennock {

namespace {

// The installation paths live for the whole run, and so does what the dialog's
// settings were read from, which a launch checks server.cfg against.
InstallPaths g_paths;
ConfigReference g_reference;

// True while a launch runs. Its wait hands the hidden dialog what other
// programs send or post to it; a command among them is not the user's and
// must not start a second launch, nor do anything else.
bool g_launchUnderWay = false;

// Command codes as they arrive in wParam: the control id in the low word, the
// notification in the high word (BN_CLICKED, which Enter and Escape also send, is 0).
constexpr WPARAM kInstallDirChanged = MAKEWPARAM(IDC_INSTALL_DIR, EN_CHANGE);

void SetDialogIcon(HWND dialog) {
    HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_LAUNCHER));
    SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

// Keeps a control from redrawing itself while it is filled. The map chooser
// takes an entry per map of every add-on archive at start-up; the dialog is
// not shown yet, so it is drawn whole once it is.
class ScopedNoRedraw {
public:
    explicit ScopedNoRedraw(HWND control) : control_(control) {
        SendMessageA(control_, WM_SETREDRAW, FALSE, 0);
    }
    ~ScopedNoRedraw() { SendMessageA(control_, WM_SETREDRAW, TRUE, 0); }
    ScopedNoRedraw(const ScopedNoRedraw&) = delete;
    ScopedNoRedraw& operator=(const ScopedNoRedraw&) = delete;

private:
    HWND control_;
};

// Marks the span of a launch, also when it ends early.
class ScopedLaunchUnderWay {
public:
    ScopedLaunchUnderWay() { g_launchUnderWay = true; }
    ~ScopedLaunchUnderWay() { g_launchUnderWay = false; }
    ScopedLaunchUnderWay(const ScopedLaunchUnderWay&) = delete;
    ScopedLaunchUnderWay& operator=(const ScopedLaunchUnderWay&) = delete;
};

void OnInitDialog(HWND dialog) {
    SetDialogIcon(dialog);
    Win32DialogForm form(dialog);
    Win32Platform platform(dialog);
    ScopedNoRedraw quietChooser(GetDlgItem(dialog, IDC_MAP_CHOOSER));
    StartUp(form, platform, g_paths, g_reference);
}

BOOL OnCommand(HWND dialog, WPARAM command) {
    if (g_launchUnderWay) return TRUE;
    Win32DialogForm form(dialog);
    switch (command) {
        case IDOK: {
            Win32Platform platform(dialog);
            ScopedLaunchUnderWay launching;
            LaunchServer(form, platform, g_paths, g_reference);
            return TRUE;
        }
        case IDCANCEL:
            EndDialog(dialog, 1);
            return TRUE;
        case IDC_ADD_MAP:
            AddMap(form);
            return TRUE;
        case IDC_REMOVE_MAP:
            RemoveMap(form);
            return TRUE;
        case IDC_SET_DEFAULT_MAP:
            SetDefaultMap(form);
            return TRUE;
        case IDC_ABOUT:
            ShowAboutBox();
            return TRUE;
        case kInstallDirChanged:
            // Every keystroke: the next launch uses the paths of what is typed.
            InstallDirChanged(form, g_paths);
            return TRUE;
    }
    return FALSE;
}

}  // namespace

INT_PTR CALLBACK LauncherDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    // No C++ exception may unwind into Windows; the only one possible here is
    // running out of memory, which ends the current command.
    try {
        switch (message) {
            case WM_INITDIALOG:
                OnInitDialog(dialog);
                return TRUE;
            case WM_COMMAND:
                return OnCommand(dialog, wParam);
        }
    } catch (...) {
        MessageBoxA(dialog, "Brennock ran out of memory; the last action was not completed.",
                    BRENNOCK_CAPTION, MB_OK | MB_ICONERROR);
        return TRUE;
    }
    return FALSE;
}

}  // namespace brennock
