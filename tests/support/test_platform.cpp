/*
 * Implements the Platform interface for tests. HostPath turns each program path into a host path,
 * and real POSIX file calls act on it. Most operations first append a line to the public log and
 * then ask Failing whether an injected failure applies, looked up by operation and base name. On
 * failure, lastError_ holds the text that LastErrorText later reports. TestProcess keeps a
 * reference to its platform to log its own steps and run `runner`, so the platform must outlive
 * any process it starts. The destructor returns to the working directory recorded by the first
 * SetCurrentDir that got past injection.
 */
#include "support/test_platform.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <fnmatch.h>
#include <limits>
#include <memory>
#include <new>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace brennock::test {

namespace {

// A file read with pread: a read anywhere is one call, as through a handle.
class HostRandomAccessFile : public RandomAccessFile {
public:
    // Takes ownership of the descriptor, which the destructor closes.
    explicit HostRandomAccessFile(int fd) : fd_(fd) {}
    ~HostRandomAccessFile() override { close(fd_); }
    HostRandomAccessFile(const HostRandomAccessFile&) = delete;
    HostRandomAccessFile& operator=(const HostRandomAccessFile&) = delete;

    // Keeps calling pread until `count` bytes arrive, the file ends (a read of 0) or an error
    // occurs. It returns the bytes done, so a read across the end is short: 10 bytes asked at
    // offset 95 of a 100-byte file give 5.
    std::size_t ReadAt(std::uint64_t offset, unsigned char* into, std::size_t count) override {
        std::size_t done = 0;
        while (done < count) {
            std::uint64_t at = offset + done;
            // Stops when offset + done wraps around or exceeds what off_t can hold, before the
            // cast below could turn it negative.
            if (at < offset || at > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) {
                break;  // beyond any file's end
            }
            ssize_t got = pread(fd_, into + done, count - done, static_cast<off_t>(at));
            // An interrupted call is simply retried.
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            done += static_cast<std::size_t>(got);
        }
        return done;
    }

    std::uint64_t Size() override {
        struct stat info;
        // A failed fstat reports a size of 0.
        return fstat(fd_, &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
    }

private:
    int fd_;
};

}  // namespace

// Splits at the last slash or backslash, so "C:\\srv\\Main\\server.cfg" gives "server.cfg", and a
// path ending in a separator gives "".
std::string BaseName(const std::string& path) {
    std::size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string TestPlatform::HostPath(const std::string& path) {
    std::string host = path;
    for (char& c : host) {
        if (c == '\\') c = '/';
    }
    return host;
}

TestPlatform::~TestPlatform() {
    if (!originalDir_.empty()) {
        // The result is ignored because a destructor has no way to report it.
        if (chdir(originalDir_.c_str()) != 0) {
            // nothing sensible to do in a destructor
        }
    }
}

void TestPlatform::Fail(const std::string& op, const std::string& fileName,
                        const std::string& error, int succeeding) {
    // A second call for the same operation and file name replaces the earlier entry.
    failures_[{op, fileName}] = Failure{error, succeeding};
}

bool TestPlatform::Failing(const std::string& op, const std::string& path) {
    // The key uses the path's base name, so an entry matches that file name in any folder.
    auto it = failures_.find({op, BaseName(path)});
    if (it == failures_.end()) return false;
    // Counts down the calls allowed to pass. With succeeding = 1, the first call passes, and that
    // call and every later one fail, since the entry is never removed.
    if (it->second.succeeding > 0) {
        --it->second.succeeding;
        return false;
    }
    lastError_ = it->second.error;
    return true;
}

bool TestPlatform::ReadUserRegistryValue(const std::string& key, const std::string& name,
                                         std::size_t capacity, std::string& value) {
    value.clear();
    auto it = registry.find({key, name});
    // The capacity counts a terminating NUL, as a Windows buffer does: a 5-character value needs a
    // capacity of 6. A missing or too-long value leaves `value` empty.
    if (it == registry.end() || it->second.size() + 1 > capacity) return false;
    value = it->second;
    return true;
}

bool TestPlatform::GetLongPath(const std::string& path, std::size_t capacity,
                               std::string& longPath) {
    auto it = longNames.find(path);
    // A path with no entry in longNames is its own long form. Either way the result must exist on
    // the host and fit the capacity, under the same NUL rule.
    std::string result = it != longNames.end() ? it->second : path;
    struct stat info;
    if (stat(HostPath(result).c_str(), &info) != 0 || result.size() + 1 > capacity) {
        longPath.clear();
        return false;
    }
    longPath = result;
    return true;
}

bool TestPlatform::SetCurrentDir(const std::string& dir) {
    // The call is logged before the failure check, so injected failures still show in the log.
    log.push_back("chdir " + dir);
    if (Failing("chdir", dir)) return false;
    // Only the first directory change that gets this far records the starting directory. That
    // happens even if the chdir below then fails.
    if (originalDir_.empty()) originalDir_ = fs::current_path().string();
    if (chdir(HostPath(dir).c_str()) != 0) {
        lastError_ = std::strerror(errno);
        return false;
    }
    return true;
}

std::vector<std::string> TestPlatform::FindFiles(const std::string& pattern) {
    std::string host = HostPath(pattern);
    std::size_t cut = host.find_last_of('/');
    // "Main\\*.cfg" becomes dir "Main/" and mask "*.cfg". A pattern without a separator searches
    // the current directory.
    std::string dir = cut == std::string::npos ? "." : host.substr(0, cut + 1);
    std::string mask = cut == std::string::npos ? host : host.substr(cut + 1);
    std::vector<std::string> names;
    DIR* folder = opendir(dir.c_str());
    // A folder that cannot be opened yields no names rather than an error.
    if (!folder) return names;
    while (dirent* entry = readdir(folder)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        // FNM_CASEFOLD matches without regard to case, as Windows does. Only bare names are
        // returned, in whatever order readdir gives them.
        if (fnmatch(mask.c_str(), name.c_str(), FNM_CASEFOLD) == 0) names.push_back(name);
    }
    closedir(folder);
    return names;
}

FileRead TestPlatform::ReadWholeFile(const std::string& path, std::string& bytes) {
    log.push_back("read " + BaseName(path));
    bytes.clear();
    if (Failing("read", path)) return FileRead::kFailed;
    int fd = open(HostPath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only a missing file or a missing folder on the way counts as kMissing. Any other open
        // error, and any injected failure, gives kFailed.
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        lastError_ = std::strerror(errno);
        return missing ? FileRead::kMissing : FileRead::kFailed;
    }
    FileRead result = FileRead::kDone;
    struct stat info;
    // On POSIX, open succeeds for a directory, so it is rejected here to match Windows. `result`
    // is then no longer kDone, and the loop below does not run.
    if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        lastError_ = "Access is denied.";  // as Windows answers for a folder
        result = FileRead::kFailed;
    }
    char chunk[4096];
    while (result == FileRead::kDone) {
        ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        // A read error marks the result failed and breaks out below. Any chunks read before it
        // stay in `bytes`.
        if (got < 0) {
            lastError_ = std::strerror(errno);
            result = FileRead::kFailed;
        }
        if (got <= 0) break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    close(fd);
    return result;
}

bool TestPlatform::WriteWholeFile(const std::string& path, const std::string& bytes) {
    log.push_back("write " + BaseName(path));
    // An injected failure still opens and truncates the file and writes half of it. For example,
    // 10 bytes leave 5 behind, like a full disk.
    const bool failing = Failing("write", path);
    std::ofstream file(HostPath(path), std::ios::binary | std::ios::trunc);
    if (!file) {
        // When the failure was injected, its text from Failing is kept rather than replaced by
        // errno.
        if (!failing) lastError_ = std::strerror(errno);
        return false;
    }
    file.write(bytes.data(),
               static_cast<std::streamsize>(failing ? bytes.size() / 2 : bytes.size()));
    file.close();
    if (failing) return false;
    // The stream state is checked after close, so that an error while flushing also counts as a
    // failed write.
    if (!file) lastError_ = "The file could not be written.";
    return static_cast<bool>(file);
}

void TestPlatform::UseFixedRandomSource() {
    // Each draw starts again at 0, so byte i of every call is i regardless of earlier calls.
    randomSource = [](unsigned char* into, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) into[i] = static_cast<unsigned char>(i);
        return true;
    };
}

bool TestPlatform::RandomBytes(unsigned char* into, std::size_t count) {
    log.push_back("random " + std::to_string(count));
    // The installed source's answer passes through unchanged, including false. Without a source,
    // each random_device value is cut to its low 8 bits.
    if (randomSource) return randomSource(into, count);
    std::random_device device;
    for (std::size_t i = 0; i < count; ++i) into[i] = static_cast<unsigned char>(device());
    return true;
}

std::unique_ptr<RandomAccessFile> TestPlatform::OpenRandomAccess(const std::string& path) {
    log.push_back("open " + BaseName(path));
    if (Failing("open", path)) return nullptr;
    int fd = open(HostPath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        lastError_ = std::strerror(errno);
        return nullptr;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        lastError_ = "Access is denied.";
        close(fd);
        return nullptr;
    }
    // The new object owns the descriptor. If the nothrow allocation fails, nothing owns it, so it
    // is closed here.
    std::unique_ptr<RandomAccessFile> opened(new (std::nothrow) HostRandomAccessFile(fd));
    if (!opened) close(fd);
    return opened;
}

bool TestPlatform::FileExists(const std::string& path) {
    struct stat info;
    // Only regular files count. FolderExists below accepts only directories. Neither call is
    // logged or subject to injection.
    return stat(HostPath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool TestPlatform::CopyFileOver(const std::string& from, const std::string& to) {
    log.push_back("copy " + BaseName(from) + " " + BaseName(to));
    // Copy and move failures are keyed by the target's file name, not the source's.
    if (Failing("copy", to)) return false;
    std::error_code error;
    // The error_code overload reports failure instead of throwing. An existing target is replaced.
    fs::copy_file(HostPath(from), HostPath(to), fs::copy_options::overwrite_existing, error);
    if (error) lastError_ = error.message();
    return !error;
}

bool TestPlatform::MoveFileOver(const std::string& from, const std::string& to) {
    log.push_back("move " + BaseName(from) + " " + BaseName(to));
    if (Failing("move", to)) return false;
    // On POSIX, rename replaces an existing target.
    if (std::rename(HostPath(from).c_str(), HostPath(to).c_str()) != 0) {
        lastError_ = std::strerror(errno);
        return false;
    }
    return true;
}

bool TestPlatform::RemoveFile(const std::string& path) {
    log.push_back("remove " + BaseName(path));
    if (Failing("remove", path)) return false;
    if (std::remove(HostPath(path).c_str()) != 0) {
        lastError_ = std::strerror(errno);
        return false;
    }
    return true;
}

void TestPlatform::ShowMessage(const std::string& text) {
    log.push_back("message " + text);
    messages.push_back(text);
}

bool TestPlatform::GetAppDataDir(std::string& dir) {
    dir = appDataDir;
    return !dir.empty();
}

bool TestPlatform::AskYesNo(const std::string& text) {
    log.push_back("ask " + text);
    // The question is recorded even when no answers remain and it is answered No.
    questions.push_back(text);
    if (answers.empty()) return false;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
}

bool TestPlatform::FolderExists(const std::string& path) {
    struct stat info;
    return stat(HostPath(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A started process that exists only in the log.
class TestProcess : public StartedProcess {
public:
    // Every process shares the fixed identity kStartedProcess, which tests compare with entries in
    // runningProcesses.
    TestProcess(TestPlatform& platform, std::string commandLine, std::string workDir)
        : platform_(platform),
          commandLine_(std::move(commandLine)),
          workDir_(std::move(workDir)),
          identity_(TestPlatform::kStartedProcess) {}

    ProcessIdentity Identity() override { return identity_; }

    bool Resume() override {
        platform_.log.push_back("resume");
        // Failing takes the base name of the executable's path, so Fail("resume", "x.exe") matches
        // any folder.
        return !platform_.Failing("resume", ExecutableOf(commandLine_));
    }

    void WaitForEnd() override {
        platform_.log.push_back("wait");
        // The runner is called synchronously, so whatever it writes is in place before WaitForEnd
        // returns.
        if (platform_.runner) platform_.runner(commandLine_, workDir_);
    }

    bool End() override {
        platform_.log.push_back("end process");
        return true;
    }

    // The executable's path: the quoted first word of a command line.
    static std::string ExecutableOf(const std::string& commandLine) {
        if (commandLine.empty() || commandLine[0] != '"') return commandLine;
        // Takes the text between the opening quote and the next one. With no closing quote, find
        // returns npos, and substr takes the rest of the line after the opening quote. An unquoted
        // command line is returned whole.
        return commandLine.substr(1, commandLine.find('"', 1) - 1);
    }

private:
    TestPlatform& platform_;
    std::string commandLine_, workDir_;
    ProcessIdentity identity_;
};

std::unique_ptr<StartedProcess> TestPlatform::StartSuspended(const std::string& commandLine,
                                                             const std::string& workDir) {
    log.push_back("run " + commandLine);
    // The log line comes first, so a run refused by injection is still recorded.
    if (Failing("run", TestProcess::ExecutableOf(commandLine))) return nullptr;
    return std::make_unique<TestProcess>(*this, commandLine, workDir);
}

bool TestPlatform::StillRunning(const ProcessIdentity& identity) {
    for (const ProcessIdentity& running : runningProcesses) {
        // Both fields must match. The same id with another creation time is a different process
        // and is not running.
        if (running.id == identity.id && running.creationTime == identity.creationTime) {
            return true;
        }
    }
    return false;
}

void LoggingForm::Hide() {
    // The entry is appended before MemoryForm does its part, so it lands in the shared log in call
    // order with the platform's file steps.
    log_.push_back("hide");
    MemoryForm::Hide();
}

void LoggingForm::Show() {
    log_.push_back("show");
    MemoryForm::Show();
}

}  // namespace brennock::test
