#include "launch/launch_server.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "config/config_writer.h"
#include "config/writable_values.h"
#include "form/launcher_form.h"
#include "install/game_files.h"
#include "install/install_paths.h"
#include "launch/command_line.h"
#include "launch/launch_files.h"
#include "launch/player_config.h"
#include "platform/platform.h"

namespace brennock {

namespace {

// Joins the non-empty parts with blank lines, so a missing error text leaves no gap.
std::string Paragraphs(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (!text.empty()) text += "\n\n";
        text += part;
    }
    return text;
}

// The labels of the lists that have no selection. Only a number in server.cfg
// that a list does not offer leaves one so, and the server must not be
// started without a client count or a game type.
std::vector<std::string> UnchosenLists(LauncherForm& form) {
    std::vector<std::string> labels;
    for (const auto& [list, label] : {std::pair{IDC_MAX_CLIENTS, "Maximum clients allowed"},
                                      std::pair{IDC_GAME_TYPE, "Game type"}}) {
        if (form.ListSelected(list) < 0) labels.push_back(label);
    }
    return labels;
}

std::string UnchosenMessage(const std::vector<std::string>& labels) {
    if (labels.size() == 1) {
        return Paragraphs({"The server was not launched: \"" + labels[0] + "\" has no value.",
                           "server.cfg sets a number that the list does not offer. Choose a "
                           "value in the list, then launch again."});
    }
    return Paragraphs({"The server was not launched: \"" + labels[0] + "\" and \"" + labels[1] +
                           "\" have no value.",
                       "server.cfg sets numbers that the lists do not offer. Choose a value in "
                       "each list, then launch again."});
}

std::string PathsTooLongMessage(const InstallPaths& paths) {
    return Paragraphs(
        {"The server was not launched: the installation directory's path is too long.",
         paths.installDir,
         "The paths of the game's files in it would be longer than Windows allows "
         "(259 characters). Install the game in a folder with a shorter path."});
}

std::string BackupFailedMessage(const GameFiles& files, const std::string& error) {
    return Paragraphs({"The server was not launched: the player configuration\n" +
                           files.playerConfig + "\ncould not be backed up to unnamedsoldier.bak.",
                       error,
                       "The game overwrites this file while the server runs, so the server is "
                       "not started without a backup."});
}

std::string WriteFailedMessage(const ConfigWriteFailure& failure) {
    return Paragraphs({"The server was not launched: " + failure.what, failure.systemText,
                       "server.cfg was left unchanged."});
}

std::string ReplaceFailedMessage(const GameFiles& files, const std::string& error) {
    return Paragraphs(
        {"The server was not launched: server.cfg could not be replaced by the new "
         "settings.\n" +
             files.serverConfig,
         error, "server.cfg was left unchanged; the new settings are in\n" + files.tempConfig});
}

std::string RunFailedMessage(const std::string& executable, const std::string& error) {
    return Paragraphs({"The server could not be started:\n" + executable, error,
                       "server.cfg already holds the new settings."});
}

std::string RestoreFailedMessage(const GameFiles& files, const std::string& error) {
    return Paragraphs({"The player configuration could not be restored:\n" + files.playerConfig,
                       error, "Its copy from before the launch is in\n" + files.playerBackup});
}

}  // namespace

void LaunchServer(LauncherForm& form, Platform& platform, const InstallPaths& paths) {
    const std::vector<std::string> unchosen = UnchosenLists(form);
    if (!unchosen.empty()) {
        platform.ShowMessage(UnchosenMessage(unchosen));
        return;
    }
    const std::vector<std::string> unwritable = UnwritableValues(form);
    if (!unwritable.empty()) {
        platform.ShowMessage(UnwritableValuesMessage(unwritable));
        return;
    }
    const std::string executable = ChosenExecutable(form, paths);
    // Refused before anything changes, rather than handing Windows a path it
    // would reject halfway through the launch.
    if (!LaunchPathsFit(paths, executable)) {
        platform.ShowMessage(PathsTooLongMessage(paths));
        return;
    }
    const GameFiles files = GameFilesIn(paths);

    form.Hide();

    const bool backedUp = BackupPlayerConfig(platform, paths);
    if (!backedUp) {
        const std::string error = platform.LastErrorText();
        // Without a player configuration there is nothing to protect. With one,
        // the game would overwrite it unprotected and the restore would put an
        // older backup in its place.
        if (platform.FileExists(files.playerConfig)) {
            form.Show();
            platform.ShowMessage(BackupFailedMessage(files, error));
            return;
        }
    }

    ConfigWriteFailure writeFailure;
    if (!WriteNewConfig(form, platform, paths, &writeFailure)) {
        form.Show();
        platform.ShowMessage(WriteFailedMessage(writeFailure));
        return;
    }

    // One step, so that server.cfg is never missing or partial. On failure the
    // game has not run: the player configuration needs no restore.
    if (!platform.MoveFileOver(files.tempConfig, files.serverConfig)) {
        const std::string error = platform.LastErrorText();
        form.Show();
        platform.ShowMessage(ReplaceFailedMessage(files, error));
        return;
    }

    // Built after the writer, which fills an empty default map from the rotation.
    const bool ran = platform.RunAndWait(BuildCommandLine(form, paths), paths.installDir);
    const std::string runError = ran ? std::string() : platform.LastErrorText();

    form.Show();
    // Also when this launch made no backup: an existing older one comes back.
    const bool restored = RestorePlayerConfig(platform, paths);
    const std::string restoreError = restored ? std::string() : platform.LastErrorText();

    if (!ran) platform.ShowMessage(RunFailedMessage(executable, runError));
    // Only a backup made now holds the configuration the server may have overwritten.
    if (!restored && backedUp) platform.ShowMessage(RestoreFailedMessage(files, restoreError));
}

}  // namespace brennock
