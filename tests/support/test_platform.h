// The platform twin for native tests: real file operations on the host (a
// backslash in a path is taken as a separator), a registry in memory, a fake
// process starter, a log of every call and failures injected on demand.
#ifndef BRENNOCK_TESTS_TEST_PLATFORM_H
#define BRENNOCK_TESTS_TEST_PLATFORM_H

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "form/memory_form.h"
#include "platform/platform.h"

namespace brennock::test {

class TestPlatform : public Platform {
public:
    ~TestPlatform() override;

    bool ReadUserRegistryValue(const std::string& key, const std::string& name,
                               std::size_t capacity, std::string& value) override;
    bool GetLongPath(const std::string& path, std::size_t capacity, std::string& longPath) override;
    bool SetCurrentDir(const std::string& dir) override;
    std::vector<std::string> FindFiles(const std::string& pattern) override;
    FileRead ReadWholeFile(const std::string& path, std::string& bytes) override;
    // A failing write leaves the first half of the bytes behind, as a full disk does.
    bool WriteWholeFile(const std::string& path, const std::string& bytes) override;
    // From `randomSource` when set, else from the host's random device.
    bool RandomBytes(unsigned char* into, std::size_t count) override;
    // Logged as "open NAME" and failed by "open"; a folder cannot be opened,
    // as under Windows.
    std::unique_ptr<RandomAccessFile> OpenRandomAccess(const std::string& path) override;
    bool FileExists(const std::string& path) override;
    bool CopyFileOver(const std::string& from, const std::string& to) override;
    bool MoveFileOver(const std::string& from, const std::string& to) override;
    bool RemoveFile(const std::string& path) override;
    std::string LastErrorText() override { return lastError_; }
    void ShowMessage(const std::string& text) override;
    // Logged as "ask <text>"; answered from `answers`, No once they run out.
    bool AskYesNo(const std::string& text) override;
    bool FolderExists(const std::string& path) override;

    // Reports `appDataDir`; false when it is empty.
    bool GetAppDataDir(std::string& dir) override;

    // Logged as "run <command line>" and failed by "run"; the process it gives
    // logs "resume" (failed by "resume"), "wait" and "end process", and runs
    // `runner` while it is waited for.
    std::unique_ptr<StartedProcess> StartSuspended(const std::string& commandLine,
                                                   const std::string& workDir) override;
    // True for an entry of `runningProcesses` with the same id and creation time.
    bool StillRunning(const ProcessIdentity& identity) override;

    // --- set-up ---
    // HKEY_CURRENT_USER\key, value name -> string data.
    std::map<std::pair<std::string, std::string>, std::string> registry;
    // Short (8.3) forms and the long forms GetLongPath turns them into.
    std::map<std::string, std::string> longNames;
    // Makes an operation fail for every path whose file name is `fileName`,
    // once the first `succeeding` such calls have passed: op is "read", "write",
    // "open" (an archive), "copy" (by its target), "move" (by its target),
    // "remove", "run" and "resume" (by the executable's file name), "chdir".
    // `error` is the system text.
    void Fail(const std::string& op, const std::string& fileName,
              const std::string& error = "Access is denied.", int succeeding = 0);
    // The random source; by default the host's random device.
    std::function<bool(unsigned char* into, std::size_t count)> randomSource;
    // A fixed source: byte i of every draw is i, so a new RCON password is
    // kFixedRandomPassword.
    void UseFixedRandomSource();
    static constexpr const char* kFixedRandomPassword = "ABCDEFGHIJKL";
    // The application-data folder Windows reports; empty: it reports none.
    std::string appDataDir;
    // The user's answers to AskYesNo, the first first (true: Yes).
    std::deque<bool> answers;

    // What the started server does while it runs; by default nothing.
    std::function<void(const std::string& commandLine, const std::string& workDir)> runner;
    // The identity of every process StartSuspended starts.
    static constexpr ProcessIdentity kStartedProcess{4242, 133000000000000000};
    // The processes that run, as StillRunning sees them. An entry with a
    // recorded id but another creation time is a later process reusing the id.
    std::vector<ProcessIdentity> runningProcesses;

    // --- what happened ---
    // One line per call, file names without their folders, e.g.
    // "copy unnamedsoldier.cfg unnamedsoldier.bak", "write temp.cfg",
    // "move temp.cfg server.cfg", "run <command line>", "message <text>",
    // "ask <text>".
    std::vector<std::string> log;
    std::vector<std::string> messages;
    std::vector<std::string> questions;

    // The host path for a path as the program writes it.
    static std::string HostPath(const std::string& path);

private:
    friend class TestProcess;
    bool Failing(const std::string& op, const std::string& path);

    struct Failure {
        std::string error;
        int succeeding;  // calls still to pass before it fails
    };
    std::map<std::pair<std::string, std::string>, Failure> failures_;
    std::string lastError_;
    std::string originalDir_;
};

// A MemoryForm that also writes "hide" and "show" into a platform's log, so a
// test sees the order of the form's and the file system's steps together.
class LoggingForm : public MemoryForm {
public:
    explicit LoggingForm(std::vector<std::string>& log) : log_(log) {}
    void Hide() override;
    void Show() override;

private:
    std::vector<std::string>& log_;
};

// The last component of a path written with backslashes or slashes.
std::string BaseName(const std::string& path);

}  // namespace brennock::test

#endif
