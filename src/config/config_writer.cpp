#include "config/config_writer.h"

#include <algorithm>

#include "config/config_commands.h"
#include "config/config_keys.h"
#include "config/config_lines.h"
#include "config/config_values.h"
#include "form/form_capacities.h"
#include "form/launcher_form.h"
#include "install/game_files.h"
#include "install/install_paths.h"
#include "platform/platform.h"

namespace brennock {

namespace {

const char kPathsTooLong[] =
    "the MoH:AA installation directory is too long: the paths of its files do not fit.";

// A value as it may stand inside one line: written unescaped, but cut at a
// CR, LF or Ctrl-Z, which would otherwise end the line (or, at the next read,
// the whole file) in the middle of the setting.
std::string InLine(const std::string& value) {
    return value.substr(0, value.find_first_of("\r\n\x1A"));
}

// The rotation's entries separated by single spaces.
std::string RotationValue(LauncherForm& form) {
    std::string value;
    const char* separator = "";
    for (RotationItem item = form.RotationFirst(); item; item = form.RotationNext(item)) {
        value += separator + InLine(form.RotationText(item, kMapNameCapacity));
        separator = " ";
    }
    return value;
}

std::string FormValue(LauncherForm& form, const ConfigKey& key) {
    switch (key.kind) {
        case ConfigKeyKind::kText:
            return InLine(form.GetText(key.control, kTextCapacity));
        case ConfigKeyKind::kListWritingItsText:
            return form.GetText(key.control, kTextCapacity);
        case ConfigKeyKind::kListWritingItsNumber:
            return std::to_string(form.ListSelected(key.control) + 1);
        case ConfigKeyKind::kSwitch:
            return std::to_string(form.CheckGet(key.control));
        case ConfigKeyKind::kMapList:
            return RotationValue(form);
    }
    return std::string();
}

bool OnlyBlanks(const std::string& text) { return std::all_of(text.begin(), text.end(), IsBlank); }

// What stays of an old line: the whole line, byte for byte, when none of its
// commands sets a managed setting. Otherwise its other commands, each as it
// stands, in their order, joined by ';' again; nothing when they hold only
// blanks.
std::string KeptPartOf(const std::string& line) {
    std::string kept;
    bool dropped = false;
    bool keptCommand = false;
    const char* separator = "";
    for (const std::string& command : SplitCommands(line)) {
        if (RecogniseLine(command).key) {
            dropped = true;
            continue;
        }
        kept += separator + command;
        separator = ";";
        keptCommand = keptCommand || !OnlyBlanks(command);
    }
    if (!dropped) return line;
    return keptCommand ? kept : std::string();
}

// The old file's lines without the commands the block sets (KeptPartOf).
// Empty lines before the first kept text are left out and every run of empty
// lines becomes one, so the block's own empty lines do not pile up after it
// from launch to launch.
std::string KeptLines(const std::string& old) {
    std::string kept;
    bool keptText = false;
    bool emptyPending = false;
    for (const ConfigLine& line : SplitConfigLines(old)) {
        if (line.text.empty()) {
            emptyPending = keptText;
            continue;
        }
        const std::string text = KeptPartOf(line.text);
        if (text.empty()) continue;
        if (emptyPending) kept += kLineEnd;
        emptyPending = false;
        keptText = true;
        kept += text;
        if (line.ended) kept += kLineEnd;
    }
    if (emptyPending) kept += kLineEnd;
    return kept;
}

}  // namespace

std::string BlockLine(LauncherForm& form, const ConfigKey& key) {
    const char* quote = key.quoted ? "\"" : "";
    std::string line;
    if (key.command[0] != '\0') line += std::string(key.command) + ' ';
    return line + key.name + ' ' + quote + FormValue(form, key) + quote;
}

void TakeDefaultMapFromRotation(LauncherForm& form) {
    const RotationItem first = form.RotationFirst();
    if (first && form.GetText(IDC_DEFAULT_MAP, kMapNameCapacity).empty()) {
        form.SetText(IDC_DEFAULT_MAP, form.RotationText(first, kMapNameCapacity));
    }
}

std::string ManagedBlock(LauncherForm& form) {
    std::string block;
    for (const ConfigKey& key : ConfigKeyTable) {
        block += BlockLine(form, key) + kLineEnd;
        if (key.emptyAfter) block += kLineEnd;
    }
    return block;
}

bool WriteNewConfig(LauncherForm& form, Platform& platform, const InstallPaths& paths,
                    ConfigWriteFailure* failure) {
    auto failed = [failure](const std::string& what, const std::string& systemText) {
        if (failure) *failure = ConfigWriteFailure{what, systemText};
        return false;
    };
    if (!paths.usable) return failed(kPathsTooLong, std::string());
    const GameFiles files = GameFilesIn(paths);

    // The one change to the form: the server starts on a map it plays. From
    // here on the form is only read.
    TakeDefaultMapFromRotation(form);
    std::string contents = ManagedBlock(form);
    std::string old;
    const FileRead read = platform.ReadWholeFile(files.serverConfig, old);
    if (read == FileRead::kFailed) {
        return failed(
            "server.cfg could not be read, and without it the settings Brennock does "
            "not manage would be lost:\n" +
                files.serverConfig,
            platform.LastErrorText());
    }
    if (read == FileRead::kDone) contents += KeptLines(old);

    if (!platform.WriteWholeFile(files.tempConfig, contents)) {
        const std::string error = platform.LastErrorText();
        platform.RemoveFile(files.tempConfig);
        return failed("the new settings could not be written to\n" + files.tempConfig, error);
    }
    return true;
}

}  // namespace brennock
