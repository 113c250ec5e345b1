// Owners for the Windows handles the program opens, so each is closed once.
#ifndef BRENNOCK_WIN32_HANDLES_H
#define BRENNOCK_WIN32_HANDLES_H

#include <windows.h>

namespace brennock {

// A FindFirstFileA search, ended with FindClose.
class ScopedFind {
public:
    explicit ScopedFind(HANDLE search) : search_(search) {}
    ~ScopedFind() {
        if (valid()) FindClose(search_);
    }
    ScopedFind(const ScopedFind&) = delete;
    ScopedFind& operator=(const ScopedFind&) = delete;

    HANDLE get() const { return search_; }
    bool valid() const { return search_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE search_;
};

// A file opened with CreateFileA, closed with CloseHandle.
class ScopedFile {
public:
    explicit ScopedFile(HANDLE file) : file_(file) {}
    ~ScopedFile() {
        if (valid()) CloseHandle(file_);
    }
    ScopedFile(const ScopedFile&) = delete;
    ScopedFile& operator=(const ScopedFile&) = delete;

    HANDLE get() const { return file_; }
    bool valid() const { return file_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE file_;
};

// An open registry key, closed with RegCloseKey.
class ScopedRegistryKey {
public:
    explicit ScopedRegistryKey(HKEY key) : key_(key) {}
    ~ScopedRegistryKey() {
        if (key_) RegCloseKey(key_);
    }
    ScopedRegistryKey(const ScopedRegistryKey&) = delete;
    ScopedRegistryKey& operator=(const ScopedRegistryKey&) = delete;

private:
    HKEY key_;
};

}  // namespace brennock

#endif
