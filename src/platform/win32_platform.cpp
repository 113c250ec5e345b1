#include "platform/win32_platform.h"

#include <direct.h>
#include <ntsecapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "brennock_version.h"
#include "platform/win32_handles.h"
#include "platform/win32_process.h"

namespace brennock {

namespace {

constexpr DWORD kErrorTextCapacity = 1028;

// Whole files are read and written in pieces of this size.
constexpr DWORD kFileChunk = 64 * 1024;

const char kMessageCaption[] = BRENNOCK_CAPTION;

// A file read through its handle. The file pointer is moved only when a read
// does not start where the last one ended: a read at an offset given in an
// OVERLAPPED costs about ten times a move and a read under Wine.
class Win32RandomAccessFile : public RandomAccessFile {
public:
    explicit Win32RandomAccessFile(HANDLE file) : file_(file) {}

    std::size_t ReadAt(std::uint64_t offset, unsigned char* into, std::size_t count) override {
        if ((!positionKnown_ || offset != position_) && !MoveTo(offset)) return 0;
        DWORD read = 0;
        if (!ReadFile(file_.get(), into, static_cast<DWORD>(count), &read, nullptr)) {
            positionKnown_ = false;
            return 0;
        }
        position_ += read;
        return read;
    }

    std::uint64_t Size() override {
        LARGE_INTEGER size;
        if (!GetFileSizeEx(file_.get(), &size) || size.QuadPart < 0) return 0;
        return static_cast<std::uint64_t>(size.QuadPart);
    }

private:
    bool MoveTo(std::uint64_t offset) {
        // Beyond what a file pointer can hold is beyond the end of any file.
        if (offset > static_cast<std::uint64_t>(INT64_MAX)) return false;
        LARGE_INTEGER distance;
        distance.QuadPart = static_cast<LONGLONG>(offset);
        positionKnown_ = SetFilePointerEx(file_.get(), distance, nullptr, FILE_BEGIN) != FALSE;
        if (positionKnown_) position_ = offset;
        return positionKnown_;
    }

    ScopedFile file_;
    std::uint64_t position_ = 0;  // where the file pointer stands, when known
    bool positionKnown_ = true;
};

}  // namespace

std::string SystemErrorText(DWORD error) {
    char text[kErrorTextCapacity] = {};
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, error, 0, text, kErrorTextCapacity, nullptr);
    while (length > 0 &&
           (text[length - 1] == '\r' || text[length - 1] == '\n' || text[length - 1] == ' ')) {
        text[--length] = '\0';
    }
    if (length == 0) return "Windows error " + std::to_string(error) + ".";
    return text;
}

bool Win32Platform::Failed(DWORD error) {
    lastError_ = error;
    return false;
}

bool Win32Platform::Check(BOOL ok) { return ok ? true : Failed(GetLastError()); }

bool Win32Platform::ReadUserRegistryValue(const std::string& key, const std::string& name,
                                          std::size_t capacity, std::string& value) {
    value.clear();
    HKEY opened = nullptr;
    // Read access is all we need, and all a standard user may have on the game's key.
    LONG status = RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_QUERY_VALUE, &opened);
    if (status != ERROR_SUCCESS) return Failed(static_cast<DWORD>(status));
    ScopedRegistryKey owner(opened);
    // One byte more than we hand out, always zero, so data stored without its
    // NUL still ends inside the buffer.
    std::vector<char> data(capacity + 1, '\0');
    DWORD size = static_cast<DWORD>(capacity);
    status = RegQueryValueExA(opened, name.c_str(), nullptr, nullptr,
                              reinterpret_cast<BYTE*>(data.data()), &size);
    if (status != ERROR_SUCCESS) return Failed(static_cast<DWORD>(status));
    std::string text(data.data());
    // Stored without a NUL and filling it all: too long, as Windows answers a
    // value longer than the buffer.
    if (text.size() + 1 > capacity) return Failed(ERROR_MORE_DATA);
    value = text;
    return true;
}

bool Win32Platform::GetLongPath(const std::string& path, std::size_t capacity,
                                std::string& longPath) {
    longPath.clear();
    std::vector<char> buffer(capacity, '\0');
    DWORD length = GetLongPathNameA(path.c_str(), buffer.data(), static_cast<DWORD>(capacity));
    if (length == 0) return Failed(GetLastError());
    // The value is the size it would need.
    if (length >= capacity) return Failed(ERROR_FILENAME_EXCED_RANGE);
    longPath.assign(buffer.data(), length);
    return true;
}

bool Win32Platform::SetCurrentDir(const std::string& dir) {
    // The C runtime's change also records a drive's current directory in the environment.
    return Check(_chdir(dir.c_str()) == 0);
}

std::vector<std::string> Win32Platform::FindFiles(const std::string& pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    ScopedFind search(FindFirstFileA(pattern.c_str(), &found));
    if (!search.valid()) return names;
    do {
        names.push_back(found.cFileName);
    } while (FindNextFileA(search.get(), &found));
    return names;
}

FileRead Win32Platform::ReadWholeFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    // Shared with readers and writers, as the game and editors open it.
    ScopedFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        const DWORD error = GetLastError();
        Failed(error);
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return missing ? FileRead::kMissing : FileRead::kFailed;
    }
    std::vector<char> chunk(kFileChunk);
    for (;;) {
        DWORD read = 0;
        if (!Check(ReadFile(file.get(), chunk.data(), kFileChunk, &read, nullptr))) {
            return FileRead::kFailed;
        }
        if (read == 0) return FileRead::kDone;
        bytes.append(chunk.data(), read);
    }
}

bool Win32Platform::WriteWholeFile(const std::string& path, const std::string& bytes) {
    ScopedFile file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return Failed(GetLastError());
    for (std::size_t done = 0; done < bytes.size();) {
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, kFileChunk));
        DWORD written = 0;
        if (!Check(WriteFile(file.get(), bytes.data() + done, chunk, &written, nullptr))) {
            return false;
        }
        done += written;
    }
    // A full disk may show only when the data reaches it.
    return Check(FlushFileBuffers(file.get()));
}

bool Win32Platform::RandomBytes(unsigned char* into, std::size_t count) {
    if (count > MAXDWORD) return Failed(ERROR_INVALID_PARAMETER);  // more than one call can give
    return Check(RtlGenRandom(into, static_cast<ULONG>(count)));
}

std::unique_ptr<RandomAccessFile> Win32Platform::OpenRandomAccess(const std::string& path) {
    // A folder cannot be opened this way.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        Failed(GetLastError());
        return nullptr;
    }
    std::unique_ptr<RandomAccessFile> opened(new (std::nothrow) Win32RandomAccessFile(file));
    if (!opened) {
        CloseHandle(file);
        Failed(ERROR_NOT_ENOUGH_MEMORY);
    }
    return opened;
}

bool Win32Platform::FileExists(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32Platform::CopyFileOver(const std::string& from, const std::string& to) {
    return Check(CopyFileA(from.c_str(), to.c_str(), FALSE));
}

bool Win32Platform::MoveFileOver(const std::string& from, const std::string& to) {
    return Check(
        MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

bool Win32Platform::RemoveFile(const std::string& path) { return Check(DeleteFileA(path.c_str())); }

std::string Win32Platform::LastErrorText() { return SystemErrorText(lastError_); }

void Win32Platform::ShowMessage(const std::string& text) {
    MessageBoxA(owner_, text.c_str(), kMessageCaption, MB_OK | MB_ICONEXCLAMATION);
}

bool Win32Platform::GetAppDataDir(std::string& dir) {
    dir.clear();
    char path[MAX_PATH] = {};
    // The folder as it is now, redirected or not; not created when missing.
    const HRESULT found =
        SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path);
    if (FAILED(found)) return Failed(static_cast<DWORD>(found));
    dir = path;
    while (!dir.empty() && dir.back() == '\\') dir.pop_back();
    return dir.empty() ? Failed(ERROR_PATH_NOT_FOUND) : true;
}

bool Win32Platform::AskYesNo(const std::string& text) {
    // A box that cannot be shown returns 0, which is not Yes.
    return MessageBoxA(owner_, text.c_str(), kMessageCaption,
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

bool Win32Platform::FolderExists(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::unique_ptr<StartedProcess> Win32Platform::StartSuspended(const std::string& commandLine,
                                                              const std::string& workDir) {
    return StartSuspendedProcess(commandLine, workDir, [this](DWORD error) { Failed(error); });
}

bool Win32Platform::StillRunning(const ProcessIdentity& identity) {
    return ProcessStillRunning(identity);
}

}  // namespace brennock
