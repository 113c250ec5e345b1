/*
 * Implements LauncherForm with ANSI Win32 calls on the dialog's controls. Texts go through
 * GetDlgItemTextA and SetDlgItemTextA, while combo boxes, check boxes and the rotation tree view
 * get messages through Send, which caches the last control handle. Rotation items are the tree
 * view's HTREEITEM handles cast to RotationItem and back, so no node is stored here. Capacities
 * are kept by sizing read buffers to them and by CutToCapacity.
 */
#include "form/win32_dialog_form.h"

#include <commctrl.h>

#include <vector>

namespace brennock {

namespace {

// The pointer only carries the tree item handle; this file never dereferences it.
HTREEITEM AsTreeItem(RotationItem item) { return reinterpret_cast<HTREEITEM>(item); }

RotationItem AsRotationItem(HTREEITEM item) { return reinterpret_cast<RotationItem>(item); }

}  // namespace

LRESULT Win32DialogForm::Send(int id, UINT message, WPARAM wParam, LPARAM lParam) {
    // The control is looked up again only when the id changes or the cached handle is null, so a
    // missing control is retried each time and messages to it return 0.
    if (!lastControl_ || id != lastId_) {
        lastControl_ = GetDlgItem(dialog_, id);
        lastId_ = id;
    }
    return lastControl_ ? SendMessageA(lastControl_, message, wParam, lParam) : 0;
}

std::string Win32DialogForm::GetText(int id, std::size_t capacity) {
    // Capacity 0 leaves no room for the NUL, so it returns empty without calling Windows.
    if (capacity == 0) return std::string();
    // The buffer is zero-filled and GetDlgItemTextA writes at most capacity - 1 characters plus a
    // NUL, so data() is terminated within it.
    std::vector<char> text(capacity, '\0');
    GetDlgItemTextA(dialog_, id, text.data(), static_cast<int>(capacity));
    return text.data();
}

void Win32DialogForm::SetText(int id, const std::string& text) {
    SetDlgItemTextA(dialog_, id, text.c_str());
}

void Win32DialogForm::ListAdd(int id, const std::string& text) {
    Send(id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Win32DialogForm::ListSelect(int id, int index) {
    // Only -1 reliably clears the selection: some combo boxes (Wine's) keep the
    // old one when asked for an index past the end.
    const int count = static_cast<int>(Send(id, CB_GETCOUNT));
    // E.g. index 5 on a list of 3 entries sends -1.
    Send(id, CB_SETCURSEL, static_cast<WPARAM>(index < 0 || index >= count ? -1 : index));
}

int Win32DialogForm::ListSelected(int id) { return static_cast<int>(Send(id, CB_GETCURSEL)); }

void Win32DialogForm::CheckSet(int id, int state) {
    Send(id, BM_SETCHECK, state != 0 ? BST_CHECKED : BST_UNCHECKED);
}

// Any state other than BST_CHECKED, an indeterminate one included, reads as 0.
int Win32DialogForm::CheckGet(int id) { return Send(id, BM_GETCHECK) == BST_CHECKED ? 1 : 0; }

void Win32DialogForm::RotationAppend(const std::string& text, std::size_t capacity) {
    // The text is cut before insertion, so the tree holds the same text that a later read with
    // this capacity returns.
    std::string entry = CutToCapacity(text, capacity);
    TVINSERTSTRUCTA insert;
    ZeroMemory(&insert, sizeof insert);
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<char*>(entry.c_str());
    Send(IDC_ROTATION, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert));
}

RotationItem Win32DialogForm::NextRotationItem(UINT relation, HTREEITEM from) {
    return AsRotationItem(reinterpret_cast<HTREEITEM>(
        Send(IDC_ROTATION, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(from))));
}

// TVGN_CHILD of TVI_ROOT is the first top-level item, or null in an empty tree.
RotationItem Win32DialogForm::RotationFirst() { return NextRotationItem(TVGN_CHILD, TVI_ROOT); }

RotationItem Win32DialogForm::RotationNext(RotationItem item) {
    if (!item) return nullptr;
    return NextRotationItem(TVGN_NEXT, AsTreeItem(item));
}

// TVGN_CARET ignores the starting item and yields the selected item, null when none is.
RotationItem Win32DialogForm::RotationSelected() { return NextRotationItem(TVGN_CARET, nullptr); }

std::string Win32DialogForm::RotationText(RotationItem item, std::size_t capacity) {
    if (!item || capacity == 0) return std::string();
    std::vector<char> text(capacity, '\0');
    TVITEMA query;
    ZeroMemory(&query, sizeof query);
    query.mask = TVIF_TEXT;
    query.hItem = AsTreeItem(item);
    query.pszText = text.data();
    query.cchTextMax = static_cast<int>(capacity);
    Send(IDC_ROTATION, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query));
    // A terminator is forced at the buffer's end, whatever the control wrote.
    text.back() = '\0';
    // The control may hand back a pointer to its own copy instead of filling ours.
    return query.pszText ? CutToCapacity(query.pszText, capacity) : std::string();
}

void Win32DialogForm::RotationDelete(RotationItem item) {
    if (item) Send(IDC_ROTATION, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(AsTreeItem(item)));
}

void Win32DialogForm::Hide() { ShowWindow(dialog_, SW_HIDE); }

void Win32DialogForm::Show() {
    ShowWindow(dialog_, SW_SHOW);
    // Coming back after the server ended: bring the dialog to the front for the user.
    SetForegroundWindow(dialog_);
}

}  // namespace brennock
