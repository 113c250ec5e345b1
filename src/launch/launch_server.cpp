#include "launch/launch_server.h"

#include <string>
#include <vector>

#include "config/config_reference.h"
#include "config/config_writer.h"
#include "config/writable_values.h"
#include "form/form_capacities.h"
#include "form/launcher_form.h"
#include "form/setting_labels.h"
#include "install/game_files.h"
#include "install/install_paths.h"
#include "launch/command_line.h"
#include "launch/installation_folder.h"
#include "launch/message_text.h"
#include "launch/openmohaa_home.h"
#include "launch/player_config.h"
#include "launch/run_messages.h"
#include "launch/run_record.h"
#include "launch/server_cfg_changes.h"
#include "launch/server_run.h"
#include "launch/unfinished_run.h"
#include "platform/platform.h"

namespace brennock {

namespace {

// The labels, quoted, of the lists that have no selection. Only a number in server.cfg
// that a list does not offer leaves one so, and the server must not be
// started without a client count or a game type.
std::vector<std::string> UnchosenLists(LauncherForm& form) {
    std::vector<std::string> labels;
    for (int list : {IDC_MAX_CLIENTS, IDC_GAME_TYPE}) {
        if (form.ListSelected(list) < 0) labels.push_back(QuotedLabel(list));
    }
    return labels;
}

std::string UnchosenMessage(const std::vector<std::string>& labels) {
    if (labels.size() == 1) {
        return Paragraphs({"The server was not launched: " + labels[0] + " has no value.",
                           "server.cfg sets a number that the list does not offer. Choose a "
                           "value in the list, then launch again."});
    }
    return Paragraphs(
        {"The server was not launched: " + labels[0] + " and " + labels[1] + " have no value.",
         "server.cfg sets numbers that the lists do not offer. Choose a value in "
         "each list, then launch again."});
}

std::string PathsTooLongMessage(const InstallPaths& paths) {
    return Paragraphs(
        {"The server was not launched: the installation directory's path is too long.",
         paths.installDir,
         "The paths of the game's files in it would be longer than Windows allows (" +
             std::to_string(LongestText(kMaxPath)) +
             " characters). Install the game in a folder with a shorter path."});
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
                       error,
                       "Its copy from before the launch is in\n" + files.playerBackup +
                           "\nBrennock tries again at its next start or launch."});
}

}  // namespace

void LaunchServer(LauncherForm& form, Platform& platform, const InstallPaths& paths,
                  ConfigReference& reference) {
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
    if (RefuseOverriddenOpenMohaaLaunch(form, platform, paths)) return;
    const GameFiles files = GameFilesIn(paths);
    // An earlier run of this installation comes first: while it is on record,
    // the backup holds the player's own configuration.
    if (!ClearEarlierRun(platform, paths)) return;
    if (!InstallationFolderFound(platform, paths)) return;
    if (!ConfirmOverwrite(form, platform, paths, reference)) return;

    form.Hide();

    // On record before anything changes, so that a launcher started after
    // this one was ended puts the player configuration back.
    std::string recordError;
    if (!WriteRunRecord(platform, paths, nullptr, recordError)) {
        form.Show();
        platform.ShowMessage(RecordNotWrittenMessage(RunRecordPath(paths), recordError));
        return;
    }

    // Until the server starts, a failure takes the record back: no run is under way.
    auto stopBeforeTheStart = [&](const std::string& message) {
        RemoveRunRecord(platform, paths);
        form.Show();
        platform.ShowMessage(message);
    };

    const bool backedUp = BackupPlayerConfig(platform, paths);
    if (!backedUp) {
        const std::string error = platform.LastErrorText();
        // Without a player configuration there is nothing to protect. With one,
        // the game would overwrite it unprotected and the restore would put an
        // older backup in its place.
        if (platform.FileExists(files.playerConfig)) {
            stopBeforeTheStart(BackupFailedMessage(files, error));
            return;
        }
    }

    ConfigWriteFailure writeFailure;
    if (!WriteNewConfig(form, platform, paths, &writeFailure)) {
        stopBeforeTheStart(WriteFailedMessage(writeFailure));
        return;
    }

    // One step, so that server.cfg is never missing or partial. On failure the
    // game has not run: the player configuration needs no restore.
    if (!platform.MoveFileOver(files.tempConfig, files.serverConfig)) {
        stopBeforeTheStart(ReplaceFailedMessage(files, platform.LastErrorText()));
        return;
    }
    reference = WrittenConfigReference(form, paths);

    // Built after the writer, which fills an empty default map from the rotation.
    const ServerRun run =
        RunRecordedServer(platform, paths, BuildCommandLine(form, paths), paths.installDir);

    form.Show();
    // Also when this launch made no backup: an existing older one comes back.
    const bool restored = RestorePlayerConfig(platform, paths);
    const std::string restoreError = restored ? std::string() : platform.LastErrorText();
    CloseRunRecord(platform, paths, restored);

    if (run.outcome == ServerRunOutcome::kNotStarted) {
        platform.ShowMessage(RunFailedMessage(executable, run.error));
    }
    if (run.outcome == ServerRunOutcome::kNotRecorded) {
        platform.ShowMessage(ServerNotRecordedMessage(RunRecordPath(paths), run.error));
    }
    // Only a backup made now holds the configuration the server may have overwritten.
    if (!restored && backedUp) platform.ShowMessage(RestoreFailedMessage(files, restoreError));
}

}  // namespace brennock
