/*
 * Decides whether a launch may replace the Main folder's server.cfg. ConfirmOverwrite reads the
 * file. When the reference names the same installation folder, it compares the file's managed
 * settings with the reference's. When the folder differs, it only checks whether the file sets
 * any. It asks the user only when the dialog's values would overwrite something. On No the form is
 * refilled from the file and the reference becomes that file, so later launches compare against
 * it. Folders count as the same through their long path form and ASCII case folding.
 */
#include "launch/server_cfg_changes.h"

#include <string>
#include <vector>

#include "config/config_keys.h"
#include "config/config_reader.h"
#include "config/config_reference.h"
#include "form/launcher_form.h"
#include "form/setting_labels.h"
#include "install/game_files.h"
#include "install/install_paths.h"
#include "platform/ascii_case.h"
#include "platform/platform.h"

namespace brennock {

namespace {

// Every trailing slash or backslash goes: "C:\Games\\" becomes "C:\Games". A text of separators
// only becomes empty.
std::string WithoutTrailingSeparators(const std::string& folder) {
    const std::size_t end = folder.find_last_not_of("\\/");
    return end == std::string::npos ? std::string() : folder.substr(0, end + 1);
}

// A folder's long form, so that its short (8.3) spelling names it too; the
// text as it stands when the folder does not exist.
std::string LongFormOf(Platform& platform, const std::string& folder) {
    std::string longForm;
    return platform.GetLongPath(folder, kMaxPath, longForm) ? longForm : folder;
}

// Windows' spellings of one folder: short or long names, ASCII letters in
// either case, with or without a separator at the end.
bool SameFolder(Platform& platform, const std::string& a, const std::string& b) {
    const std::string left = WithoutTrailingSeparators(LongFormOf(platform, a));
    const std::string right = WithoutTrailingSeparators(LongFormOf(platform, b));
    // Letters are folded in ASCII only; any other character must match exactly.
    if (left.size() != right.size()) return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (FoldAscii(left[i]) != FoldAscii(right[i])) return false;
    }
    return true;
}

std::string QuotedLabels(const std::vector<const ConfigKey*>& keys) {
    std::string labels;
    for (const ConfigKey* key : keys) {
        if (!labels.empty()) labels += ", ";
        labels += QuotedLabel(key->control);
    }
    return labels;
}

// Both questions end with this, so Yes and No mean the same in each.
const char kLaunchOrReload[] =
    "Launch with the values shown in the dialog? They replace the settings in server.cfg.\n\n"
    "No: nothing is launched, and the dialog shows the settings of server.cfg instead.";

std::string ChangedQuestion(const std::string& serverConfig,
                            const std::vector<const ConfigKey*>& changed) {
    return "server.cfg was changed since Brennock last read or wrote it:\n" + serverConfig +
           "\n\nChanged there: " + QuotedLabels(changed) + ".\n\n" + kLaunchOrReload;
}

std::string OtherFileQuestion(const std::string& serverConfig) {
    return "The settings shown in the dialog were not read from this server.cfg:\n" + serverConfig +
           "\n\nIt holds settings of its own.\n\n" + kLaunchOrReload;
}

bool SetsRotation(const ShownSettings& settings) {
    for (const auto& [key, shown] : settings) {
        if (key->kind == ConfigKeyKind::kMapList) return true;
    }
    return false;
}

// As start-up fills the form, whose rotation is empty then: the file's map
// list replaces the rotation rather than adding to it.
void FillFromFile(LauncherForm& form, const std::string& bytes, const ShownSettings& settings) {
    // Only a file that sets a map list clears the rotation; otherwise the dialog's rotation stays
    // as it is.
    if (SetsRotation(settings)) {
        std::vector<RotationItem> entries;
        // All items are collected before any is deleted, so RotationNext is never called with an
        // item already deleted.
        for (RotationItem item = form.RotationFirst(); item; item = form.RotationNext(item)) {
            entries.push_back(item);
        }
        for (RotationItem entry : entries) form.RotationDelete(entry);
    }
    ApplyConfig(form, bytes);
}

}  // namespace

bool ConfirmOverwrite(LauncherForm& form, Platform& platform, const InstallPaths& paths,
                      ConfigReference& reference) {
    const std::string serverConfig = GameFilesIn(paths).serverConfig;
    std::string bytes;
    // A missing file and one that fails to read both let the launch go on here.
    if (platform.ReadWholeFile(serverConfig, bytes) != FileRead::kDone) return true;
    const ShownSettings now = SettingsSetBy(bytes);

    std::string question;
    // The reference's folder decides which question applies: changed settings for this
    // installation, any settings at all for another.
    if (SameFolder(platform, reference.installDir, paths.installDir)) {
        const std::vector<const ConfigKey*> changed = ChangedSettings(reference.settings, now);
        if (changed.empty()) return true;
        question = ChangedQuestion(serverConfig, changed);
    } else {
        // A file setting no managed key holds nothing the dialog's values would replace.
        if (now.empty()) return true;
        question = OtherFileQuestion(serverConfig);
    }
    if (platform.AskYesNo(question)) return true;

    FillFromFile(form, bytes, now);
    // The reference now names this installation, so the next launch compares settings instead of
    // asking about another file.
    reference = ConfigReference{paths.installDir, now};
    return false;
}

}  // namespace brennock
