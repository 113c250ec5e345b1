// Owners for the Windows handles the program opens, so each is closed once.
#ifndef BRENNOCK_WIN32_HANDLES_H
#define BRENNOCK_WIN32_HANDLES_H

#include <windows.h>

namespace brennock {

// Owns one handle; Traits says what an invalid handle is and how to close one.
template <typename Traits>
class ScopedHandle {
public:
    using Handle = typename Traits::Handle;

    explicit ScopedHandle(Handle handle) : handle_(handle) {}
    ~ScopedHandle() {
        if (valid()) Traits::Close(handle_);
    }
    ScopedHandle(const ScopedHandle&) = delete;
    ScopedHandle& operator=(const ScopedHandle&) = delete;

    Handle get() const { return handle_; }
    bool valid() const { return Traits::Valid(handle_); }

private:
    Handle handle_;
};

// A FindFirstFileA search, ended with FindClose.
struct FindTraits {
    using Handle = HANDLE;
    static bool Valid(HANDLE search) { return search != INVALID_HANDLE_VALUE; }
    static void Close(HANDLE search) { FindClose(search); }
};

// A file opened with CreateFileA, closed with CloseHandle.
struct FileTraits {
    using Handle = HANDLE;
    static bool Valid(HANDLE file) { return file != INVALID_HANDLE_VALUE; }
    static void Close(HANDLE file) { CloseHandle(file); }
};

// An open registry key, closed with RegCloseKey.
struct RegistryKeyTraits {
    using Handle = HKEY;
    static bool Valid(HKEY key) { return key != nullptr; }
    static void Close(HKEY key) { RegCloseKey(key); }
};

using ScopedFind = ScopedHandle<FindTraits>;
using ScopedFile = ScopedHandle<FileTraits>;
using ScopedRegistryKey = ScopedHandle<RegistryKeyTraits>;

// A process or thread handle, closed with CloseHandle; null when there is none.
struct KernelObjectTraits {
    using Handle = HANDLE;
    static bool Valid(HANDLE object) { return object != nullptr; }
    static void Close(HANDLE object) { CloseHandle(object); }
};

using ScopedKernelObject = ScopedHandle<KernelObjectTraits>;

}  // namespace brennock

#endif
