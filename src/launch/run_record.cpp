#include "launch/run_record.h"

#include <cstdint>
#include <limits>

#include "install/install_paths.h"

namespace brennock {

const char kRunRecordName[] = "brennock.run";

namespace {

const char kRecordTitle[] =
    "Brennock: a server run of this installation is under way. This file is removed once the "
    "server has ended and the player configuration is back.";
const char kProcessField[] = "process ";

// Reads the decimal number at `at` up to the next space or the end of `text`;
// false when there is none, when anything else stands there, or when it
// exceeds `limit`.
bool ReadDecimal(const std::string& text, std::size_t& at, std::uint64_t limit,
                 std::uint64_t& value) {
    const std::size_t start = at;
    value = 0;
    for (; at < text.size() && text[at] != ' '; ++at) {
        const char c = text[at];
        if (c < '0' || c > '9') return false;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (value > (limit - digit) / 10) return false;
        value = value * 10 + digit;
    }
    return at > start;
}

// The line "process <id> <creation time>", without its line end.
bool ParseProcessLine(const std::string& line, ProcessIdentity& server) {
    const std::string field = kProcessField;
    if (line.compare(0, field.size(), field) != 0) return false;
    std::size_t at = field.size();
    std::uint64_t id = 0, creationTime = 0;
    if (!ReadDecimal(line, at, std::numeric_limits<std::uint32_t>::max(), id)) return false;
    if (at >= line.size()) return false;
    ++at;  // the space between the two numbers
    if (!ReadDecimal(line, at, std::numeric_limits<std::uint64_t>::max(), creationTime)) {
        return false;
    }
    if (at != line.size()) return false;
    server.id = static_cast<std::uint32_t>(id);
    server.creationTime = creationTime;
    return true;
}

}  // namespace

std::string RunRecordPath(const InstallPaths& paths) { return paths.mainFolder + kRunRecordName; }

std::string FormatRunRecord(const ProcessIdentity* server) {
    std::string text = std::string(kRecordTitle) + "\r\n";
    if (server) {
        text += kProcessField + std::to_string(server->id) + " " +
                std::to_string(server->creationTime) + "\r\n";
    }
    return text;
}

bool ParseRunRecord(const std::string& text, ProcessIdentity& server) {
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (ParseProcessLine(line, server)) return true;
        start = end + 1;
    }
    return false;
}

bool WriteRunRecord(Platform& platform, const InstallPaths& paths, const ProcessIdentity* server,
                    std::string& error) {
    const std::string path = RunRecordPath(paths);
    if (platform.WriteWholeFile(path, FormatRunRecord(server))) return true;
    error = platform.LastErrorText();
    // A record cut short would count as an unfinished run at the next start.
    platform.RemoveFile(path);
    return false;
}

RecordedRun CheckRunRecord(Platform& platform, const InstallPaths& paths) {
    if (!paths.usable) return RecordedRun::kNone;
    const std::string path = RunRecordPath(paths);
    if (!platform.FileExists(path)) return RecordedRun::kNone;
    std::string text;
    switch (platform.ReadWholeFile(path, text)) {
        case FileRead::kDone:
            break;
        case FileRead::kMissing:
            return RecordedRun::kNone;
        case FileRead::kFailed:
            // Held open by a launcher writing it, say: its server may well run.
            return RecordedRun::kUnreadable;
    }
    ProcessIdentity server;
    if (!ParseRunRecord(text, server)) return RecordedRun::kEnded;
    return platform.StillRunning(server) ? RecordedRun::kRunning : RecordedRun::kEnded;
}

void RemoveRunRecord(Platform& platform, const InstallPaths& paths) {
    // Another launcher may have finished the same run a moment earlier.
    platform.RemoveFile(RunRecordPath(paths));
}

}  // namespace brennock
