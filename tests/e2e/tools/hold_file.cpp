// Holds a file open the way another program might, so that a test can see what
// the launcher does when it cannot replace or read that file.
//   hold_file.exe PATH none|read
// "none" shares nothing; "read" lets others read but not write, rename or
// delete. Prints {"held":true} (or {"held":false,"error":N}) once the file is
// open, then keeps it open until its standard input ends.
#include <windows.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    if (argc != 3) {
        std::puts("{\"held\":false,\"error\":-1}");
        return 1;
    }
    DWORD share = std::strcmp(argv[2], "read") == 0 ? FILE_SHARE_READ : 0;
    HANDLE file = CreateFileA(argv[1], GENERIC_READ, share, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::printf("{\"held\":false,\"error\":%lu}\n", GetLastError());
        return 1;
    }
    std::puts("{\"held\":true}");
    std::fflush(stdout);
    char buffer[256];
    DWORD read = 0;
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    while (ReadFile(input, buffer, sizeof buffer, &read, nullptr) && read > 0) {
    }
    CloseHandle(file);
    return 0;
}
