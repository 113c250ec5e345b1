#include "platform/win32_process.h"

#include <new>
#include <utility>
#include <vector>

#include "platform/win32_handles.h"

namespace brennock {

namespace {

// The server runs in a console of its own, above normal priority, without
// inheriting our error mode (so its own crash boxes show). It starts
// suspended, so that it is on record before it can touch a file.
constexpr DWORD kServerCreationFlags =
    CREATE_NEW_CONSOLE | HIGH_PRIORITY_CLASS | CREATE_DEFAULT_ERROR_MODE | CREATE_SUSPENDED;

// Windows Vista's right to ask a process for its times and exit code, which
// it grants also on processes that run with higher rights; Windows XP does
// not know it. Our headers target XP, so it is spelled out here.
constexpr DWORD kQueryLimitedInformation = 0x1000;

std::uint64_t Ticks(const FILETIME& time) {
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// When the process was created; false when Windows would not say.
bool CreationTime(HANDLE process, std::uint64_t& ticks) {
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return false;
    ticks = Ticks(created);
    return true;
}

// Hands every message waiting for this thread to its window; messages sent
// from other threads are answered inside PeekMessageA. A WM_QUIT is kept for
// the dialog's own loop.
void DeliverMessages(bool& quit, WPARAM& quitCode) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            quit = true;
            quitCode = message.wParam;
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

class Win32StartedProcess : public StartedProcess {
public:
    Win32StartedProcess(const PROCESS_INFORMATION& started, std::uint64_t creationTime,
                        RecordFailure recordFailure)
        : process_(started.hProcess),
          thread_(started.hThread),
          recordFailure_(std::move(recordFailure)) {
        identity_.id = started.dwProcessId;
        identity_.creationTime = creationTime;
    }

    ProcessIdentity Identity() override { return identity_; }

    bool Resume() override {
        if (ResumeThread(thread_.get()) != static_cast<DWORD>(-1)) return true;
        recordFailure_(GetLastError());
        return false;
    }

    // A thread that owns windows must keep taking their messages while it
    // waits: other programs (and Windows at the end of a session) send to every
    // top-level window and wait for the answer. The dialog is hidden and
    // ignores commands while a launch is under way, so delivering them is safe.
    void WaitForEnd() override {
        HANDLE process = process_.get();
        bool quit = false;
        WPARAM quitCode = 0;
        for (;;) {
            const DWORD woke = MsgWaitForMultipleObjectsEx(1, &process, INFINITE, QS_ALLINPUT,
                                                           MWMO_INPUTAVAILABLE);
            if (woke == WAIT_OBJECT_0 + 1) {
                DeliverMessages(quit, quitCode);
                continue;
            }
            // Should this wait ever fail, the server's end must still come first.
            if (woke != WAIT_OBJECT_0) WaitForSingleObject(process, INFINITE);
            break;
        }
        // What arrived with the end goes to the hidden dialog too, rather than
        // to the dialog shown again.
        DeliverMessages(quit, quitCode);
        if (quit) PostQuitMessage(static_cast<int>(quitCode));
    }

    bool End() override {
        if (TerminateProcess(process_.get(), 1)) return true;
        recordFailure_(GetLastError());
        return false;
    }

private:
    ScopedKernelObject process_;
    ScopedKernelObject thread_;
    RecordFailure recordFailure_;
    ProcessIdentity identity_;
};

}  // namespace

std::unique_ptr<StartedProcess> StartSuspendedProcess(const std::string& commandLine,
                                                      const std::string& workDir,
                                                      RecordFailure recordFailure) {
    // CreateProcessA may write into the command line, so it gets its own copy.
    std::vector<char> command(commandLine.begin(), commandLine.end());
    command.push_back('\0');
    STARTUPINFOA startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started;
    ZeroMemory(&started, sizeof started);
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, kServerCreationFlags,
                        nullptr, workDir.c_str(), &startup, &started)) {
        recordFailure(GetLastError());
        return nullptr;
    }
    // A server that cannot be handed on has not run yet, so it just ends.
    auto abandon = [&](DWORD error) -> std::unique_ptr<StartedProcess> {
        TerminateProcess(started.hProcess, 1);
        CloseHandle(started.hThread);
        CloseHandle(started.hProcess);
        recordFailure(error);
        return nullptr;
    };
    // Without it a later launcher could not tell this server from a process
    // that reuses its id.
    std::uint64_t creationTime = 0;
    if (!CreationTime(started.hProcess, creationTime)) return abandon(GetLastError());
    std::unique_ptr<StartedProcess> process(
        new (std::nothrow) Win32StartedProcess(started, creationTime, recordFailure));
    if (!process) return abandon(ERROR_NOT_ENOUGH_MEMORY);
    return process;
}

bool ProcessStillRunning(const ProcessIdentity& identity) {
    // Query rights only: Windows grants them on nearly every process, also a
    // service that took the id after a restart, so such a process is told
    // apart by its creation time rather than left unknown.
    HANDLE opened = OpenProcess(kQueryLimitedInformation, FALSE, identity.id);
    if (!opened && GetLastError() == ERROR_ACCESS_DENIED) {
        // Windows XP knows only the full query right.
        opened = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, identity.id);
    }
    // No process has this id any more. Any other refusal leaves it unknown,
    // and a server that may run must be left alone.
    if (!opened) return GetLastError() != ERROR_INVALID_PARAMETER;
    ScopedKernelObject process(opened);
    std::uint64_t creationTime = 0;
    if (!CreationTime(process.get(), creationTime)) return true;
    // The id now belongs to a process started later.
    if (creationTime != identity.creationTime) return false;
    DWORD exitCode = 0;
    if (!GetExitCodeProcess(process.get(), &exitCode)) return true;
    if (exitCode != STILL_ACTIVE) return false;
    // A process may also have ended with the code that stands for "still
    // active"; only a wait tells. While `process` is open its id stays its own.
    ScopedKernelObject waitable(OpenProcess(SYNCHRONIZE, FALSE, identity.id));
    if (!waitable.valid()) return true;
    return WaitForSingleObject(waitable.get(), 0) == WAIT_TIMEOUT;
}

}  // namespace brennock
