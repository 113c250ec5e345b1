// A stand-in for the game's executables (copied into a scratch installation as
// MOHAA.exe and MOHAA_server.exe). Like the real dedicated server it rewrites
// the player configuration while it runs; it records how it was started and
// runs until the test releases it:
//   1. overwrites Main\configs\unnamedsoldier.cfg (relative to its working
//      directory) with kStandInPlayerConfig;
//   2. appends one record to "launched.txt" beside itself: its module path,
//      its command line, its working directory and its process id, each as
//      "<name> <byte count>\n<bytes>\n", then "end\n";
//   3. waits for a file "release" beside itself (at most kReleaseLimitMs),
//      deletes it and exits with 0, or with 2 when nobody released it. A key
//      pressed in its console window (someone trying the demo) also ends it.
#include <windows.h>

#include <string>

namespace {

constexpr char kStandInPlayerConfig[] =
    "// overwritten by the stand-in server\r\nseta name \"StandIn\"\r\n";
constexpr char kPlayerConfig[] = "Main\\configs\\unnamedsoldier.cfg";
constexpr DWORD kReleaseLimitMs = 120000;
constexpr DWORD kPollMs = 20;

std::string Field(const char* name, const std::string& value) {
    return std::string(name) + " " + std::to_string(value.size()) + "\n" + value + "\n";
}

bool WriteWhole(const std::string& path, const std::string& bytes, DWORD disposition,
                DWORD access) {
    HANDLE file = CreateFileA(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    // One write, so a reader never sees half a record.
    BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return ok && written == bytes.size();
}

// True when a key was pressed in this program's console window.
bool KeyPressed(HANDLE input) {
    DWORD pending = 0;
    if (!GetNumberOfConsoleInputEvents(input, &pending) || pending == 0) return false;
    INPUT_RECORD records[16];
    DWORD read = 0;
    if (!ReadConsoleInputA(input, records, 16, &read)) return false;
    for (DWORD i = 0; i < read; ++i) {
        if (records[i].EventType == KEY_EVENT && records[i].Event.KeyEvent.bKeyDown) return true;
    }
    return false;
}

void Say(const char* text) {
    DWORD written = 0;
    WriteConsoleA(GetStdHandle(STD_OUTPUT_HANDLE), text, lstrlenA(text), &written, nullptr);
}

}  // namespace

int main() {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);

    char module[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, module, MAX_PATH);
    std::string folder(module);
    folder.erase(folder.find_last_of('\\') + 1);
    char cwd[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, cwd);

    WriteWhole(kPlayerConfig, kStandInPlayerConfig, CREATE_ALWAYS, GENERIC_WRITE);

    std::string record = Field("exe", module) + Field("cmdline", GetCommandLineA()) +
                         Field("cwd", cwd) + Field("pid", std::to_string(GetCurrentProcessId())) +
                         "end\n";
    WriteWhole(folder + "launched.txt", record, OPEN_ALWAYS, FILE_APPEND_DATA);

    Say("Stand-in MoH:AA server running. Press a key here to stop it.\r\n");
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    std::string release = folder + "release";
    for (DWORD waited = 0; waited < kReleaseLimitMs; waited += kPollMs) {
        if (GetFileAttributesA(release.c_str()) != INVALID_FILE_ATTRIBUTES) {
            DeleteFileA(release.c_str());
            return 0;
        }
        if (KeyPressed(input)) return 0;
        Sleep(kPollMs);
    }
    return 2;
}
