// Platform over the ANSI Windows calls.
#ifndef BRENNOCK_WIN32_PLATFORM_H
#define BRENNOCK_WIN32_PLATFORM_H

#include <windows.h>

#include "platform/platform.h"

namespace brennock {

class Win32Platform : public Platform {
public:
    // Messages are shown over `owner` (may be null).
    explicit Win32Platform(HWND owner) : owner_(owner) {}

    bool ReadUserRegistryValue(const std::string& key, const std::string& name,
                               std::size_t capacity, std::string& value) override;
    bool GetLongPath(const std::string& path, std::size_t capacity, std::string& longPath) override;
    bool SetCurrentDir(const std::string& dir) override;
    std::vector<std::string> FindFiles(const std::string& pattern) override;
    FileRead ReadWholeFile(const std::string& path, std::string& bytes) override;
    bool WriteWholeFile(const std::string& path, const std::string& bytes) override;
    bool RandomBytes(unsigned char* into, std::size_t count) override;
    std::unique_ptr<RandomAccessFile> OpenRandomAccess(const std::string& path) override;
    bool FileExists(const std::string& path) override;
    bool CopyFileOver(const std::string& from, const std::string& to) override;
    bool MoveFileOver(const std::string& from, const std::string& to) override;
    bool RemoveFile(const std::string& path) override;
    std::string LastErrorText() override;
    void ShowMessage(const std::string& text) override;
    // A question box; No is the default button, so a stray Enter changes nothing.
    bool AskYesNo(const std::string& text) override;
    bool FolderExists(const std::string& path) override;

    bool GetAppDataDir(std::string& dir) override;

    std::unique_ptr<StartedProcess> StartSuspended(const std::string& commandLine,
                                                   const std::string& workDir) override;
    bool StillRunning(const ProcessIdentity& identity) override;

private:
    // Every failure is recorded here, so LastErrorText() never tells an older
    // one: keeps `error` as the last error and returns false.
    bool Failed(DWORD error);
    // Failed(GetLastError()) when `ok` is false; returns `ok`.
    bool Check(BOOL ok);

    HWND owner_;
    DWORD lastError_ = ERROR_SUCCESS;
};

// The system's message text for an error code, without the trailing line end.
std::string SystemErrorText(DWORD error);

}  // namespace brennock

#endif
