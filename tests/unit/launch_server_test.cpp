// The whole launch over an installation in a temporary folder, with a stand-in
// server: the order of its steps, and for each failure what the user is told
// and what stays on disk.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "config/config_reference.h"
#include "config/config_values.h"
#include "form/choice_lists.h"
#include "install/install_paths.h"
#include "launch/launch_server.h"
#include "launch/run_record.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace brennock {
namespace {

// The server.cfg each test starts from. Its host name line is one the form manages and must be
// replaced. Its flood protection line is not managed and must be kept. Its map line gives way to
// the rotation's first entry.
const char kOldServerConfig[] =
    "seta sv_hostname \"Old Host\"\r\n"
    "seta sv_floodprotect \"1\"\r\n"
    "map DM/mohdm1\r\n";
// The unmanaged line, which HoldsNewSettings looks for in any new server.cfg.
const char kKeptLine[] = "seta sv_floodprotect \"1\"\r\n";
// The player configuration before the launch; after any run it must read as this again, put back
// from the backup.
const char kPlayerConfig[] = "// before the launch\r\nbind w +forward\r\n";
// An earlier backup, written by the cases that check whether a failed launch leaves it as it was.
const char kOlderBackup[] = "// an older backup\r\n";
// What the runner writes over the player configuration while the server runs, so a skipped restore
// shows up as this text.
const char kServerWrote[] = "// rewritten by the server\r\n";
// Contents returns this for a missing file, so a missing file never compares equal to an empty
// one.
const char kAbsent[] = "(no file)";

// What the stand-in server found while it ran.
struct SeenWhileRunning {
    // Set only when the platform's runner is called, so false means no server was started.
    bool ran = false;
    std::string workDir, serverConfig, playerBackup, record;
    // Starts true, so a case where the runner never ran cannot pass as one that saw temp.cfg gone.
    bool tempConfigExists = true;
    // Starts true for the same reason: only a run can note the form as hidden.
    bool formVisible = true;
};

// A game installation in a temporary folder: server.cfg with a line the
// launcher does not manage, a player configuration, the form as start-up
// leaves it with a few settings changed, and a stand-in server that notes
// what it finds and overwrites the player configuration, as the game does.
class Installation {
public:
    // `dirLength` 0 installs into the temporary folder itself; otherwise into
    // a subfolder whose full path has exactly that many characters.
    explicit Installation(std::size_t dirLength = 0) {
        // With dirLength 0 the installation is the temporary folder itself and prefix_ stays
        // empty.
        paths.installDir = temp.path();
        if (dirLength > 0) {
            // The subfolder's name takes up what the temporary path and its separator leave: a
            // 60-character temporary path and a dirLength of 227 give a 166-character name.
            const std::size_t nameLength = dirLength - temp.path().size() - 1;
            // If the temporary path and its separator were longer than dirLength, this unsigned
            // subtraction would wrap to a huge length, which this check reports.
            EXPECT_LT(nameLength, 256u) << "temporary folder too deep for this test";
            const std::string folder(nameLength, 'g');
            paths.installDir += "/" + folder;
            // MainFile paths are relative to the temporary folder, so they go through the
            // subfolder when there is one.
            prefix_ = folder + "\\";
        }
        // Derived before anything is written, so paths.usable and paths.mainFolder match the
        // directory the test uses.
        DerivePaths(paths);
        temp.WriteFile(MainFile("server.cfg"), kOldServerConfig);
        temp.WriteFile(MainFile("configs\\unnamedsoldier.cfg"), kPlayerConfig);
        // The form comes from that server.cfg, with the changes below.
        reference = ConfigReference{paths.installDir, SettingsSetBy(kOldServerConfig)};

        // The lists are filled before their entries are selected, as start-up does.
        FillMaxClients(form);
        FillGameTypes(form);
        FillExecutables(form);
        form.ListSelect(IDC_GAME_TYPE, 1);     // Team Match
        form.ListSelect(IDC_MAX_CLIENTS, 15);  // 16
        form.SetText(IDC_HOST_NAME, "Launch Test");
        // The launch takes the default map from the rotation's first entry, so obj/obj_team2 is
        // the map that kRunGame and HoldsNewSettings expect.
        form.RotationAppend("obj/obj_team2", 80);
        form.RotationAppend("DM/mohdm1", 80);

        // The platform calls this when it runs the server, after server.cfg has been replaced. It
        // notes what it finds at that moment, then overwrites the player configuration as the
        // running game does, so each test can see whether the restore undoes it.
        platform.runner = [this](const std::string&, const std::string& workDir) {
            seen.ran = true;
            seen.workDir = workDir;
            seen.serverConfig = Contents("server.cfg");
            seen.tempConfigExists = temp.Exists(MainFile("temp.cfg"));
            seen.playerBackup = Contents("configs\\unnamedsoldier.bak");
            // By now the record should name the started process; kRecordOfServer is what a full
            // launch expects here.
            seen.record = Contents(kRunRecordName);
            seen.formVisible = form.IsVisible();
            temp.WriteFile(MainFile("configs\\unnamedsoldier.cfg"), kServerWrote);
        };
    }

    // A file in the Main folder, relative to the temporary folder.
    std::string MainFile(const std::string& name) const { return prefix_ + "Main\\" + name; }
    // The result of std::remove is ignored: the callers only need the file gone, and a missing
    // file already is.
    void Remove(const std::string& name) const { std::remove(temp.Join(MainFile(name)).c_str()); }
    std::string Contents(const std::string& name) const {
        return temp.Exists(MainFile(name)) ? temp.ReadFile(MainFile(name)) : kAbsent;
    }

    // The platform's log with the writer's reading of the old server.cfg left
    // out, and with the folders written as <dir> and <main>.
    std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        for (std::string line : platform.log) {
            // The writer reads the old server.cfg on each launch. Leaving that step out keeps the
            // expected lists shorter, and a failing read then shows in them only through what
            // follows it.
            if (line.rfind("read server.cfg", 0) == 0) continue;
            // The Main folder is replaced before the installation directory because it begins with
            // it. The other order would turn every "<main>" path into "<dir>\Main\".
            for (const auto& [folder, mark] :
                 {std::pair{paths.mainFolder, "<main>"}, std::pair{paths.installDir, "<dir>"}}) {
                // Every occurrence is replaced. The emptiness check is needed because finding an
                // empty string always succeeds, which would loop forever.
                for (std::size_t at;
                     !folder.empty() && (at = line.find(folder)) != std::string::npos;) {
                    line.replace(at, folder.size(), mark);
                }
            }
            steps.push_back(line);
        }
        return steps;
    }

    test::TempDir temp;
    test::TestPlatform platform;
    // The form writes to the platform's log, so hiding and showing the dialog fall in order among
    // the file steps.
    test::LoggingForm form{platform.log};
    InstallPaths paths;
    // Holds the installation directory and the settings the old server.cfg sets, taken from the
    // same text that was written to disk.
    ConfigReference reference;
    SeenWhileRunning seen;

private:
    // Empty unless a subfolder is used; otherwise its name followed by a backslash.
    std::string prefix_;
};

// server.cfg as the writer makes it from the form: the form's settings, the
// old file's unmanaged line, and the default map taken from the rotation.
bool HoldsNewSettings(const std::string& config) {
    // The block of new settings comes first, so the file must begin with the host name line. The
    // old host name must be gone, the unmanaged line kept, and the map line taken from the
    // rotation.
    return config.rfind("seta sv_hostname \"Launch Test\"\r\n", 0) == 0 &&
           config.find("map obj/obj_team2\r\n") != std::string::npos &&
           config.find(kKeptLine) != std::string::npos &&
           config.find("Old Host") == std::string::npos;
}

// Game type entry 1 and client entry 15, as the constructor selects them, give "gametype 1" and
// "sv_maxclients 16"; <dir> is the installation directory as Steps writes it.
const std::string kRunGame =
    "run \"<dir>\\MOHAA.exe\" +set dedicated 1 +set ui_console 1 +set gametype 1 "
    "+set sv_maxclients 16 +map obj/obj_team2 +exec server.cfg";

// Every step of a launch that runs its course.
const std::vector<std::string> kWholeLaunch = {
    "hide",
    "write brennock.run",
    "copy unnamedsoldier.cfg unnamedsoldier.bak",
    "write temp.cfg",
    "move temp.cfg server.cfg",
    kRunGame,
    "write brennock.run",
    "resume",
    "wait",
    "show",
    "copy unnamedsoldier.bak unnamedsoldier.cfg",
    "remove brennock.run",
};

// The record while the server runs: it names the process the twin started.
const std::string kRecordOfServer = FormatRunRecord(&test::TestPlatform::kStartedProcess);

// A launch where nothing fails, checked both at the moment the server runs and after it has ended.
TEST(LaunchServer, BacksUpReplacesRunsHiddenThenShowsAndRestores) {
    Installation game;
    LaunchServer(game.form, game.platform, game.paths, game.reference);

    // The record is written before the backup and again once the process exists. The process is
    // resumed only after that second write, so the record names the server before it runs.
    EXPECT_EQ(game.Steps(), kWholeLaunch);
    // While the server runs: the launcher is hidden, server.cfg holds the new
    // settings, temp.cfg is gone, the backup is made and the record names the
    // server.
    ASSERT_TRUE(game.seen.ran);
    // The server runs from the installation directory, not from its Main folder.
    EXPECT_EQ(game.seen.workDir, game.paths.installDir);
    EXPECT_FALSE(game.seen.formVisible);
    EXPECT_TRUE(HoldsNewSettings(game.seen.serverConfig)) << game.seen.serverConfig;
    // temp.cfg was moved over server.cfg, so none is left by the time the server runs.
    EXPECT_FALSE(game.seen.tempConfigExists);
    EXPECT_EQ(game.seen.playerBackup, kPlayerConfig);
    EXPECT_EQ(game.seen.record, kRecordOfServer);
    // Afterwards: the dialog is back, the player configuration is as before and
    // its backup stays, the record is gone; the default map keeps the
    // rotation's first entry.
    EXPECT_TRUE(game.platform.messages.empty());
    EXPECT_TRUE(game.form.IsVisible());
    // server.cfg is not touched again after the run.
    EXPECT_EQ(game.Contents("server.cfg"), game.seen.serverConfig);
    EXPECT_EQ(game.Contents("temp.cfg"), kAbsent);
    EXPECT_EQ(game.Contents("configs\\unnamedsoldier.cfg"), kPlayerConfig);
    // The backup is kept after a successful restore.
    EXPECT_EQ(game.Contents("configs\\unnamedsoldier.bak"), kPlayerConfig);
    EXPECT_EQ(game.Contents(kRunRecordName), kAbsent);
    // The default map now holds the rotation's first entry, read here with capacity 80.
    EXPECT_EQ(game.form.GetText(IDC_DEFAULT_MAP, 80), "obj/obj_team2");
}

// kOld means server.cfg is byte for byte the old file; kNew means HoldsNewSettings accepts it.
enum class ServerConfig { kOld, kNew };

struct LaunchCase {
    const char* what;
    // Run on a fresh installation before the launch, to set up the case.
    std::function<void(Installation&)> arrange;
    std::vector<std::string> steps;  // the log, messages included
    ServerConfig serverConfig;
    // When true, temp.cfg must exist and hold the new settings; when false, it must be absent.
    bool tempConfigLeft;  // holding the new settings
    std::string playerConfig, playerBackup;
    // Defaults to no record, which every case here expects except those where the restore fails.
    std::string record = kAbsent;  // the run record left behind
};

// Each way a launch can fail, checked by its exact log and messages and by what each file holds
// afterwards.
TEST(LaunchServer, TellsEachFailureAndLosesNothing) {
    // The mark Steps writes in place of the Main folder.
    const std::string main = "<main>";
    // The steps that have run by the time server.cfg holds the new settings.
    const std::vector<std::string> replaced = {"hide", "write brennock.run",
                                               "copy unnamedsoldier.cfg unnamedsoldier.bak",
                                               "write temp.cfg", "move temp.cfg server.cfg"};
    // The steps up to the start of the game, then `rest`.
    auto then = [&replaced](std::vector<std::string> rest) {
        std::vector<std::string> steps = replaced;
        steps.push_back(kRunGame);
        steps.insert(steps.end(), rest.begin(), rest.end());
        return steps;
    };
    // Given when the game could not be started. It comes after the restore, and it says server.cfg
    // already holds the new settings because the file was replaced before the start.
    const std::string notStarted =
        "message The server could not be started:\n<dir>\\MOHAA.exe\n\nThe system cannot find "
        "the file specified.\n\nserver.cfg already holds the new settings.";
    // Given when the backup cannot be copied back; the record is then left in place so the next
    // start or launch tries again.
    const std::string notRestored =
        "message The player configuration could not be restored:\n" + main +
        "configs\\unnamedsoldier.cfg\n\nAccess is denied.\n\nIts copy from before the launch is "
        "in\n" +
        main + "configs\\unnamedsoldier.bak\nBrennock tries again at its next start or launch.";
    const LaunchCase cases[] = {
        {"installation paths unusable: refused before anything changes",
         [](Installation& game) {
             // 250 characters plus the 17 of "\\MOHAA_server.exe" is more than DerivePaths
             // accepts. The paths become unusable, and the launch refuses before it even hides the
             // dialog.
             game.paths.installDir = std::string(250, 'x');
             DerivePaths(game.paths);
         },
         {"message The server was not launched: the installation directory's path is too "
          "long.\n\n<dir>\n\nThe paths of the game's files in it would be longer than Windows "
          "allows (259 characters). Install the game in a folder with a shorter path."},
         ServerConfig::kOld,
         false,
         kPlayerConfig,
         kAbsent},

        {"the run cannot be put on record (disk full): refused, the partial record removed",
         [](Installation& game) {
             // Every write of brennock.run fails here. The launch stops right after hiding the
             // dialog and removes whatever the write may have left.
             game.platform.Fail("write", "brennock.run", "There is not enough space on the disk.");
         },
         {"hide", "write brennock.run", "remove brennock.run", "show",
          "message The server was not launched: the record of the run could not be written to\n" +
              main +
              "brennock.run\n\nThere is not enough space on the disk.\n\nWithout it, the player "
              "configuration could not be put back if Brennock were ended while the server runs. "
              "Nothing was changed."},
         ServerConfig::kOld,
         false,
         kPlayerConfig,
         kAbsent},

        {"player configuration cannot be backed up: refused, the older backup stays",
         [](Installation& game) {
             // An older backup is put in place first, so the case can show that a failed copy
             // leaves it as it was.
             game.temp.WriteFile(game.MainFile("configs\\unnamedsoldier.bak"), kOlderBackup);
             game.platform.Fail("copy", "unnamedsoldier.bak", "Access is denied.");
         },
         {"hide", "write brennock.run", "copy unnamedsoldier.cfg unnamedsoldier.bak",
          "remove brennock.run", "show",
          "message The server was not launched: the player configuration\n" + main +
              "configs\\unnamedsoldier.cfg\ncould not be backed up to unnamedsoldier.bak.\n\n"
              "Access is denied.\n\nThe game overwrites this file while the server runs, so the "
              "server is not started without a backup."},
         ServerConfig::kOld,
         false,
         kPlayerConfig,
         kOlderBackup},

        {"no player configuration: the launch goes on and keeps what the server wrote",
         [](Installation& game) { game.Remove("configs\\unnamedsoldier.cfg"); },
         then({"write brennock.run", "resume", "wait", "show",
               "copy unnamedsoldier.bak unnamedsoldier.cfg", "remove brennock.run"}),
         ServerConfig::kNew, false, kServerWrote, kAbsent},

        {"no player configuration but an older backup: the backup is copied back",
         [](Installation& game) {
             // With no player configuration, the backup step copies nothing over the older backup,
             // so that backup survives and is what the restore copies back afterwards.
             game.Remove("configs\\unnamedsoldier.cfg");
             game.temp.WriteFile(game.MainFile("configs\\unnamedsoldier.bak"), kOlderBackup);
         },
         then({"write brennock.run", "resume", "wait", "show",
               "copy unnamedsoldier.bak unnamedsoldier.cfg", "remove brennock.run"}),
         ServerConfig::kNew, false, kOlderBackup, kOlderBackup},

        {"temp.cfg cannot be written (disk full): the partial file is removed",
         [](Installation& game) {
             // temp.cfg may be partly written when the write fails, so the launch removes it and
             // the record, and server.cfg stays as it was.
             game.platform.Fail("write", "temp.cfg", "There is not enough space on the disk.");
         },
         {"hide", "write brennock.run", "copy unnamedsoldier.cfg unnamedsoldier.bak",
          "write temp.cfg", "remove temp.cfg", "remove brennock.run", "show",
          "message The server was not launched: the new settings could not be written to\n" + main +
              "temp.cfg\n\nThere is not enough space on the disk.\n\nserver.cfg was left "
              "unchanged."},
         ServerConfig::kOld,
         false,
         kPlayerConfig,
         kPlayerConfig},

        {"server.cfg is locked: it cannot be read, so nothing is written",
         [](Installation& game) {
             // The read of server.cfg comes after the backup. Steps leaves reads of it out, so the
             // refusal shows only as the record being removed and the message.
             game.platform.Fail("read", "server.cfg",
                                "The process cannot access the file because it is being used by "
                                "another process.");
         },
         {"hide", "write brennock.run", "copy unnamedsoldier.cfg unnamedsoldier.bak",
          "remove brennock.run", "show",
          "message The server was not launched: server.cfg could not be read, and without it the "
          "settings Brennock does not manage would be lost:\n" +
              main +
              "server.cfg\n\nThe process cannot access the file because it is being used by "
              "another process.\n\nserver.cfg was left unchanged."},
         ServerConfig::kOld,
         false,
         kPlayerConfig,
         kPlayerConfig},

        {"server.cfg cannot be replaced: it stays, temp.cfg is left for the user",
         [](Installation& game) {
             // A failed move leaves server.cfg as it was and temp.cfg in place with the new
             // settings, and the message gives temp.cfg's path.
             game.platform.Fail("move", "server.cfg",
                                "The process cannot access the file because it is being used by "
                                "another process.");
         },
         {"hide", "write brennock.run", "copy unnamedsoldier.cfg unnamedsoldier.bak",
          "write temp.cfg", "move temp.cfg server.cfg", "remove brennock.run", "show",
          "message The server was not launched: server.cfg could not be replaced by the new "
          "settings.\n" +
              main +
              "server.cfg\n\nThe process cannot access the file because it is being used by "
              "another process.\n\nserver.cfg was left unchanged; the new settings are in\n" +
              main + "temp.cfg"},
         ServerConfig::kOld,
         true,
         kPlayerConfig,
         kPlayerConfig},

        {"the game cannot be started: told after the restore",
         [](Installation& game) {
             // The dialog is shown and the backup restored before the failed start is reported;
             // the record is removed since no server runs.
             game.platform.Fail("run", "MOHAA.exe", "The system cannot find the file specified.");
         },
         then({"show", "copy unnamedsoldier.bak unnamedsoldier.cfg", "remove brennock.run",
               notStarted}),
         ServerConfig::kNew, false, kPlayerConfig, kPlayerConfig},

        {"the stand-alone server (entry 1) cannot be started",
         [](Installation& game) {
             // Entry 1 of the executable list picks the stand-alone server, so its name is the one
             // that must fail.
             game.form.ListSelect(IDC_EXECUTABLE, 1);
             game.platform.Fail("run", "MOHAA_server.exe",
                                "The system cannot find the file specified.");
         },
         {"hide", "write brennock.run", "copy unnamedsoldier.cfg unnamedsoldier.bak",
          "write temp.cfg", "move temp.cfg server.cfg",
          "run \"<dir>\\MOHAA_server.exe\" +set dedicated 1 +set ui_console 1 +set gametype 1 "
          "+set sv_maxclients 16 +map obj/obj_team2 +exec server.cfg",
          "show", "copy unnamedsoldier.bak unnamedsoldier.cfg", "remove brennock.run",
          "message The server could not be started:\n<dir>\\MOHAA_server.exe\n\nThe system "
          "cannot find the file specified.\n\nserver.cfg already holds the new settings."},
         ServerConfig::kNew,
         false,
         kPlayerConfig,
         kPlayerConfig},

        {"the started game cannot be let run: it is ended, and told like a failed start",
         [](Installation& game) { game.platform.Fail("resume", "MOHAA.exe", "Access is denied."); },
         then({"write brennock.run", "resume", "end process", "show",
               "copy unnamedsoldier.bak unnamedsoldier.cfg", "remove brennock.run",
               "message The server could not be started:\n<dir>\\MOHAA.exe\n\nAccess is "
               "denied.\n\nserver.cfg already holds the new settings."}),
         ServerConfig::kNew, false, kPlayerConfig, kPlayerConfig},

        {"the record cannot name the started game: it is ended before it runs",
         [](Installation& game) {
             // With the trailing 1, the first write of the record succeeds and the second one,
             // which would name the started process, fails. The process is then ended without
             // being resumed, and the record is removed twice: after the failed write and again
             // after the restore.
             game.platform.Fail("write", "brennock.run", "There is not enough space on the disk.",
                                1);
         },
         then({"write brennock.run", "remove brennock.run", "end process", "show",
               "copy unnamedsoldier.bak unnamedsoldier.cfg", "remove brennock.run",
               "message The server was not started: the record of the run could not be written "
               "to\n" +
                   main +
                   "brennock.run\n\nThere is not enough space on the disk.\n\nThe server was "
                   "ended before it ran; the player configuration is as before. server.cfg "
                   "already holds the new settings."}),
         ServerConfig::kNew, false, kPlayerConfig, kPlayerConfig},

        {"the restore fails: the user is sent to the backup, the record keeps it from the next "
         "launch",
         [](Installation& game) {
             // Only the copy onto unnamedsoldier.cfg fails. The configuration keeps what the
             // server wrote, and the record stays, still naming the server, so the next launch
             // restores first.
             game.platform.Fail("copy", "unnamedsoldier.cfg", "Access is denied.");
         },
         then({"write brennock.run", "resume", "wait", "show",
               "copy unnamedsoldier.bak unnamedsoldier.cfg", notRestored}),
         ServerConfig::kNew, false, kServerWrote, kPlayerConfig, kRecordOfServer},

        {"start and restore both fail: both are told, the start first",
         [](Installation& game) {
             game.platform.Fail("run", "MOHAA.exe", "The system cannot find the file specified.");
             // No process was started, so the record stays as its first write left it, naming
             // none.
             game.platform.Fail("copy", "unnamedsoldier.cfg", "Access is denied.");
         },
         then({"show", "copy unnamedsoldier.bak unnamedsoldier.cfg", notStarted, notRestored}),
         ServerConfig::kNew, false, kPlayerConfig, kPlayerConfig, FormatRunRecord(nullptr)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Installation game;
        // Set-up runs on the fresh installation before the launch, so a Fail or a removed file
        // affects only this case.
        c.arrange(game);
        LaunchServer(game.form, game.platform, game.paths, game.reference);

        EXPECT_EQ(game.Steps(), c.steps);
        // The dialog is visible after every case, whether or not the launch had hidden it.
        EXPECT_TRUE(game.form.IsVisible());
        const std::string serverConfig = game.Contents("server.cfg");
        if (c.serverConfig == ServerConfig::kOld) {
            EXPECT_EQ(serverConfig, kOldServerConfig);
        } else {
            EXPECT_TRUE(HoldsNewSettings(serverConfig)) << serverConfig;
        }
        if (c.tempConfigLeft) {
            EXPECT_TRUE(HoldsNewSettings(game.Contents("temp.cfg")));
        } else {
            EXPECT_EQ(game.Contents("temp.cfg"), kAbsent);
        }
        EXPECT_EQ(game.Contents("configs\\unnamedsoldier.cfg"), c.playerConfig);
        EXPECT_EQ(game.Contents("configs\\unnamedsoldier.bak"), c.playerBackup);
        EXPECT_EQ(game.Contents(kRunRecordName), c.record);
    }
}

TEST(LaunchServer, RefusesWithoutAClientCountOrAGameType) {
    // Only a number in server.cfg that a list does not offer leaves it so.
    const char kOneList[] =
        "server.cfg sets a number that the list does not offer. Choose a value in the list, "
        "then launch again.";
    const struct {
        std::vector<int> unselected;
        std::string message;
    } cases[] = {
        {{IDC_MAX_CLIENTS},
         "The server was not launched: \"Maximum clients allowed\" has no value.\n\n" +
             std::string(kOneList)},
        {{IDC_GAME_TYPE},
         "The server was not launched: \"Game type\" has no value.\n\n" + std::string(kOneList)},
        {{IDC_MAX_CLIENTS, IDC_GAME_TYPE},
         "The server was not launched: \"Maximum clients allowed\" and \"Game type\" have no "
         "value.\n\nserver.cfg sets numbers that the lists do not offer. Choose a value in each "
         "list, then launch again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Installation game;
        // -1 clears the list's selection, the state a number in server.cfg that the list does not
        // offer leaves it in.
        for (int list : c.unselected) game.form.ListSelect(list, -1);
        LaunchServer(game.form, game.platform, game.paths, game.reference);
        // Refused before anything changes: no backup, no temp.cfg, nothing started.
        EXPECT_EQ(game.Steps(), std::vector<std::string>{"message " + c.message});
        EXPECT_TRUE(game.form.IsVisible());
        // A refusal at this point leaves server.cfg untouched, and also writes no temp.cfg and
        // makes no backup.
        EXPECT_EQ(game.Contents("server.cfg"), kOldServerConfig);
        EXPECT_EQ(game.Contents("temp.cfg"), kAbsent);
        EXPECT_EQ(game.Contents("configs\\unnamedsoldier.bak"), kAbsent);
    }
}

// 227 characters, plus 6 for "\\Main\\" and 26 for the file, make 259 and launch; 228 make 260 and
// are refused.
TEST(LaunchServer, RefusesAnInstallDirWhoseLongestFilePathWouldNotFit) {
    // configs\unnamedsoldier.bak is the longest path: directory + "\\Main\\" +
    // 26 characters must stay within 259.
    struct {
        std::size_t dirLength;
        bool launched;
    } cases[] = {{227, true}, {228, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dirLength);
        Installation game(c.dirLength);
        ASSERT_EQ(game.paths.installDir.size(), c.dirLength);
        // Both lengths pass DerivePaths, whose longest path is the directory plus 17 characters,
        // so the refusal can only come from the launch's own check.
        ASSERT_TRUE(game.paths.usable);
        LaunchServer(game.form, game.platform, game.paths, game.reference);
        EXPECT_EQ(game.seen.ran, c.launched);
        // A refusal is told in exactly one message.
        EXPECT_EQ(game.platform.messages.size(), c.launched ? 0u : 1u);
        EXPECT_EQ(game.Contents("server.cfg") == kOldServerConfig, !c.launched);
        // Refused or not, the player configuration ends as it began.
        EXPECT_EQ(game.Contents("configs\\unnamedsoldier.cfg"), kPlayerConfig);
    }
}

// An earlier run of the installation is on record: it left what the server
// wrote in the player configuration and the player's own in the backup.
TEST(LaunchServer, AnEarlierRunOnRecordComesFirst) {
    // Process 77. The second value tells it apart from a later process given the same id, as one
    // case below uses.
    const ProcessIdentity earlier{77, 5};
    const std::string recordOfEarlier = FormatRunRecord(&earlier);
    const std::string main = "<main>";
    // Told once the backup has been copied back over a configuration left by a run that was not
    // seen to end.
    const std::string finished =
        "message Your player configuration has been put back: the last server run started from "
        "this installation was not seen to end, so unnamedsoldier.cfg may still have held what "
        "the server wrote.\n\nIts backup, unnamedsoldier.bak, has been copied over it:\n" +
        main + "configs\\unnamedsoldier.cfg";
    const std::vector<std::string>& launched = kWholeLaunch;
    // `first`, then the whole launch.
    auto thenLaunched = [&launched](std::vector<std::string> first) {
        first.insert(first.end(), launched.begin(), launched.end());
        return first;
    };
    // When the earlier run has ended, the backup is copied back, the record removed and the user
    // told, and only then does the launch run in full.
    const std::vector<std::string> finishedThenLaunched = thenLaunched(
        {"copy unnamedsoldier.bak unnamedsoldier.cfg", "remove brennock.run", finished});
    const struct {
        const char* what;
        std::string record;
        std::function<void(Installation&)> arrange;
        std::vector<std::string> steps;
        std::string playerConfig, playerBackup, recordLeft;
    } cases[] = {
        {"its server still runs: refused, nothing changed",
         recordOfEarlier,
         [&](Installation& game) { game.platform.runningProcesses = {earlier}; },
         {"message The server was not launched: a server started from this installation is "
          "still running.\n<dir>\n\nIt must end first: stop it in its console window, then "
          "launch again. Nothing was changed."},
         kServerWrote,
         kPlayerConfig,
         recordOfEarlier},

        {"it cannot be read: refused, nothing changed",
         recordOfEarlier,
         [](Installation& game) {
             game.platform.Fail("read", "brennock.run",
                                "The process cannot access the file because it is being used by "
                                "another process.");
         },
         {"message The server was not launched: the record of an earlier server run from this "
          "installation could not be read:\n" +
          main +
          "brennock.run\n\nThe process cannot access the file because it is being used by "
          "another process.\n\nUntil it can, Brennock cannot tell whether that server still "
          "runs. Nothing was changed."},
         kServerWrote,
         kPlayerConfig,
         recordOfEarlier},

        {"its server has ended: the backup is put back and told, then the launch", recordOfEarlier,
         [](Installation&) {}, finishedThenLaunched, kPlayerConfig, kPlayerConfig, kAbsent},

        {"its process id now names a later process: ended", recordOfEarlier,
         [&](Installation& game) {
             // Same id but a different second value: a different process, so the earlier run
             // counts as ended.
             game.platform.runningProcesses = {{earlier.id, 6}};
         },
         finishedThenLaunched, kPlayerConfig, kPlayerConfig, kAbsent},

        {"it names no process (the launcher ended before the start): ended",
         FormatRunRecord(nullptr), [](Installation&) {}, finishedThenLaunched, kPlayerConfig,
         kPlayerConfig, kAbsent},

        {"it is empty: ended", "", [](Installation&) {}, finishedThenLaunched, kPlayerConfig,
         kPlayerConfig, kAbsent},

        {"it is damaged: ended", std::string("proc\0ess 77 5\r\n\xff", 16), [](Installation&) {},
         finishedThenLaunched, kPlayerConfig, kPlayerConfig, kAbsent},

        {"the backup cannot be put back: refused, the backup and the record stay",
         recordOfEarlier,
         [](Installation& game) {
             game.platform.Fail("copy", "unnamedsoldier.cfg", "Access is denied.");
         },
         {"copy unnamedsoldier.bak unnamedsoldier.cfg",
          "message The server was not launched: the last server run started from this "
          "installation was not seen to end, and the player configuration could not be put "
          "back: unnamedsoldier.bak could not be copied over unnamedsoldier.cfg.\n" +
              main +
              "configs\\unnamedsoldier.cfg\n\nAccess is denied.\n\nYour configuration from "
              "before that run is in\n" +
              main +
              "configs\\unnamedsoldier.bak\nBrennock tries again at its next start or launch, "
              "and starts no server from this installation before it has succeeded."},
         kServerWrote,
         kPlayerConfig,
         recordOfEarlier},

        {"there is no backup to put back: the record goes without a word, then the launch",
         recordOfEarlier, [](Installation& game) { game.Remove("configs\\unnamedsoldier.bak"); },
         thenLaunched({"remove brennock.run"}), kServerWrote, kServerWrote, kAbsent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Installation game;
        // The state an unfinished run leaves: the configuration holds what the server wrote, and
        // the backup holds the player's own.
        game.temp.WriteFile(game.MainFile("configs\\unnamedsoldier.cfg"), kServerWrote);
        game.temp.WriteFile(game.MainFile("configs\\unnamedsoldier.bak"), kPlayerConfig);
        game.temp.WriteFile(game.MainFile(kRunRecordName), c.record);
        // Runs after the files are written, so a case can remove one or make its access fail.
        c.arrange(game);
        LaunchServer(game.form, game.platform, game.paths, game.reference);

        // The record is read before anything else.
        std::vector<std::string> steps = {"read brennock.run"};
        steps.insert(steps.end(), c.steps.begin(), c.steps.end());
        EXPECT_EQ(game.Steps(), steps);
        EXPECT_TRUE(game.form.IsVisible());
        EXPECT_EQ(game.Contents("configs\\unnamedsoldier.cfg"), c.playerConfig);
        EXPECT_EQ(game.Contents("configs\\unnamedsoldier.bak"), c.playerBackup);
        EXPECT_EQ(game.Contents(kRunRecordName), c.recordLeft);
    }
}

// Every value is checked before anything changes. All problems are gathered into one message, one
// paragraph each.
TEST(LaunchServer, RefusesAValueTheGameWouldNotReadAsTheDialogShowsIt) {
    const std::string refused =
        "message The server was not launched: these settings cannot be written into server.cfg "
        "so that the game reads them as the dialog shows them.\n\n";
    // Two of these make an 80-character map, one more than the 79 written; the messages show only
    // the first 40 characters followed by "...".
    const std::string forty(40, 'e');
    const struct {
        const char* what;
        std::function<void(test::LoggingForm&)> arrange;
        std::string problems;  // a line each
    } cases[] = {
        {"a text longer than the writer's 254 characters",
         [](test::LoggingForm& form) { form.SetText(IDC_HOST_NAME, std::string(255, 'h')); },
         "\"Host name\" is longer than the 254 characters Brennock writes into server.cfg: "
         "shorten it."},
        {"a double quote in a text",
         [](test::LoggingForm& form) { form.SetText(IDC_MOTD, "Joe's \"Best\" Server"); },
         "\"MOTD\" holds a double quote, which the game cannot read inside a value: remove it."},
        {"a rotation entry longer than 79 characters",
         [&](test::LoggingForm& form) { form.RotationAppend(forty + forty, kWholeValue); },
         "The rotation entry \"" + forty +
             "...\" is longer than the 79 characters Brennock writes for a map: remove it from "
             "the rotation."},
        {"a blank inside a rotation entry",
         [](test::LoggingForm& form) { form.RotationAppend("dm/my map", kWholeValue); },
         "The rotation entry \"dm/my map\" holds a blank, which the game takes for the end of "
         "the map's name: remove it from the rotation."},
        {"a semicolon in a rotation entry",
         [](test::LoggingForm& form) { form.RotationAppend("dm/a;quit", kWholeValue); },
         "The rotation entry \"dm/a;quit\" holds a semicolon, which ends a command for the game: "
         "remove it from the rotation."},
        {"a double quote in a rotation entry",
         [](test::LoggingForm& form) { form.RotationAppend("dm/\"x\"", kWholeValue); },
         "The rotation entry \"dm/\"x\"\" holds a double quote, which the game cannot read in a "
         "map's name: remove it from the rotation."},
        {"a blank inside the default map",
         [](test::LoggingForm& form) { form.SetText(IDC_DEFAULT_MAP, "my map"); },
         "\"Default map\" (my map) holds a blank, which the game takes for the end of the map's "
         "name: make another map of the rotation the default map."},
        {"a semicolon in the default map",
         [](test::LoggingForm& form) { form.SetText(IDC_DEFAULT_MAP, "dm/x;quit"); },
         "\"Default map\" (dm/x;quit) holds a semicolon, which ends a command for the game: make "
         "another map of the rotation the default map."},
        {"a default map longer than 79 characters",
         [&](test::LoggingForm& form) { form.SetText(IDC_DEFAULT_MAP, forty + forty); },
         "\"Default map\" (" + forty +
             "...) is longer than the 79 characters Brennock writes for a map: make another map "
             "of the rotation the default map."},
        // The block's line "seta sv_maplist \"obj/obj_team2 DM/mohdm1\"" has 41
        // characters; each map of 10 characters adds 11, "dm" adds 3.
        {"a map list line of 1,023 characters",
         [](test::LoggingForm& form) {
             // 41 characters plus 89 maps of 11 and 3 for "dm" gives 41 + 979 + 3 = 1,023, one
             // more than the game reads of a line.
             for (int i = 0; i < 89; ++i) form.RotationAppend("dm/mohdm10", kWholeValue);
             form.RotationAppend("dm", kWholeValue);
         },
         "\"Map rotation\" has too many maps for the game: its line in "
         "server.cfg would be 1,023 characters long, and the game reads at most 1,022 characters "
         "of a line. Remove maps from the rotation."},
        {"every problem is listed",
         [](test::LoggingForm& form) {
             // A quote in the admin name, 300 characters of password and a blank in a rotation
             // entry each give their own paragraph.
             form.SetText(IDC_ADMIN_NAME, "\"Sarge\"");
             form.SetText(IDC_RCON_PASSWORD, std::string(300, 'p'));
             form.RotationAppend("dm/a b", kWholeValue);
         },
         "\"Admin name\" holds a double quote, which the game cannot read inside a value: remove "
         "it.\n\n\"RCON password\" is longer than the 254 characters Brennock writes into "
         "server.cfg: shorten it.\n\nThe rotation entry \"dm/a b\" holds a blank, which the game "
         "takes for the end of the map's name: remove it from the rotation."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Installation game;
        c.arrange(game.form);
        // Read with a capacity larger than any text here, so the whole default map is compared.
        const std::string defaultMap = game.form.GetText(IDC_DEFAULT_MAP, 1024);
        LaunchServer(game.form, game.platform, game.paths, game.reference);
        // Refused before anything changes: no backup, no temp.cfg, nothing started,
        // and the default map not filled from the rotation.
        EXPECT_EQ(game.Steps(), std::vector<std::string>{refused + c.problems});
        // A refused launch does not fill the default map from the rotation.
        EXPECT_EQ(game.form.GetText(IDC_DEFAULT_MAP, 1024), defaultMap);
        EXPECT_TRUE(game.form.IsVisible());
        EXPECT_FALSE(game.seen.ran);
        EXPECT_EQ(game.Contents("server.cfg"), kOldServerConfig);
        EXPECT_EQ(game.Contents("temp.cfg"), kAbsent);
        EXPECT_EQ(game.Contents("configs\\unnamedsoldier.bak"), kAbsent);
        EXPECT_EQ(game.Contents("configs\\unnamedsoldier.cfg"), kPlayerConfig);
    }
}

}  // namespace
}  // namespace brennock
