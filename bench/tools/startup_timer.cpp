// Times Brennock's start-up under Windows or Wine: from CreateProcess to the
// main dialog being visible, then closes it with Quit and waits for the exit.
//
//     startup_timer.exe BRENNOCK_EXE RUNS
//
// Prints each run's time and the median in milliseconds.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "brennock_version.h"

namespace {

const char kCaption[] = BRENNOCK_CAPTION;
constexpr DWORD kLimitMs = 120000;

double Now(const LARGE_INTEGER& frequency) {
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Milliseconds to a visible dialog, or a negative number on failure.
double TimeOneStart(const std::string& exe, const LARGE_INTEGER& frequency) {
    std::string command = "\"" + exe + "\"";
    STARTUPINFOA startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    const double start = Now(frequency);
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "cannot start %s (error %lu)\n", exe.c_str(), GetLastError());
        return -1;
    }
    HWND dialog = nullptr;
    double shown = -1;
    while (Now(frequency) - start < kLimitMs) {
        dialog = FindWindowA(nullptr, kCaption);
        if (dialog && IsWindowVisible(dialog)) {
            shown = Now(frequency) - start;
            break;
        }
        if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) break;
    }
    if (dialog) PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    if (WaitForSingleObject(process.hProcess, kLimitMs) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
    }
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return shown;
}

}  // namespace

int main(int argc, char** argv) {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    if (argc != 3) {
        std::fprintf(stderr, "usage: startup_timer BRENNOCK_EXE RUNS\n");
        return 2;
    }
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    const int runs = std::max(1, std::atoi(argv[2]));
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        double ms = TimeOneStart(argv[1], frequency);
        if (ms < 0) return 1;
        std::printf("run %d: %.1f ms\n", run + 1, ms);
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("median: %.1f ms\n", times[times.size() / 2]);
    return 0;
}
