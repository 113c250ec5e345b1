#include <cerrno>
#include <cstdio>
#include <cstring>

#include "config/config_keys.h"
#include "config/config_lines.h"
#include "config/config_reader.h"
#include "config/server_config.h"
#include "form/launcher_form.h"
#include "install/install_paths.h"
#include "platform/platform.h"

namespace brennock {

namespace {

// Texts are read out of the form with this capacity (at most 254 characters);
// rotation entries with kRotationEntryCapacity.
constexpr std::size_t kFormTextCapacity = 255;

const char kTempFileName[] = "temp.cfg";
const char kServerFileName[] = "server.cfg";
const char kPathsTooLong[] =
    "The MoH:AA installation directory is too long: the paths of its files do not fit.";

enum class Source {
    kText,      // the control's text
    kGameType,  // the selected entry plus 1, 0 with no selection
    kCheck,     // 0 or 1
};

struct BlockLine {
    const char* opening;  // the key, its separator and any opening quote
    int control;
    Source source;
    const char* closing;
    int lineEnds;  // a second line end leaves an empty line after it
};

// The fixed block, in the order the game's script has always had it.
const BlockLine kBlock[] = {
    {"seta sv_hostname \"", IDC_HOST_NAME, Source::kText, "\"", 1},
    {"sets Admin \"", IDC_ADMIN_NAME, Source::kText, "\"", 1},
    {"seta g_motd \"", IDC_MOTD, Source::kText, "\"", 1},
    {"sets URL \"", IDC_URL, Source::kText, "\"", 1},
    {"sets Connection \"", IDC_CONNECTION, Source::kText, "\"", 2},
    {"seta rconpassword \"", IDC_RCON_PASSWORD, Source::kText, "\"", 2},
    {"seta sv_maxclients \"", IDC_MAX_CLIENTS, Source::kText, "\"", 1},
    {"set g_gametype ", IDC_GAME_TYPE, Source::kGameType, "", 1},
    {"seta sv_minping \"", IDC_MIN_PING, Source::kText, "\"", 1},
    {"seta sv_maxping \"", IDC_MAX_PING, Source::kText, "\"", 1},
    {"seta g_teamdamage \"", IDC_TEAM_DAMAGE, Source::kCheck, "\"", 1},
    {"seta sv_gamespy \"", IDC_GAMESPY, Source::kCheck, "\"", 1},
    {"seta sv_allowDownload \"", IDC_ALLOW_DOWNLOAD, Source::kCheck, "\"", 2},
    {"set g_inactiveSpectate \"", IDC_INACTIVE_SPECTATE, Source::kText, "\"", 1},
    {"set g_inactiveKick \"", IDC_INACTIVE_KICK, Source::kText, "\"", 1},
    {"seta timelimit \"", IDC_TIME_LIMIT, Source::kText, "\"", 1},
    {"seta fraglimit \"", IDC_FRAG_LIMIT, Source::kText, "\"", 2},
};

// A value as it may stand inside one line: written unescaped, but cut at a
// CR, LF or Ctrl-Z, which would otherwise end the line (or, at the next read,
// the whole file) in the middle of the setting.
std::string InLine(const std::string& value) {
    return value.substr(0, value.find_first_of("\r\n\x1A"));
}

std::string LineEnds(int count) {
    std::string ends;
    for (int i = 0; i < count; ++i) ends += kLineEnd;
    return ends;
}

std::string BlockValue(LauncherForm& form, const BlockLine& line) {
    switch (line.source) {
        case Source::kText:
            return InLine(form.GetText(line.control, kFormTextCapacity));
        case Source::kGameType:
            return std::to_string(form.ListSelected(line.control) + 1);
        case Source::kCheck:
            return std::to_string(form.CheckGet(line.control));
    }
    return std::string();
}

// The block with the map list and the map line. An empty default map takes the
// rotation's first entry, so the server starts on a map it plays.
std::string ComposeBlock(LauncherForm& form) {
    std::string block;
    for (const BlockLine& line : kBlock) {
        block += line.opening + BlockValue(form, line) + line.closing + LineEnds(line.lineEnds);
    }
    block += "seta sv_maplist \"";
    bool first = true;
    for (RotationItem item = form.RotationFirst(); item; item = form.RotationNext(item)) {
        std::string entry = form.RotationText(item, kRotationEntryCapacity);
        if (first) {
            first = false;
            if (form.GetText(IDC_DEFAULT_MAP, kFormTextCapacity).empty()) {
                form.SetText(IDC_DEFAULT_MAP, entry);
            }
        } else {
            block += ' ';
        }
        block += InLine(entry);
    }
    block += "\"" + LineEnds(1);
    block += "map " + InLine(form.GetText(IDC_DEFAULT_MAP, kFormTextCapacity)) + LineEnds(2);
    return block;
}

// temp.cfg being written. The first failure is kept with the system's text,
// taken at once; later writes are skipped.
class OutputFile {
public:
    explicit OutputFile(std::FILE* stream) : stream_(stream) {}
    ~OutputFile() {
        if (stream_) std::fclose(stream_);
    }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Write(const std::string& bytes) {
        if (failed_ || bytes.empty()) return;
        if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size()) Fail();
    }

    // Flushes and closes; false when anything written did not reach the file.
    bool Close() {
        if (!failed_ && std::fflush(stream_) != 0) Fail();
        int closed = std::fclose(stream_);
        stream_ = nullptr;
        if (closed != 0 && !failed_) Fail();
        return !failed_;
    }

    const std::string& ErrorText() const { return error_; }

private:
    void Fail() {
        error_ = std::strerror(errno);
        failed_ = true;
    }

    std::FILE* stream_;
    bool failed_ = false;
    std::string error_;
};

// The old file's unmanaged lines, each as read. Empty lines before the first
// kept text are left out and every run of empty lines becomes one, so the
// block's own empty lines do not pile up after it from launch to launch.
class KeptLines {
public:
    explicit KeptLines(OutputFile& out) : out_(out) {}

    void Add(const ConfigLine& line) {
        if (RecognisedKey(line.text)) return;
        if (line.text.empty()) {
            if (keptText_) blankPending_ = true;
            return;
        }
        if (blankPending_) out_.Write(kLineEnd);
        blankPending_ = false;
        keptText_ = true;
        out_.Write(line.text);
        if (line.ended) out_.Write(kLineEnd);
    }

    void Finish() {
        if (blankPending_) out_.Write(kLineEnd);
        blankPending_ = false;
    }

private:
    OutputFile& out_;
    bool keptText_ = false;
    bool blankPending_ = false;
};

}  // namespace

int WriteNewConfig(LauncherForm& form, Platform& platform, const InstallPaths& paths,
                   std::string* error) {
    auto failed = [error](const std::string& text) {
        if (error) *error = text;
        return 0;
    };
    if (!paths.usable) return failed(kPathsTooLong);

    const std::string tempPath = paths.mainFolder + kTempFileName;
    std::FILE* stream = platform.OpenStream(tempPath, "wb");
    if (!stream) return failed(platform.LastErrorText());
    OutputFile out(stream);
    out.Write(ComposeBlock(form));

    // A missing server.cfg simply adds nothing. One that is there but cannot be
    // read fails the write: replacing it would lose every line kept in it.
    bool oldUnreadable = false;
    std::string oldError;
    const std::string serverPath = paths.mainFolder + kServerFileName;
    if (std::FILE* old = platform.OpenStream(serverPath, "rb")) {
        ConfigLineReader reader(old);
        KeptLines kept(out);
        ConfigLine line;
        while (reader.Next(line)) kept.Add(line);
        kept.Finish();
        std::fclose(old);
        oldUnreadable = reader.Failed();
        oldError = reader.ErrorText();
    } else {
        oldError = platform.LastErrorText();
        oldUnreadable = platform.FileExists(serverPath);
    }

    bool written = out.Close();
    if (written && !oldUnreadable) return 1;
    platform.RemoveFile(tempPath);
    return failed(written ? "The old server.cfg could not be read: " + oldError : out.ErrorText());
}

}  // namespace brennock
