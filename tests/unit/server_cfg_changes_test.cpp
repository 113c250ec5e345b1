// server.cfg is never overwritten unasked: a launch compares the managed
// settings the file sets now with those the dialog was filled from (or the
// last launch wrote), asks when they differ or when the file belongs to
// another installation, and refuses a folder that is not an installation.
// Each case opens the dialog over a scratch installation as start-up does,
// changes the file on disk, and launches with scripted answers.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/startup.h"
#include "config/config_keys.h"
#include "config/config_reference.h"
#include "form/setting_labels.h"
#include "install/install_paths.h"
#include "launch/launch_server.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace brennock {
namespace {

// Managed settings written with seta, with set and as a bare map command, plus one unmanaged line,
// sv_fps, that a launch must keep.
const char kStartCfg[] =
    "seta sv_hostname \"Before edit\"\r\n"
    "seta sv_maxclients \"12\"\r\n"
    "set g_gametype 2\r\n"
    "seta g_teamdamage \"0\"\r\n"
    "seta sv_maplist \"dm/mohdm1 dm/mohdm2\"\r\n"
    "map dm/mohdm1\r\n"
    "seta sv_fps \"20\"\r\n";

// The shared tail of both questions a launch can ask; Yes launches and No reloads the dialog from
// the file.
const char kLaunchOrReload[] =
    "Launch with the values shown in the dialog? They replace the settings in server.cfg.\n\n"
    "No: nothing is launched, and the dialog shows the settings of server.cfg instead.";

// kStartCfg with its `from` replaced by `to`.
std::string Edited(const std::string& from, const std::string& to) {
    // Only the first occurrence is replaced, so Edited("map dm/mohdm1", "map dm/mohdm2") changes
    // the map line and leaves the rotation alone.
    std::string edited = kStartCfg;
    const std::size_t at = edited.find(from);
    // Reports the missing text when `from` is not in kStartCfg.
    EXPECT_NE(at, std::string::npos) << from;
    return edited.replace(at, from.size(), to);
}

// The main dialog over a scratch installation, opened as the program opens
// it: the folder registered (or not), every change of the directory field
// handled as the dialog handles it, start-up run.
struct OpenDialog {
    // `serverCfg` nullopt: the installation has no server.cfg.
    explicit OpenDialog(std::optional<std::string> serverCfg, bool registered = true) {
        // A player configuration exists, so a launch has something to back up and restore.
        game.WriteFile("Main/configs/unnamedsoldier.cfg", "bind w +forward\r\n");
        if (serverCfg) game.WriteFile("Main/server.cfg", *serverCfg);
        // When not registered, the directory field is empty after start-up.
        if (registered) platform.registry[{kGameRegistryKey, kGameRegistryValue}] = game.path();
        // Set before StartUp, so any change of the directory field from here on runs
        // InstallDirChanged with this dialog's paths.
        form.onInstallDirChanged = [this] { InstallDirChanged(form, paths); };
        StartUp(form, platform, paths, reference);
        // Cleared so that tests see only what happens after start-up.
        platform.log.clear();
    }

    void WriteServerCfg(const std::string& bytes) const {
        game.WriteFile("Main/server.cfg", bytes);
    }
    std::string ServerCfg() const { return game.ReadFile("Main/server.cfg"); }

    // Launch pressed; the questions are answered in turn (then No).
    void Launch(std::deque<bool> answers = {}) {
        platform.log.clear();
        // Questions are cleared too, so each launch's questions can be checked on their own.
        platform.questions.clear();
        // Answers are used up in the order questions come; once they run out, the answer is No.
        platform.answers = std::move(answers);
        LaunchServer(form, platform, paths, reference);
    }

    bool Ran() const {
        // Any step starting with "run " means the server was started.
        for (const std::string& step : platform.log) {
            if (step.rfind("run ", 0) == 0) return true;
        }
        return false;
    }

    // The log without reads, the folders written as <dir>.
    std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        for (std::string step : platform.log) {
            if (step.rfind("read ", 0) == 0) continue;
            // Every occurrence is replaced, since one step can name the folder twice.
            for (std::size_t at; (at = step.find(game.path())) != std::string::npos;) {
                step.replace(at, game.path().size(), "<dir>");
            }
            steps.push_back(step);
        }
        return steps;
    }

    test::TempDir game;
    test::TestPlatform platform;
    // The form logs into platform.log, so platform must stay declared above form.
    test::LoggingForm form{platform.log};
    InstallPaths paths;
    // Filled by StartUp and handed to each launch; it is what the file on disk is compared with.
    ConfigReference reference;
};

// A launch that asks nothing: the run record is written before the backup and again after the run
// starts, and the backup is restored before the record is removed.
const std::vector<std::string> kLaunchSteps = {
    "hide",
    "write brennock.run",
    "copy unnamedsoldier.cfg unnamedsoldier.bak",
    "write temp.cfg",
    "move temp.cfg server.cfg",
    "run \"<dir>\\MOHAA.exe\" +set dedicated 1 +set ui_console 1 +set gametype 1 "
    "+set sv_maxclients 12 +map dm/mohdm1 +exec server.cfg",
    "write brennock.run",
    "resume",
    "wait",
    "show",
    "copy unnamedsoldier.bak unnamedsoldier.cfg",
    "remove brennock.run",
};

TEST(ServerCfgChanges, AsksOnlyWhenAManagedSettingChangedAndNamesEach) {
    const struct {
        const char* what;
        // nullopt on either side means no server.cfg at that moment; named is the list of labels
        // the question must hold.
        std::optional<std::string> atStartUp, atLaunch;  // nullopt: no server.cfg
        const char* named;                               // nullptr: nothing is asked
    } cases[] = {
        {"no change", kStartCfg, kStartCfg, nullptr},
        {"the same values spelled otherwise", kStartCfg,
         "sv_hostname \"Before edit\"\r\nset sv_maxclients 12 // players\r\n"
         "seta g_gametype \"2\"\r\ng_teamdamage 0\r\nset sv_maplist \"dm/mohdm1 dm/mohdm2\"\r\n"
         "map dm/mohdm1   // first\r\n",
         nullptr},
        {"only lines Brennock does not manage", kStartCfg,
         Edited("seta sv_fps \"20\"", "seta sv_fps \"30\"\r\nseta g_allowjointime \"30\""),
         nullptr},
        {"a text", kStartCfg, Edited("Before edit", "After edit"), "\"Host name\""},
        {"a list", kStartCfg, Edited("\"12\"", "\"24\""), "\"Maximum clients allowed\""},
        {"the other list", kStartCfg, Edited("g_gametype 2", "g_gametype 3"), "\"Game type\""},
        {"a check box", kStartCfg, Edited("g_teamdamage \"0\"", "g_teamdamage \"1\""),
         "\"Team Damage\""},
        {"the rotation", kStartCfg, Edited("dm/mohdm1 dm/mohdm2", "dm/mohdm1 dm/mohdm3"),
         "\"Map rotation\""},
        {"the default map", kStartCfg, Edited("map dm/mohdm1", "map dm/mohdm2"), "\"Default map\""},
        {"a setting added", kStartCfg, std::string(kStartCfg) + "seta rconpassword \"new\"\r\n",
         "\"RCON password\""},
        {"a setting removed", kStartCfg, Edited("seta sv_hostname \"Before edit\"\r\n", ""),
         "\"Host name\""},
        {"a later line setting it again", kStartCfg,
         std::string(kStartCfg) + "sv_hostname \"Later line\"\r\n", "\"Host name\""},
        {"several, in the dialog's order", kStartCfg,
         Edited("\"12\"", "\"24\"") + "set g_teamdamage 1\r\nseta sv_hostname \"After\"\r\n",
         "\"Host name\", \"Maximum clients allowed\", \"Team Damage\""},
        {"server.cfg removed: nothing on disk to lose", kStartCfg, std::nullopt, nullptr},
        {"no server.cfg at start-up, one without managed settings at the launch", std::nullopt,
         "seta sv_fps \"20\"\r\n", nullptr},
        {"no server.cfg at start-up, one with managed settings at the launch", std::nullopt,
         "seta sv_fps \"20\"\r\nseta g_motd \"Hello\"\r\nset g_inactiveKick 90\r\n",
         "\"MOTD\", \"Inactive kick\""},
        {"no server.cfg either time", std::nullopt, std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Start-up reads atStartUp; the file is then replaced or removed behind the dialog's back.
        OpenDialog dialog(c.atStartUp);
        if (c.atLaunch) {
            dialog.WriteServerCfg(*c.atLaunch);
        } else {
            std::remove(dialog.game.Join("Main/server.cfg").c_str());
        }
        // Yes is the only scripted answer, so every case, asked or not, must end in a run.
        dialog.Launch({true});

        if (c.named) {
            ASSERT_EQ(dialog.platform.questions.size(), 1u);
            const std::string& question = dialog.platform.questions[0];
            // Labels are quoted, joined by ", " and given in the dialog's order, as the "several"
            // case shows.
            EXPECT_NE(question.find("\n\nChanged there: " + std::string(c.named) + ".\n\n"),
                      std::string::npos)
                << question;
        } else {
            EXPECT_EQ(dialog.platform.questions, std::vector<std::string>{});
        }
        EXPECT_TRUE(dialog.Ran());
        // Launched with the dialog's values; the file's own lines are kept.
        const std::string written = dialog.ServerCfg();
        // In the "a list" case the file had 24, yet the dialog's 12 is what gets written.
        EXPECT_EQ(written.find("seta sv_maxclients \"24\""), std::string::npos);
        if (c.atLaunch) {
            // The unmanaged sv_fps "30" survives exactly when the file at launch had it.
            EXPECT_EQ(written.find("sv_fps \"30\"") != std::string::npos,
                      c.atLaunch->find("sv_fps \"30\"") != std::string::npos);
        }
    }
}

TEST(ServerCfgChanges, YesLaunchesTheDialogsValuesAndTheNextLaunchAsksNothing) {
    OpenDialog dialog(kStartCfg);
    // The host name changes both in the dialog and in the file, but the question lists only what
    // changed in the file; the unmanaged g_allowjointime is not named.
    dialog.form.SetText(IDC_HOST_NAME, "Typed in the dialog");
    dialog.WriteServerCfg(Edited("Before edit", "After edit") +
                          "seta sv_maxclients \"24\"\r\nseta g_allowjointime \"30\"\r\n");
    dialog.Launch({true});

    std::vector<std::string> steps = {
        "ask server.cfg was changed since Brennock last read or wrote it:\n<dir>\\Main\\server.cfg"
        "\n\nChanged there: \"Host name\", \"Maximum clients allowed\".\n\n" +
        std::string(kLaunchOrReload)};
    // The question comes first, followed by the same steps as a launch that asks nothing.
    steps.insert(steps.end(), kLaunchSteps.begin(), kLaunchSteps.end());
    EXPECT_EQ(dialog.Steps(), steps);
    const std::string written = dialog.ServerCfg();
    // The written file starts with the dialog's host name, while the file's unmanaged line is
    // kept.
    EXPECT_EQ(written.rfind("seta sv_hostname \"Typed in the dialog\"\r\n", 0), 0u) << written;
    EXPECT_NE(written.find("seta sv_maxclients \"12\"\r\n"), std::string::npos);
    EXPECT_EQ(written.find("After edit"), std::string::npos);
    EXPECT_NE(written.find("seta g_allowjointime \"30\"\r\n"), std::string::npos);

    // The second launch compares with what the first one wrote, so it asks nothing and writes the
    // same bytes.
    dialog.Launch();
    EXPECT_EQ(dialog.Steps(), kLaunchSteps);
    EXPECT_EQ(dialog.ServerCfg(), written);
}

TEST(ServerCfgChanges, NoWritesNothingShowsTheFileAndTheNextLaunchStartsIt) {
    OpenDialog dialog(kStartCfg);
    dialog.form.SetText(IDC_HOST_NAME, "Typed in the dialog");
    dialog.form.RotationAppend("obj/obj_team1", 80);
    dialog.form.SetText(IDC_RCON_PASSWORD, "typed");
    const std::string edited = Edited("Before edit", "After edit") +
                               "seta sv_maxclients \"24\"\r\n"
                               "seta sv_maplist \"obj/obj_team2 obj/obj_team4\"\r\n";
    dialog.WriteServerCfg(edited);
    // No: nothing is hidden, backed up, written or run.
    dialog.Launch({false});

    // Reads aside, the question is the only step.
    ASSERT_EQ(dialog.Steps().size(), 1u);
    EXPECT_EQ(dialog.Steps()[0].rfind("ask server.cfg was changed", 0), 0u);
    EXPECT_EQ(dialog.ServerCfg(), edited);
    EXPECT_FALSE(dialog.game.Exists("Main/temp.cfg"));
    EXPECT_FALSE(dialog.game.Exists("Main/configs/unnamedsoldier.bak"));
    EXPECT_TRUE(dialog.form.IsVisible());
    // Every setting the file sets, the rotation replaced; what it does not set
    // keeps the dialog's value.
    EXPECT_EQ(dialog.form.GetText(IDC_HOST_NAME, 80), "After edit");
    EXPECT_EQ(dialog.form.GetText(IDC_MAX_CLIENTS, 80), "24");
    EXPECT_EQ(dialog.form.RotationTexts(),
              (std::vector<std::string>{"obj/obj_team2", "obj/obj_team4"}));
    // The default map comes from the file's own map line, which kStartCfg already had.
    EXPECT_EQ(dialog.form.GetText(IDC_DEFAULT_MAP, 80), "dm/mohdm1");
    EXPECT_EQ(dialog.form.GetText(IDC_RCON_PASSWORD, 80), "typed");

    // After No, the file shown is what the next launch compares with, so it asks nothing and
    // writes the values now in the dialog.
    dialog.Launch();
    EXPECT_EQ(dialog.platform.questions, std::vector<std::string>{});
    EXPECT_TRUE(dialog.Ran());
    const std::string written = dialog.ServerCfg();
    EXPECT_EQ(written.rfind("seta sv_hostname \"After edit\"\r\n", 0), 0u) << written;
    EXPECT_NE(written.find("seta sv_maxclients \"24\"\r\n"), std::string::npos);
    EXPECT_NE(written.find("seta sv_maplist \"obj/obj_team2 obj/obj_team4\"\r\n"),
              std::string::npos);
}

TEST(ServerCfgChanges, LaunchesInARowAskNothing) {
    const struct {
        const char* what;
        std::optional<std::string> atStartUp;
    } cases[] = {
        {"a file setting every managed setting", kStartCfg},
        {"a file setting fewer settings than the written block",
         "seta sv_hostname \"Few\"\r\nseta sv_maxclients \"12\"\r\nset g_gametype 2\r\n"
         "map dm/mohdm1\r\n"},
        {"no file: the defaults", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenDialog dialog(c.atStartUp);
        // Only changes in the file ask; a changed MOTD in the dialog between launches does not.
        for (int launch = 0; launch < 3; ++launch) {
            dialog.Launch();
            EXPECT_EQ(dialog.platform.questions, std::vector<std::string>{});
            EXPECT_TRUE(dialog.Ran());
            dialog.form.SetText(IDC_MOTD, "changed in the dialog " + std::to_string(launch));
        }
    }
}

TEST(ServerCfgChanges, AnotherFolderTypedAfterStartUp) {
    const std::string kTheirs =
        "seta sv_hostname \"Their server\"\r\nseta sv_maxclients \"24\"\r\nset g_gametype 3\r\n"
        "seta sv_maplist \"obj/obj_team1\"\r\nseta sv_fps \"20\"\r\n";
    const struct {
        const char* what;
        bool registered;                   // false: the field is empty at start-up
        std::optional<std::string> their;  // the typed folder's server.cfg
        std::string suffix;                // typed after the folder
        bool shortName;                    // the registered folder typed as its 8.3 name
        bool asked;
    } cases[] = {
        {"a folder whose server.cfg sets settings", true, kTheirs, "", false, true},
        {"nothing registered, the folder typed into the empty field", false, kTheirs, "", false,
         true},
        {"a folder without server.cfg", true, std::nullopt, "", false, false},
        {"a folder whose server.cfg sets nothing managed", false, "seta sv_fps \"20\"\r\n", "",
         false, false},
        {"the same folder, typed with a backslash at the end", true, std::nullopt, "\\", false,
         false},
        {"the same folder, typed as its short name", true, std::nullopt, "", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenDialog dialog(kStartCfg, c.registered);
        test::TempDir other;
        other.MakeDir("Main");
        if (c.their) other.WriteFile("Main/server.cfg", *c.their);
        // A trailing backslash or a short name still names the registered installation, so nothing
        // is asked.
        const bool same = !c.suffix.empty() || c.shortName;
        const test::TempDir& typed = same ? dialog.game : other;
        std::string text = typed.path() + c.suffix;
        if (c.shortName) {
            // A link stands for the short name on the host; Windows would
            // resolve MOHAA~1 to the folder itself.
            text = other.path() + "/MOHAA~1";
            std::filesystem::create_directory_symlink(dialog.game.path(), text);
            // longNames lets the test platform turn the link back into the installation's path.
            dialog.platform.longNames[text] = dialog.game.path();
        }
        dialog.form.SetText(IDC_INSTALL_DIR, text);

        // No is scripted; cases that ask nothing never use it and launch.
        dialog.Launch({false});
        if (!c.asked) {
            EXPECT_EQ(dialog.platform.questions, std::vector<std::string>{});
            EXPECT_TRUE(dialog.Ran());
            continue;
        }
        // A file from another installation gets a question of its own that names no settings.
        EXPECT_EQ(dialog.platform.questions,
                  std::vector<std::string>{
                      "The settings shown in the dialog were not read from this server.cfg:\n" +
                      typed.path() + "\\Main\\server.cfg\n\nIt holds settings of its own.\n\n" +
                      kLaunchOrReload});
        EXPECT_FALSE(dialog.Ran());
        EXPECT_EQ(other.ReadFile("Main/server.cfg"), kTheirs);
        EXPECT_FALSE(other.Exists("Main/temp.cfg"));
        // Answering No loaded the other folder's file: its host name, "Round Based" for game type
        // 3, and its one-map rotation.
        EXPECT_EQ(dialog.form.GetText(IDC_HOST_NAME, 80), "Their server");
        EXPECT_EQ(dialog.form.GetText(IDC_GAME_TYPE, 80), "Round Based");
        EXPECT_EQ(dialog.form.RotationTexts(), std::vector<std::string>{"obj/obj_team1"});

        // The file shown is now the one compared: the next launch starts it.
        dialog.Launch();
        EXPECT_EQ(dialog.platform.questions, std::vector<std::string>{});
        EXPECT_TRUE(dialog.Ran());
        const std::string written = other.ReadFile("Main/server.cfg");
        EXPECT_EQ(written.rfind("seta sv_hostname \"Their server\"\r\n", 0), 0u) << written;
        EXPECT_NE(written.find("seta sv_maxclients \"24\"\r\n"), std::string::npos);
        EXPECT_NE(written.find("seta sv_fps \"20\"\r\n"), std::string::npos);
    }
}

TEST(ServerCfgChanges, AFolderWithoutMainIsRefusedAfterTheEarlierRefusals) {
    const std::string kNotInstallation =
        "The server was not launched: this folder is not a MoH:AA installation:\n<dir>\\Games"
        "\n\nIt has no Main folder. A MoH:AA installation is the folder that holds the game's "
        "Main folder. Correct \"MoH:AA installation directory\", then launch again.";
    const struct {
        const char* what;
        // "<dir>" is five characters, which the replace at 1030 swaps for the installation's path.
        std::string typed;  // <dir> stands for the installation
        bool made;          // the typed folder exists
        bool listUnchosen;
        std::string message;
    } cases[] = {
        {"a folder without Main", "<dir>\\Games", true, false, kNotInstallation},
        {"a folder that does not exist", "<dir>\\Games", false, false, kNotInstallation},
        {"an empty field", "", false, false,
         "The server was not launched: \"MoH:AA installation directory\" is empty.\n\nType or "
         "paste the folder of the game there: the folder that holds its Main folder. Then "
         "launch again."},
        {"a list without a selection comes first", "<dir>\\Games", false, true,
         "The server was not launched: \"Game type\" has no value.\n\nserver.cfg sets a number "
         "that the list does not offer. Choose a value in the list, then launch again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenDialog dialog(kStartCfg);
        if (c.made) dialog.game.MakeDir("Games");
        std::string typed = c.typed;
        if (!typed.empty()) typed.replace(0, 5, dialog.game.path());
        dialog.form.SetText(IDC_INSTALL_DIR, typed);
        // A list with no selection is refused before any check of the folder, even though the
        // folder in this case does not exist.
        if (c.listUnchosen) dialog.form.ListSelect(IDC_GAME_TYPE, -1);
        dialog.Launch({true});
        // A refusal shows one message and does nothing else; the Yes answer is never used.
        EXPECT_EQ(dialog.Steps(), std::vector<std::string>{"message " + c.message});
        EXPECT_EQ(dialog.ServerCfg(), kStartCfg);
    }
}

TEST(SettingLabels, EveryManagedSettingIsNamedAsInTheDialog) {
    for (const ConfigKey& key : ConfigKeyTable) {
        // Each managed setting's control needs a label, or the questions above would name it as an
        // empty string.
        EXPECT_STRNE(SettingLabel(key.control), "") << key.name;
    }
}

}  // namespace
}  // namespace brennock
