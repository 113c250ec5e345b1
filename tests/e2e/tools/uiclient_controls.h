// Reading another process's windows and controls. Every message goes through
// SendMessageTimeout, so a target whose thread is blocked (a launch waiting for
// its server, a modal box) makes a read fail with a timeout instead of hanging.
// Tree-view messages carry pointers that Wine does not marshal between
// processes, so their TVITEMA and text buffer live in the target's memory.
#ifndef BRENNOCK_E2E_UICLIENT_CONTROLS_H
#define BRENNOCK_E2E_UICLIENT_CONTROLS_H

#include <windows.h>
#include <commctrl.h>

#include <climits>
#include <string>
#include <vector>

#include "uiclient_json.h"
#include "uiclient_template.h"

// Default wait for every cross-process message; SendOrThrow always uses it, while Send callers may
// pass their own.
constexpr UINT kSendTimeoutMs = 3000;
// Upper bound on characters read from one control: TextOf clamps longer lengths to it, and
// ComboJson reads an entry whose length is negative or above it as empty.
constexpr int kMaxText = 65536;

// `value` holds the message's result only when `done` is true; a timeout or failed send leaves it
// 0.
struct SendResult {
    bool done = false;
    DWORD_PTR value = 0;
};

// SMTO_ABORTIFHUNG gives up at once on a thread the system already counts as hung, and SMTO_BLOCK
// keeps this thread from handling other sent messages while it waits; `done` is whether
// SendMessageTimeoutW returned nonzero.
inline SendResult Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                       UINT timeoutMs = kSendTimeoutMs) {
    SendResult result;
    result.done = SendMessageTimeoutW(window, message, wParam, lParam,
                                      SMTO_ABORTIFHUNG | SMTO_BLOCK, timeoutMs, &result.value) != 0;
    return result;
}

// Thrown (and turned into an "error" reply) when the target does not answer.
struct NotResponding {
    std::string what;
};

// Turns an unanswered message into NotResponding, which Reply reports with "timeout":true, so
// callers can use the returned value directly.
inline DWORD_PTR SendOrThrow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    SendResult r = Send(window, message, wParam, lParam);
    if (!r.done)
        throw NotResponding{"window does not respond to message " + std::to_string(message)};
    return r.value;
}

// Class names longer than the 255-character buffer come back truncated.
inline std::wstring ClassOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

// The comparison ignores case, so "button" matches a control registered as "Button".
inline bool IsClass(HWND window, const wchar_t* name) {
    return lstrcmpiW(ClassOf(window).c_str(), name) == 0;
}

// Asks for the length first and sizes the buffer one larger for the terminator; e.g. length 5
// gives a 6-character buffer and 5 copied characters. If WM_GETTEXT reports more than the buffer
// holds, the result is empty rather than read past the buffer.
inline std::wstring TextOf(HWND window) {
    DWORD_PTR length = SendOrThrow(window, WM_GETTEXTLENGTH, 0, 0);
    if (length > static_cast<DWORD_PTR>(kMaxText)) length = kMaxText;
    std::vector<wchar_t> buffer(length + 1, 0);
    DWORD_PTR copied =
        SendOrThrow(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(buffer.data()));
    return std::wstring(buffer.data(), copied < buffer.size() ? copied : 0);
}

// Top-level text without a message: what the window manager shows as caption.
inline std::wstring CaptionOf(HWND window) {
    // InternalGetWindowText sends no message, so a hung window still yields its caption; text
    // beyond 1023 characters is cut off.
    wchar_t text[1024] = {};
    InternalGetWindowText(window, text, 1024);
    return text;
}

// Converts to left, top, width, height: {10, 20, 110, 70} becomes {10, 20, 100, 50}.
inline std::vector<long long> RectValues(const RECT& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// The thread id is stored only when `thread` is non-null; the process id is always returned.
inline DWORD ProcessOf(HWND window, DWORD* thread = nullptr) {
    DWORD pid = 0;
    DWORD tid = GetWindowThreadProcessId(window, &pid);
    if (thread) *thread = tid;
    return pid;
}

// The X11 window Wine made for a top-level window (for xdotool and import).
inline unsigned long long XWindowOf(HWND window) {
    // The property holds the X window id as a handle value; a window without it gives 0.
    return reinterpret_cast<ULONG_PTR>(GetPropA(window, "__wine_x11_whole_window"));
}

// The dialog's own child that holds `focus` (the edit inside a combo box maps
// to the combo box), or nullptr.
inline HWND DialogChildOf(HWND dialog, HWND focus) {
    // Climbs parents until one is a direct child of `dialog`; a null focus, a chain that runs out
    // of parents, or a window that is its own parent ends in nullptr, as does a focus on `dialog`
    // itself.
    while (focus && GetParent(focus) != dialog) {
        HWND parent = GetParent(focus);
        if (!parent || parent == focus) return nullptr;
        focus = parent;
    }
    return focus;
}

inline std::string WindowJson(HWND window) {
    DWORD thread = 0;
    DWORD pid = ProcessOf(window, &thread);
    RECT rect = {}, client = {};
    GetWindowRect(window, &rect);
    GetClientRect(window, &client);
    // The client rectangle starts at 0,0; shifting it by the screen position of its origin reports
    // it in screen coordinates like "rect".
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    OffsetRect(&client, origin.x, origin.y);
    GUITHREADINFO gui = {};
    gui.cbSize = sizeof gui;
    JsonObject o;
    o.Int("hwnd", reinterpret_cast<ULONG_PTR>(window))
        .Int("pid", pid)
        .Int("tid", thread)
        .Text("caption", CaptionOf(window))
        .Text("class", ClassOf(window))
        .Int("style", static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)))
        .Int("exstyle", static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)))
        .Bool("visible", IsWindowVisible(window) != 0)
        .Bool("enabled", IsWindowEnabled(window) != 0)
        .Raw("rect", JsonInts(RectValues(rect)))
        .Raw("client", JsonInts(RectValues(client)))
        .Int("xid", static_cast<long long>(XWindowOf(window)))
        .Bool("foreground", GetForegroundWindow() == window);
    // The focus fields appear only when the thread's GUI info can be read; "focus" is -1 when the
    // focused window lies outside this window.
    if (GetGUIThreadInfo(thread, &gui)) {
        HWND child = DialogChildOf(window, gui.hwndFocus);
        o.Bool("active", gui.hwndActive == window);
        o.Int("focus", child ? GetDlgCtrlID(child) : -1);
        o.Int("focus_hwnd", reinterpret_cast<ULONG_PTR>(gui.hwndFocus));
    }
    return o.Str();
}

// Memory in the target process, freed with the object.
class RemoteMemory {
public:
    // Needs VM rights on the target; if opening the process or committing the read-write pages
    // fails, ok() is false and the destructor frees only what was obtained.
    RemoteMemory(HWND window, SIZE_T size) : size_(size) {
        process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE,
                               ProcessOf(window));
        if (process_)
            address_ =
                VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    }
    // The block is released before the handle is closed, because VirtualFreeEx needs that handle.
    ~RemoteMemory() {
        if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
        if (process_) CloseHandle(process_);
    }
    RemoteMemory(const RemoteMemory&) = delete;
    RemoteMemory& operator=(const RemoteMemory&) = delete;

    bool ok() const { return address_ != nullptr; }
    char* at(SIZE_T offset) const { return static_cast<char*>(address_) + offset; }
    // Write refuses ranges past the allocated size; Read takes any target address with no bound
    // check.
    bool Write(SIZE_T offset, const void* data, SIZE_T size) {
        return offset + size <= size_ &&
               WriteProcessMemory(process_, at(offset), data, size, nullptr);
    }
    bool Read(const void* address, void* data, SIZE_T size) {
        return ReadProcessMemory(process_, address, data, size, nullptr) != 0;
    }

private:
    HANDLE process_ = nullptr;
    void* address_ = nullptr;
    SIZE_T size_;
};

constexpr int kTreeTextCapacity = 1024;

inline std::vector<HTREEITEM> TreeItems(HWND tree) {
    std::vector<HTREEITEM> items;
    // Walks TVGN_ROOT and then TVGN_NEXT siblings only, so children of an item are never listed;
    // the 100000 cap stops an endless sibling chain.
    auto item = reinterpret_cast<HTREEITEM>(SendOrThrow(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    while (item && items.size() < 100000) {
        items.push_back(item);
        item = reinterpret_cast<HTREEITEM>(
            SendOrThrow(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)));
    }
    return items;
}

inline std::wstring TreeItemText(HWND tree, HTREEITEM item) {
    // Layout in the target: the TVITEMA at offset 0, the text buffer right after it.
    RemoteMemory remote(tree, sizeof(TVITEMA) + kTreeTextCapacity);
    if (!remote.ok()) throw NotResponding{"cannot reach the tree view's process memory"};
    TVITEMA request = {};
    request.mask = TVIF_TEXT | TVIF_HANDLE;
    request.hItem = item;
    request.pszText = remote.at(sizeof(TVITEMA));
    request.cchTextMax = kTreeTextCapacity;
    // The text buffer is zeroed before the request is written, so an item that copies no text
    // reads back as empty.
    char zero[kTreeTextCapacity] = {};
    remote.Write(sizeof(TVITEMA), zero, sizeof zero);
    remote.Write(0, &request, sizeof request);
    SendResult r = Send(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(remote.at(0)));
    if (!r.done) throw NotResponding{"tree view does not respond"};
    TVITEMA answer = {};
    // The answer's pszText is read rather than the buffer's address, since TVM_GETITEMA may point
    // it elsewhere; the local copy has one extra zero so it always ends in a terminator, and it is
    // decoded with the ANSI code page.
    remote.Read(remote.at(0), &answer, sizeof answer);
    char text[kTreeTextCapacity + 1] = {};
    if (answer.pszText) remote.Read(answer.pszText, text, kTreeTextCapacity);
    wchar_t wide[kTreeTextCapacity + 1] = {};
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide, kTreeTextCapacity + 1);
    return wide;
}

// "selected" is the caret item's position among the root-level items, or -1 when there is no caret
// or it is not at root level; "count" comes from TVM_GETCOUNT, which counts every item, so it can
// exceed the listed items.
inline std::string TreeJson(HWND tree) {
    std::vector<HTREEITEM> items = TreeItems(tree);
    auto caret = reinterpret_cast<HTREEITEM>(SendOrThrow(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    std::vector<std::string> texts;
    int selected = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        texts.push_back(JsonString(TreeItemText(tree, items[i])));
        if (items[i] == caret) selected = static_cast<int>(i);
    }
    return JsonObject()
        .Int("count", static_cast<long long>(SendOrThrow(tree, TVM_GETCOUNT, 0, 0)))
        .Raw("items", JsonArray(texts))
        .Int("selected", selected)
        .Str();
}

// The list a drop-down combo box shows; its style carries the scroll bar the
// combo box was given. CB_GETCOMBOBOXINFO carries a pointer, so the answer is
// written into the target's memory.
inline HWND ComboList(HWND combo) {
    // Any failure returns nullptr, which makes the "list_style" read in ComboJson come back as 0.
    RemoteMemory remote(combo, sizeof(COMBOBOXINFO));
    if (!remote.ok()) return nullptr;
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    remote.Write(0, &info, sizeof info);
    // cbSize must be written into the target copy before the send, since the combo box fills in
    // the structure it finds there.
    if (!Send(combo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(remote.at(0))).done)
        return nullptr;
    remote.Read(remote.at(0), &info, sizeof info);
    return info.hwndList;
}

inline std::string ComboJson(HWND combo) {
    auto count = static_cast<LRESULT>(SendOrThrow(combo, CB_GETCOUNT, 0, 0));
    std::vector<std::string> items;
    // Each entry is read by length first, then into a buffer one longer for the terminator.
    for (LRESULT i = 0; i < count; ++i) {
        auto length = static_cast<LRESULT>(SendOrThrow(combo, CB_GETLBTEXTLEN, i, 0));
        if (length < 0 || length > kMaxText) length = 0;
        // The wide message: the ANSI one comes back as UTF-16 across processes under Wine.
        std::vector<wchar_t> text(length + 1, 0);
        SendOrThrow(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        items.push_back(JsonString(std::wstring(text.data())));
    }
    RECT dropped = {};
    SendOrThrow(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    return JsonObject()
        .Int("count", count)
        .Raw("items", JsonArray(items))
        .Int("selected", static_cast<LRESULT>(SendOrThrow(combo, CB_GETCURSEL, 0, 0)))
        .Bool("dropped_down", SendOrThrow(combo, CB_GETDROPPEDSTATE, 0, 0) != 0)
        .Raw("dropped_px", JsonInts(RectValues(dropped)))
        .Int("list_style", static_cast<DWORD>(GetWindowLongW(ComboList(combo), GWL_STYLE)))
        .Str();
}

// Pixel rectangle (screen) to dialog units of `dialog`'s client area.
inline std::string UnitsJson(HWND dialog, RECT screen, const DialogTemplateInfo& tmpl) {
    // Maps the screen corners into `dialog`'s client coordinates; x and width scale with baseX
    // over 4, y and height with baseY over 8, and a UnitsFromPixels result of INT_MIN is written
    // as JSON null.
    POINT corners[2] = {{screen.left, screen.top}, {screen.right, screen.bottom}};
    MapWindowPoints(nullptr, dialog, corners, 2);
    int px[4] = {corners[0].x, corners[0].y, corners[1].x - corners[0].x,
                 corners[1].y - corners[0].y};
    int base[4] = {tmpl.baseX, tmpl.baseY, tmpl.baseX, tmpl.baseY};
    int divisor[4] = {4, 8, 4, 8};
    std::vector<std::string> units;
    for (int i = 0; i < 4; ++i) {
        int u = UnitsFromPixels(px[i], base[i], divisor[i]);
        units.push_back(u == INT_MIN ? "null" : std::to_string(u));
    }
    return JsonArray(units);
}

// Only check boxes, three-state boxes and radio buttons count; push buttons and group boxes do not
// answer BM_GETCHECK here.
inline bool IsCheckable(HWND window) {
    if (!IsClass(window, L"Button")) return false;
    LONG type = GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK;
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
           type == BS_AUTO3STATE || type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

// One child control: id, class, styles, rectangles, text and, by kind, its
// list entries, tree items or check state. `tmpl` may lack base units.
inline std::string ControlJson(HWND dialog, HWND control, const DialogTemplateInfo* tmpl) {
    RECT rect = {}, client = {};
    GetWindowRect(control, &rect);
    GetClientRect(control, &client);
    POINT origin = {0, 0};
    ClientToScreen(control, &origin);
    // How far the client area sits inside the window: a border or client edge.
    std::vector<long long> inset = {origin.x - rect.left, origin.y - rect.top,
                                    rect.right - (origin.x + client.right),
                                    rect.bottom - (origin.y + client.bottom)};
    // "px" gives the top-left relative to the dialog's client area but the full window size,
    // borders included.
    POINT topLeft = {rect.left, rect.top};
    MapWindowPoints(nullptr, dialog, &topLeft, 1);
    JsonObject o;
    o.Int("id", GetDlgCtrlID(control))
        .Int("hwnd", reinterpret_cast<ULONG_PTR>(control))
        .Text("class", ClassOf(control))
        .Int("style", static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE)))
        .Int("exstyle", static_cast<DWORD>(GetWindowLongW(control, GWL_EXSTYLE)))
        .Bool("visible", IsWindowVisible(control) != 0)
        .Bool("enabled", IsWindowEnabled(control) != 0)
        .Raw("px", JsonInts({topLeft.x, topLeft.y, rect.right - rect.left, rect.bottom - rect.top}))
        .Raw("screen", JsonInts(RectValues(rect)))
        .Raw("inset", JsonInts(inset))
        .Text("text", TextOf(control));
    // Dialog units need a template with nonzero base units; without them "du" and "dropped_du" are
    // omitted.
    if (tmpl && tmpl->baseX) o.Raw("du", UnitsJson(dialog, rect, *tmpl));
    if (IsClass(control, L"ComboBox")) {
        std::string combo = ComboJson(control);
        o.Raw("combo", combo);
        if (tmpl && tmpl->baseX) {
            RECT dropped = {};
            SendOrThrow(control, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
            o.Raw("dropped_du", UnitsJson(dialog, dropped, *tmpl));
        }
    }
    // Matches the tree-view class name case-insensitively, like every IsClass check.
    if (IsClass(control, WC_TREEVIEWW)) o.Raw("tree", TreeJson(control));
    if (IsCheckable(control))
        o.Int("check", static_cast<long long>(SendOrThrow(control, BM_GETCHECK, 0, 0)));
    return o.Str();
}

// GW_CHILD yields the topmost direct child and GW_HWNDNEXT the ones below it, so grandchildren are
// not included; the 10000 cap stops a list that changes while it is walked.
inline std::vector<HWND> ChildrenInZOrder(HWND dialog) {
    std::vector<HWND> children;
    for (HWND c = GetWindow(dialog, GW_CHILD); c && children.size() < 10000;
         c = GetWindow(c, GW_HWNDNEXT))
        children.push_back(c);
    return children;
}

#endif
