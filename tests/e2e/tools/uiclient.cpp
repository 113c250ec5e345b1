// uiclient: a small UI-automation client for the end-to-end tests. It runs in
// the same Wine prefix as the program under test, finds its windows by exact
// caption, reads every control (id, class, styles, rectangle in dialog units,
// texts, list entries, tree items, check states) and drives them, printing one
// JSON object per command.
//
//   uiclient.exe COMMAND ARG...   runs one command
//   uiclient.exe serve            runs commands read from stdin, one a line,
//                                 arguments separated by TAB, with \\ \t \n \r
//                                 escapes, texts in UTF-8; one reply a line
//
// A window argument is an exact caption or "#<handle>". Commands:
//   find WIN TIMEOUT_MS              waits until the window exists
//   windows CAPTION                  every top-level window with that caption
//   wait WIN visible|hidden|gone|exists TIMEOUT_MS
//   info WIN                         the window itself (focus, rect, X window)
//   dump WIN [DIALOG_ID]             the window and all its controls; with the
//                                    template id, rectangles in dialog units too
//   template WIN DIALOG_ID           the template as compiled into the program: header,
//                                    controls and the base units of its font
//   textfit WIN DIALOG_ID            every control's text measured in the template's
//                                    font, with the control's client width
//   resources WIN                    the program's dialogs, icon groups (with their
//                                    images), version and manifest resources
//   get WIN ID [DIALOG_ID]           one control
//   settext WIN ID TEXT              WM_SETTEXT
//   click WIN ID                     posts BM_CLICK (returns at once)
//   press WIN ID [TIMEOUT_MS]        sends BM_CLICK, waits for the handler
//   select WIN ID INDEX              CB_SETCURSEL
//   treeselect WIN ID INDEX          selects rotation entry INDEX (-1: none)
//   check WIN ID STATE               BM_SETCHECK
//   close WIN                        posts WM_SYSCOMMAND SC_CLOSE (the close box)
//   closebox WIN                     the close box's screen rectangle
//   foreground WIN                   SetForegroundWindow
//   popups WIN                       other visible dialogs of WIN's process
//   waitpopup WIN TIMEOUT_MS         waits for one
//   send WIN MESSAGE WPARAM LPARAM TIMEOUT_MS   sends a message to the window
//                                    itself; says whether it was answered in time
//   post WIN MESSAGE WPARAM LPARAM   posts a message to the window itself
//   hascontrol WIN ID                whether the window has a control with that id
//                                    (asks the window nothing, so a busy one too)
//   running PID                      whether the process with that id still runs
//   shortpath PATH | longpath PATH
//   regset KEY NAME DATA | regdel KEY [NAME]   (HKEY_CURRENT_USER, REG_SZ)
//   errortext CODE | acp
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0600
#endif
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "uiclient_controls.h"
#include "uiclient_json.h"
#include "uiclient_resources.h"
#include "uiclient_template.h"
#include "uiclient_text.h"

namespace {

constexpr DWORD kPollMs = 10;

using Args = std::vector<std::wstring>;

struct Failure {
    std::string what;
};

std::string Narrow(const std::wstring& text, UINT codePage = CP_ACP) {
    int size = WideCharToMultiByte(codePage, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size : 1, '\0');
    WideCharToMultiByte(codePage, 0, text.c_str(), -1, &out[0], size, nullptr, nullptr);
    out.resize(out.size() - 1);
    return out;
}

std::wstring Widen(const std::string& text, UINT codePage) {
    int size = MultiByteToWideChar(codePage, 0, text.c_str(), -1, nullptr, 0);
    std::wstring out(size > 0 ? size : 1, L'\0');
    MultiByteToWideChar(codePage, 0, text.c_str(), -1, &out[0], size);
    out.resize(out.size() - 1);
    return out;
}

long long Number(const Args& args, std::size_t i, long long fallback) {
    if (i >= args.size()) return fallback;
    return std::wcstoll(args[i].c_str(), nullptr, 0);
}

const std::wstring& Arg(const Args& args, std::size_t i) {
    if (i >= args.size()) throw Failure{"missing argument " + std::to_string(i)};
    return args[i];
}

struct CaptionSearch {
    std::wstring caption;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectByCaption(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<CaptionSearch*>(param);
    if (ProcessOf(window) != GetCurrentProcessId() && CaptionOf(window) == search->caption)
        search->found.push_back(window);
    return TRUE;
}

// Top-level windows whose caption is exactly `caption`, hidden ones included.
std::vector<HWND> WindowsByCaption(const std::wstring& caption) {
    CaptionSearch search{caption, {}};
    EnumWindows(CollectByCaption, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// "#<handle>" or an exact caption; with several, the first visible one.
HWND FindTarget(const std::wstring& target) {
    if (!target.empty() && target[0] == L'#') {
        HWND window = reinterpret_cast<HWND>(
            static_cast<ULONG_PTR>(std::wcstoull(target.c_str() + 1, nullptr, 0)));
        return IsWindow(window) ? window : nullptr;
    }
    std::vector<HWND> found = WindowsByCaption(target);
    for (HWND w : found)
        if (IsWindowVisible(w)) return w;
    return found.empty() ? nullptr : found[0];
}

HWND Target(const std::wstring& target) {
    HWND window = FindTarget(target);
    if (!window) throw Failure{"no window " + Narrow(target, CP_UTF8)};
    return window;
}

HWND Control(HWND dialog, const std::wstring& id) {
    HWND control = GetDlgItem(dialog, static_cast<int>(std::wcstol(id.c_str(), nullptr, 0)));
    if (!control) throw Failure{"no control " + Narrow(id)};
    return control;
}

std::string ProcessImage(HWND window) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, ProcessOf(window));
    if (!process) throw Failure{"cannot open the window's process"};
    char path[MAX_PATH * 2] = {};
    DWORD size = sizeof path;
    BOOL ok = QueryFullProcessImageNameA(process, 0, path, &size);
    CloseHandle(process);
    if (!ok) throw Failure{"cannot find the window's program"};
    return path;
}

// Template measurements are kept per program and dialog id: measuring creates a window.
const DialogTemplateInfo& TemplateOf(HWND window, int dialogId) {
    static std::map<std::pair<std::string, int>, DialogTemplateInfo> cache;
    std::pair<std::string, int> key(ProcessImage(window), dialogId);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, LoadDialogTemplate(key.first, dialogId)).first;
    if (!it->second.found) throw Failure{"no dialog template " + std::to_string(dialogId)};
    return it->second;
}

std::string TemplateJson(const DialogTemplateInfo& t) {
    std::vector<std::string> items;
    for (const TemplateItem& item : t.itemList) {
        items.push_back(JsonObject()
                            .Int("id", item.id)
                            .Text("class", item.windowClass)
                            .Int("style", item.style)
                            .Int("exstyle", item.exStyle)
                            .Raw("du", JsonInts({item.x, item.y, item.cx, item.cy}))
                            .Text("text", item.text)
                            .Str());
    }
    return JsonObject()
        .Raw("controls", JsonArray(items))
        .Bool("extended", t.extended)
        .Int("style", t.style)
        .Int("exstyle", t.exStyle)
        .Int("items", t.items)
        .Raw("du", JsonInts({t.x, t.y, t.cx, t.cy}))
        .Text("menu", t.menu)
        .Text("class", t.windowClass)
        .Text("caption", t.caption)
        .Text("font", t.fontName)
        .Int("points", t.pointSize)
        .Raw("base", JsonInts({t.baseX, t.baseY}))
        .Str();
}

bool StateHolds(const std::wstring& target, const std::wstring& state) {
    HWND window = FindTarget(target);
    if (state == L"gone") return window == nullptr;
    if (state == L"exists") return window != nullptr;
    if (state == L"visible") return window && IsWindowVisible(window);
    if (state == L"hidden") return window && !IsWindowVisible(window);
    throw Failure{"unknown state " + Narrow(state)};
}

struct PopupSearch {
    HWND owner;
    DWORD pid;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectPopups(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<PopupSearch*>(param);
    if (window != search->owner && ProcessOf(window) == search->pid && IsWindowVisible(window) &&
        ClassOf(window) == L"#32770")
        search->found.push_back(window);
    return TRUE;
}

std::string PopupsJson(HWND owner) {
    PopupSearch search{owner, ProcessOf(owner), {}};
    EnumWindows(CollectPopups, reinterpret_cast<LPARAM>(&search));
    std::vector<std::string> popups;
    for (HWND popup : search.found) {
        std::vector<std::string> controls;
        for (HWND c : ChildrenInZOrder(popup)) controls.push_back(ControlJson(popup, c, nullptr));
        popups.push_back(JsonObject()
                             .Raw("window", WindowJson(popup))
                             .Raw("controls", JsonArray(controls))
                             .Str());
    }
    return JsonArray(popups);
}

std::string DumpJson(HWND window, const Args& args, std::size_t dialogIdArg) {
    const DialogTemplateInfo* tmpl = nullptr;
    if (dialogIdArg < args.size())
        tmpl = &TemplateOf(window, static_cast<int>(Number(args, dialogIdArg, 0)));
    std::vector<std::string> controls;
    for (HWND c : ChildrenInZOrder(window)) controls.push_back(ControlJson(window, c, tmpl));
    JsonObject o;
    o.Raw("window", WindowJson(window)).Raw("controls", JsonArray(controls));
    if (tmpl) {
        RECT client = {};
        GetClientRect(window, &client);
        o.Raw("template", TemplateJson(*tmpl));
        o.Raw("client_du",
              JsonArray({std::to_string(UnitsFromPixels(client.right, tmpl->baseX, 4)),
                         std::to_string(UnitsFromPixels(client.bottom, tmpl->baseY, 8))}));
    }
    return o.Str();
}

HTREEITEM TreeItemAt(HWND tree, long long index) {
    if (index < 0) return nullptr;
    std::vector<HTREEITEM> items = TreeItems(tree);
    if (index >= static_cast<long long>(items.size()))
        throw Failure{"no rotation entry " + std::to_string(index)};
    return items[static_cast<std::size_t>(index)];
}

std::string WaitFor(const Args& args) {
    const std::wstring& target = Arg(args, 1);
    const std::wstring& state = Arg(args, 2);
    DWORD limit = static_cast<DWORD>(Number(args, 3, 10000));
    DWORD start = GetTickCount();
    for (;;) {
        if (StateHolds(target, state))
            return JsonObject().Bool("reached", true).Int("ms", GetTickCount() - start).Str();
        if (GetTickCount() - start >= limit)
            return JsonObject().Bool("reached", false).Int("ms", limit).Str();
        Sleep(kPollMs);
    }
}

std::string WaitPopup(const Args& args) {
    DWORD limit = static_cast<DWORD>(Number(args, 2, 10000));
    DWORD start = GetTickCount();
    for (;;) {
        HWND owner = Target(Arg(args, 1));
        std::string popups = PopupsJson(owner);
        if (popups != "[]") return JsonObject().Bool("reached", true).Raw("popups", popups).Str();
        if (GetTickCount() - start >= limit)
            return JsonObject().Bool("reached", false).Raw("popups", "[]").Str();
        Sleep(kPollMs);
    }
}

std::string RegSet(const Args& args) {
    HKEY key;
    LONG rc = RegCreateKeyExW(HKEY_CURRENT_USER, Arg(args, 1).c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                              nullptr, &key, nullptr);
    if (rc != ERROR_SUCCESS) throw Failure{"cannot create key: " + std::to_string(rc)};
    std::string data = Narrow(Arg(args, 3));
    rc = RegSetValueExA(key, Narrow(Arg(args, 2)).c_str(), 0, REG_SZ,
                        reinterpret_cast<const BYTE*>(data.c_str()),
                        static_cast<DWORD>(data.size() + 1));
    RegCloseKey(key);
    return JsonObject().Int("result", rc).Str();
}

// Deletes a key (without subkeys), or with NAME only that value.
std::string RegDelete(const Args& args) {
    if (args.size() < 3)
        return JsonObject()
            .Int("result", RegDeleteKeyW(HKEY_CURRENT_USER, Arg(args, 1).c_str()))
            .Str();
    HKEY key;
    LONG rc = RegOpenKeyExW(HKEY_CURRENT_USER, Arg(args, 1).c_str(), 0, KEY_SET_VALUE, &key);
    if (rc == ERROR_SUCCESS) {
        rc = RegDeleteValueW(key, Arg(args, 2).c_str());
        RegCloseKey(key);
    }
    return JsonObject().Int("result", rc).Str();
}

std::string PathForm(const Args& args, bool shortForm) {
    std::string path = Narrow(Arg(args, 1));
    char out[MAX_PATH * 4] = {};
    DWORD n = shortForm ? GetShortPathNameA(path.c_str(), out, sizeof out)
                        : GetLongPathNameA(path.c_str(), out, sizeof out);
    return JsonObject()
        .Int("result", n)
        .Int("error", n ? 0 : GetLastError())
        .Text("path", Widen(out, CP_ACP))
        .Str();
}

std::string ErrorText(const Args& args) {
    char text[1028] = {};
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   static_cast<DWORD>(Number(args, 1, 0)), 0, text, sizeof text, nullptr);
    return JsonObject().Text("text", Widen(text, CP_ACP)).Str();
}

// The close box is the square at the right end of the title bar.
std::string CloseBox(HWND window) {
    TITLEBARINFO info = {};
    info.cbSize = sizeof info;
    if (!GetTitleBarInfo(window, &info)) throw Failure{"no title bar information"};
    RECT bar = info.rcTitleBar;
    int size = GetSystemMetrics(SM_CXSIZE);
    return JsonObject()
        .Raw("title_bar", JsonInts(RectValues(bar)))
        .Raw("point", JsonInts({bar.right - size / 2, (bar.top + bar.bottom) / 2}))
        .Int("state", info.rgstate[5])
        .Str();
}

std::string ProcessRunning(const Args& args) {
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(Number(args, 1, 0)));
    bool running = process && WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    if (process) CloseHandle(process);
    return JsonObject().Bool("running", running).Str();
}

std::string SendTimed(HWND window, const Args& args) {
    DWORD start = GetTickCount();
    SendResult r =
        Send(window, static_cast<UINT>(Number(args, 2, 0)), static_cast<WPARAM>(Number(args, 3, 0)),
             static_cast<LPARAM>(Number(args, 4, 0)),
             static_cast<UINT>(Number(args, 5, kSendTimeoutMs)));
    return JsonObject()
        .Bool("completed", r.done)
        .Int("value", static_cast<long long>(r.value))
        .Int("ms", GetTickCount() - start)
        .Str();
}

std::string Run(const Args& args) {
    const std::wstring& command = Arg(args, 0);
    if (command == L"find") {
        DWORD limit = static_cast<DWORD>(Number(args, 2, 10000));
        DWORD start = GetTickCount();
        for (;;) {
            if (HWND window = FindTarget(Arg(args, 1))) return WindowJson(window);
            if (GetTickCount() - start >= limit)
                throw Failure{"no window " + Narrow(args[1], CP_UTF8) + " in time"};
            Sleep(kPollMs);
        }
    }
    if (command == L"windows") {
        std::vector<std::string> found;
        for (HWND w : WindowsByCaption(Arg(args, 1))) found.push_back(WindowJson(w));
        return JsonObject().Raw("windows", JsonArray(found)).Str();
    }
    if (command == L"wait") return WaitFor(args);
    if (command == L"waitpopup") return WaitPopup(args);
    if (command == L"shortpath") return PathForm(args, true);
    if (command == L"longpath") return PathForm(args, false);
    if (command == L"regset") return RegSet(args);
    if (command == L"regdel") return RegDelete(args);
    if (command == L"errortext") return ErrorText(args);
    if (command == L"acp") return JsonObject().Int("acp", GetACP()).Str();
    if (command == L"running") return ProcessRunning(args);

    HWND window = Target(Arg(args, 1));
    if (command == L"info") return WindowJson(window);
    if (command == L"dump") return DumpJson(window, args, 2);
    if (command == L"template")
        return TemplateJson(TemplateOf(window, static_cast<int>(Number(args, 2, 0))));
    if (command == L"textfit") {
        const DialogTemplateInfo& tmpl = TemplateOf(window, static_cast<int>(Number(args, 2, 0)));
        if (!tmpl.hasFont) throw Failure{"the dialog template gives no font"};
        return TextFitJson(window, tmpl);
    }
    if (command == L"resources")
        return JsonObject().Raw("resources", ResourcesJson(ProcessImage(window))).Str();
    if (command == L"popups") return JsonObject().Raw("popups", PopupsJson(window)).Str();
    if (command == L"closebox") return CloseBox(window);
    if (command == L"close") {
        return JsonObject()
            .Bool("posted", PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0) != 0)
            .Str();
    }
    if (command == L"send") return SendTimed(window, args);
    if (command == L"post") {
        BOOL posted = PostMessageW(window, static_cast<UINT>(Number(args, 2, 0)),
                                   static_cast<WPARAM>(Number(args, 3, 0)),
                                   static_cast<LPARAM>(Number(args, 4, 0)));
        return JsonObject().Bool("posted", posted != 0).Str();
    }
    if (command == L"hascontrol") {
        HWND child = GetDlgItem(window, static_cast<int>(Number(args, 2, 0)));
        return JsonObject().Bool("exists", child != nullptr).Str();
    }
    if (command == L"foreground") {
        BOOL ok = SetForegroundWindow(window);
        return JsonObject()
            .Bool("result", ok != 0)
            .Bool("foreground", GetForegroundWindow() == window)
            .Str();
    }

    HWND control = Control(window, Arg(args, 2));
    if (command == L"get") {
        const DialogTemplateInfo* tmpl =
            args.size() > 3 ? &TemplateOf(window, static_cast<int>(Number(args, 3, 0))) : nullptr;
        return ControlJson(window, control, tmpl);
    }
    if (command == L"settext") {
        std::wstring text = Arg(args, 3);
        SendOrThrow(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        return JsonObject().Text("text", TextOf(control)).Str();
    }
    if (command == L"click")
        return JsonObject().Bool("posted", PostMessageW(control, BM_CLICK, 0, 0) != 0).Str();
    if (command == L"press") {
        SendResult r =
            Send(control, BM_CLICK, 0, 0, static_cast<UINT>(Number(args, 3, kSendTimeoutMs)));
        return JsonObject().Bool("completed", r.done).Str();
    }
    if (command == L"select") {
        auto r = static_cast<LRESULT>(
            SendOrThrow(control, CB_SETCURSEL, static_cast<WPARAM>(Number(args, 3, -1)), 0));
        return JsonObject().Int("result", r).Str();
    }
    if (command == L"treeselect") {
        HTREEITEM item = TreeItemAt(control, Number(args, 3, -1));
        auto r = SendOrThrow(control, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
        return JsonObject().Int("result", static_cast<long long>(r)).Str();
    }
    if (command == L"check") {
        SendOrThrow(control, BM_SETCHECK, static_cast<WPARAM>(Number(args, 3, 0)), 0);
        return JsonObject()
            .Int("check", static_cast<long long>(SendOrThrow(control, BM_GETCHECK, 0, 0)))
            .Str();
    }
    throw Failure{"unknown command " + Narrow(command)};
}

std::string Reply(const Args& args) {
    try {
        return "{\"ok\":true,\"result\":" + Run(args) + "}";
    } catch (const Failure& f) {
        return "{\"ok\":false,\"error\":" + JsonString(f.what) + "}";
    } catch (const NotResponding& n) {
        return "{\"ok\":false,\"error\":" + JsonString(n.what) + ",\"timeout\":true}";
    }
}

Args SplitEscaped(const std::string& line) {
    Args args;
    std::string current;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '\t') {
            args.push_back(Widen(current, CP_UTF8));
            current.clear();
        } else if (c == '\\' && i + 1 < line.size()) {
            char e = line[++i];
            current += e == 't' ? '\t' : e == 'n' ? '\n' : e == 'r' ? '\r' : e;
        } else if (c != '\r' && c != '\n') {
            current += c;
        }
    }
    args.push_back(Widen(current, CP_UTF8));
    return args;
}

int Serve() {
    std::string line;
    char chunk[4096];
    while (std::fgets(chunk, sizeof chunk, stdin)) {
        line += chunk;
        if (line.empty() || line.back() != '\n') continue;
        std::fputs((Reply(SplitEscaped(line)) + "\n").c_str(), stdout);
        std::fflush(stdout);
        line.clear();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    InitCommonControls();  // the templates we measure hold tree views
    if (argc == 2 && std::string(argv[1]) == "serve") return Serve();
    Args args;
    for (int i = 1; i < argc; ++i) args.push_back(Widen(argv[i], CP_ACP));
    std::string reply = Reply(args);
    std::puts(reply.c_str());
    return reply.compare(0, 10, "{\"ok\":true") == 0 ? 0 : 1;
}
