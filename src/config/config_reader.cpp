/*
 * Fills the launcher form from server.cfg's bytes. The bytes are split into lines, each line into
 * commands, and each command is matched against the managed keys. Only the last command for each
 * key is kept, and it is then put into its control in a way that depends on the key's kind.
 * LoadServerConfig reads the file through the platform when the install paths are usable, falls
 * back to ApplyDefaults when nothing was read, and can hand back the bytes it used.
 */
#include "config/config_reader.h"

#include <map>
#include <string>
#include <vector>

#include "config/config_commands.h"
#include "config/config_defaults.h"
#include "config/config_keys.h"
#include "config/config_lines.h"
#include "config/config_values.h"
#include "form/launcher_form.h"
#include "install/game_files.h"
#include "install/install_paths.h"
#include "platform/platform.h"

namespace brennock {

namespace {

// Lists hold the numbers from 1 up; any other number leaves no selection.
int ListIndexOf(int number) { return number > 0 ? number - 1 : -1; }

// Every kind takes its value whole from the recognised value column.
void ApplySetting(LauncherForm& form, const RecognisedLine& setting, const std::string& line) {
    const ConfigKey& key = *setting.key;
    switch (key.kind) {
        case ConfigKeyKind::kText:
            form.SetText(key.control, ExtractValue(line, setting.valueColumn, kWholeValue));
            break;
        // Both list kinds read the value as a number, so "3" selects index 2, while a word such as
        // "Team Match" reads as 0 and leaves no selection.
        case ConfigKeyKind::kListWritingItsText:
        case ConfigKeyKind::kListWritingItsNumber:
            form.ListSelect(
                key.control,
                ListIndexOf(ReadNumber(ExtractValue(line, setting.valueColumn, kWholeValue))));
            break;
        case ConfigKeyKind::kSwitch:
            form.CheckSet(key.control,
                          ReadNumber(ExtractValue(line, setting.valueColumn, kWholeValue)));
            break;
        // The entries are appended to what the rotation already holds; nothing is cleared here.
        case ConfigKeyKind::kMapList:
            for (const std::string& entry :
                 SplitMapList(ExtractValue(line, setting.valueColumn, kWholeValue))) {
                form.RotationAppend(entry, kWholeValue);
            }
            break;
    }
}

}  // namespace

// Each managed setting's last command: the server runs the script from the
// top, command by command, so a later one overrides an earlier one, the map
// list included. A value ends where its command ends.
std::vector<const ConfigKey*> ApplyConfig(LauncherForm& form, const std::string& bytes) {
    // Assigning to this map overwrites an earlier entry for the same key, which is how the later
    // command wins.
    std::map<const ConfigKey*, std::pair<RecognisedLine, std::string>> last;
    for (const ConfigLine& line : SplitConfigLines(bytes)) {
        for (std::string& command : SplitCommands(line.text)) {
            const RecognisedLine setting = RecogniseLine(command);
            // The command is stored together with its RecognisedLine because valueColumn is a
            // position within that command, not within the whole line.
            if (setting.key) last[setting.key] = {setting, std::move(command)};
        }
    }
    std::vector<const ConfigKey*> set;
    for (const auto& [key, setting] : last) {
        ApplySetting(form, setting.first, setting.second);
        set.push_back(key);
    }
    return set;
}

bool LoadServerConfig(LauncherForm& form, Platform& platform, const InstallPaths& paths,
                      std::string* bytesRead) {
    std::string bytes;
    const FileRead read = paths.usable
                              ? platform.ReadWholeFile(GameFilesIn(paths).serverConfig, bytes)
                              : FileRead::kMissing;
    // A read that fails partway still fills the form from the bytes it got, although the function
    // then returns false. An empty file that reads fine applies nothing, so every control keeps
    // its value. Only a missing file, or a failed read that got no bytes at all, gets the
    // defaults.
    if (read == FileRead::kDone || !bytes.empty()) {
        ApplyConfig(form, bytes);
    } else {
        ApplyDefaults(form, platform);
    }
    // When the defaults were applied, the caller receives an empty string.
    if (bytesRead) *bytesRead = std::move(bytes);
    return read == FileRead::kDone;
}

}  // namespace brennock
