// Everything the program asks of the operating system, behind one narrow
// interface: Win32Platform realises it over the ANSI Windows calls, the tests
// over a temporary folder with a recording, fault-injecting twin.
#ifndef BRENNOCK_PLATFORM_H
#define BRENNOCK_PLATFORM_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace brennock {

// Windows' ANSI path limit, the terminating NUL included.
constexpr std::size_t kMaxPath = 260;

// A file opened for reading only, read at any offset; closed when destroyed.
// Reads that go on where the last one ended cost no move of the file pointer.
class RandomAccessFile {
public:
    virtual ~RandomAccessFile() = default;

    // Reads up to `count` bytes starting `offset` bytes into the file and
    // returns how many it read: fewer than `count` only at the end of the file
    // (an offset beyond the end reads nothing) or when the read failed.
    virtual std::size_t ReadAt(std::uint64_t offset, unsigned char* into, std::size_t count) = 0;

    // The file's size in bytes; 0 when it cannot be told.
    virtual std::uint64_t Size() = 0;
};

// Names a process so that it can be told apart from a later one that is given
// the same id: the id with the moment the process was created.
struct ProcessIdentity {
    std::uint32_t id = 0;
    std::uint64_t creationTime = 0;  // in the system's 100-nanosecond ticks
};

// A process started by StartSuspended, held until this object is destroyed;
// destroying it lets go of the process, which runs on.
class StartedProcess {
public:
    virtual ~StartedProcess() = default;

    // Who the process is; still true once it has ended.
    virtual ProcessIdentity Identity() = 0;
    // Lets the process run. False when it could not: it is still suspended.
    virtual bool Resume() = 0;
    // Waits for the process to end, meanwhile answering the messages sent to
    // this thread's windows and handing on those posted to them.
    virtual void WaitForEnd() = 0;
    // Ends the process at once. Meant for one that was never resumed, so it
    // has done nothing yet. False when it could not.
    virtual bool End() = 0;
};

enum class FileRead {
    kDone,     // the whole file was read
    kMissing,  // there is no such file
    kFailed,   // it is there but could not be opened or read
};

class Platform {
public:
    virtual ~Platform() = default;

    // Reads a string value of a key under HKEY_CURRENT_USER, opening the key for
    // reading only. False when the key or value is missing or the value, with
    // its NUL, does not fit `capacity` bytes; `value` is then empty.
    virtual bool ReadUserRegistryValue(const std::string& key, const std::string& name,
                                       std::size_t capacity, std::string& value) = 0;

    // The long form of an existing path. False when the path does not exist or
    // its long form does not fit `capacity` (NUL included).
    virtual bool GetLongPath(const std::string& path, std::size_t capacity,
                             std::string& longPath) = 0;

    // Makes `dir` the process's current directory.
    virtual bool SetCurrentDir(const std::string& dir) = 0;

    // Bare names of the files matching a wildcard pattern such as
    // "C:\\Games\\MOHAA\\Main\\*.pk3", in the order the file system returns them.
    virtual std::vector<std::string> FindFiles(const std::string& pattern) = 0;

    // Reads the whole of an existing file into `bytes`. kMissing when nothing
    // is at `path`; kFailed when it is there but cannot be opened or read:
    // `bytes` then holds what was read before the failure.
    virtual FileRead ReadWholeFile(const std::string& path, std::string& bytes) = 0;

    // Creates `path`, or empties it, and writes `bytes` into it. False when any
    // of it failed; a partial file may be left.
    virtual bool WriteWholeFile(const std::string& path, const std::string& bytes) = 0;

    // Fills `into` with `count` bytes from the system's cryptographic random
    // source. False when the source cannot give them.
    virtual bool RandomBytes(unsigned char* into, std::size_t count) = 0;

    // Opens an existing file, not a folder, for reading, sharing it with
    // readers and writers. nullptr on failure.
    virtual std::unique_ptr<RandomAccessFile> OpenRandomAccess(const std::string& path) = 0;

    virtual bool FileExists(const std::string& path) = 0;
    // Copies `from` over `to`, overwriting it.
    virtual bool CopyFileOver(const std::string& from, const std::string& to) = 0;
    // Puts `from` in the place of `to` in one step; on failure `to` is as it was.
    virtual bool MoveFileOver(const std::string& from, const std::string& to) = 0;
    virtual bool RemoveFile(const std::string& path) = 0;

    // The system's text for the error of the last call of this platform, or of
    // a process it started, that failed.
    virtual std::string LastErrorText() = 0;

    // Tells the user something they must act on.
    virtual void ShowMessage(const std::string& text) = 0;

    // The user's application-data folder as Windows reports it (CSIDL_APPDATA),
    // without a trailing backslash. False when Windows reports none; `dir` is
    // then empty. The folder itself may not exist.
    virtual bool GetAppDataDir(std::string& dir) = 0;
    // Asks the user a question they answer Yes or No; true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    // True when `path` names an existing folder (a trailing backslash is allowed).
    virtual bool FolderExists(const std::string& path) = 0;
    // Starts `commandLine` suspended, with its own console, in `workDir`: it
    // runs once resumed. nullptr when it could not be started.
    virtual std::unique_ptr<StartedProcess> StartSuspended(const std::string& commandLine,
                                                           const std::string& workDir) = 0;
    // True while the process `identity` names runs; false once it has ended,
    // also when its id now belongs to another process. True when it cannot tell.
    virtual bool StillRunning(const ProcessIdentity& identity) = 0;
};

}  // namespace brennock

#endif
