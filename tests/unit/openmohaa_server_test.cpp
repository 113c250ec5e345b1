// OpenMoHAA's dedicated server as a third executable: the entry start-up adds
// when the installation holds it, its command line, and the launch refused
// while the server.cfg of OpenMoHAA's home folder would run in place of the
// dialog's settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startup.h"
#include "config/config_reference.h"
#include "form/choice_lists.h"
#include "install/install_paths.h"
#include "launch/command_line.h"
#include "launch/launch_server.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace brennock {
namespace {

// This entry and the next are the first two executable entries, in this order, whether or not an
// OpenMoHAA server is found.
const std::string kGameEntry = "Original MOHAA.EXE (can be used by any version of MOH)";
const std::string kServerEntry = "MOHAA_server.exe (only to be used for v1.11 or greater)";
// The Main folder's server.cfg as written before start-up. A launch rewrites it, so comparing
// against this shows whether the file was touched.
const char kServerConfig[] = "seta sv_hostname \"Old Host\"\r\nseta sv_maxclients \"16\"\r\n";
// The player configuration is backed up and restored around a run, and it must read back unchanged
// after every case.
const char kPlayerConfig[] = "// the player's own\r\nbind w +forward\r\n";
// The server.cfg in OpenMoHAA's home folder must read back unchanged after every launch, whether
// refused or not.
const char kHomeConfig[] = "// OpenMoHAA's own server.cfg\r\nmap dm/mohdm2\r\n";

// A registered installation in a temporary folder, with the user's
// application-data folder beside it, started as the dialog starts.
struct Host {
    // Holds the installation under "MOHAA" and the application-data folder under
    // "AppData\Roaming".
    test::TempDir temp;
    test::TestPlatform platform;
    // The form logs into platform.log, the same log the platform writes, so form calls and file
    // operations appear in one order.
    test::LoggingForm form{platform.log};
    // StartUp fills this, and InstallDirChanged refreshes it. Its openMohaaServer field names the
    // server found, or stays empty.
    InstallPaths paths;
    ConfigReference reference;

    // Registers the temporary MOHAA folder under the basepath registry value so that start-up
    // finds the installation there. It also reports AppData as the application-data folder. A test
    // may clear either one before Start.
    Host() {
        temp.WriteFile("MOHAA\\Main\\server.cfg", kServerConfig);
        temp.WriteFile("MOHAA\\Main\\configs\\unnamedsoldier.cfg", kPlayerConfig);
        platform.registry[{"Software\\2015\\MOHAA", "basepath"}] = temp.Join("MOHAA");
        platform.appDataDir = AppData();
    }

    std::string AppData() const { return temp.Join("AppData\\Roaming"); }
    // The path that the refused-launch message names, built under the reported application-data
    // folder.
    std::string HomeConfig() const { return AppData() + "\\openmohaa\\main\\server.cfg"; }

    void Start() {
        // Set before StartUp, so any change to the install directory from then on refreshes paths.
        form.onInstallDirChanged = [this] { InstallDirChanged(form, paths); };
        StartUp(form, platform, paths, reference);
        // Clearing the log leaves each test only the calls made after start-up.
        platform.log.clear();
    }
};

// Each case writes the listed files (content "MZ") and folders into a fresh installation. It then
// checks the third entry's label, that entry 0 stays selected, and paths.openMohaaServer.
TEST(OpenMohaaServer, StartUpAddsTheFirstServerFoundAsTheThirdEntry) {
    const struct {
        const char* what;
        std::vector<std::string> files;    // in the installation directory
        std::vector<std::string> folders;  // likewise
        std::string found;                 // empty: the list is as without OpenMoHAA
    } cases[] = {
        {"0.82 and later", {"omohaaded.exe"}, {}, "omohaaded.exe"},
        {"0.80 to 0.81, 32 bits", {"omohaaded.x86.exe"}, {}, "omohaaded.x86.exe"},
        {"0.80 to 0.81, 64 bits", {"omohaaded.x86_64.exe"}, {}, "omohaaded.x86_64.exe"},
        {"0.70 and earlier, 32 bits", {"omohaadedx86.exe"}, {}, "omohaadedx86.exe"},
        {"0.70 and earlier, 64 bits", {"omohaadedx86_64.exe"}, {}, "omohaadedx86_64.exe"},
        {"none", {}, {}, ""},
        {"OpenMoHAA's client alone is no server", {"openmohaa.exe"}, {}, ""},
        {"all five: the newest name wins",
         {"omohaadedx86_64.exe", "omohaadedx86.exe", "omohaaded.x86_64.exe", "omohaaded.x86.exe",
          "omohaaded.exe"},
         {},
         "omohaaded.exe"},
        {"two older ones: the first in order wins",
         {"omohaadedx86_64.exe", "omohaaded.x86_64.exe"},
         {},
         "omohaaded.x86_64.exe"},
        {"a folder by the name is passed over",
         {"omohaadedx86.exe"},
         {"omohaaded.exe"},
         "omohaadedx86.exe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        for (const std::string& file : c.files) host.temp.WriteFile("MOHAA\\" + file, "MZ");
        for (const std::string& folder : c.folders) host.temp.MakeDir("MOHAA\\" + folder);
        host.Start();

        std::vector<std::string> expected = {kGameEntry, kServerEntry};
        // With "omohaaded.exe" found, the expected third entry is "OpenMoHAA dedicated server
        // (omohaaded.exe)".
        if (!c.found.empty()) expected.push_back("OpenMoHAA dedicated server (" + c.found + ")");
        EXPECT_EQ(host.form.ListEntries(IDC_EXECUTABLE), expected);
        EXPECT_EQ(host.form.ListSelected(IDC_EXECUTABLE), 0);
        EXPECT_EQ(host.paths.openMohaaServer, c.found);
    }
}

TEST(OpenMohaaServer, NoInstallationNoThirdEntry) {
    Host host;
    // With the registry emptied no installation is found, so no server can be found either.
    host.platform.registry.clear();
    host.Start();
    EXPECT_EQ(host.form.ListEntries(IDC_EXECUTABLE),
              (std::vector<std::string>{kGameEntry, kServerEntry}));
    EXPECT_EQ(host.paths.openMohaaServer, "");
}

// Builds paths and the form by hand, to show that the executable is joined to whatever install
// directory holds when the launch happens.
TEST(OpenMohaaServer, CommandLineStartsItFromTheDirectoryAsItIsAtTheLaunch) {
    // Everything after the executable path. Gametype 1 comes from selecting index 1, sv_maxclients
    // 16 from index 15 of the list 1 to 32, and the map from the default-map text.
    const std::string arguments =
        "\" +set dedicated 1 +set ui_console 1 +set gametype 1 +set sv_maxclients 16 +map "
        "DM/mohdm2 +exec server.cfg";
    const struct {
        const char* what;
        std::string name, typedDir;  // typedDir empty: the registered one stays
        int entry;
        std::string exe;
    } cases[] = {
        {"0.82", "omohaaded.exe", "", kOpenMohaaServerEntry, "C:\\Games\\MOHAA\\omohaaded.exe"},
        {"0.70, 64 bits", "omohaadedx86_64.exe", "", kOpenMohaaServerEntry,
         "C:\\Games\\MOHAA\\omohaadedx86_64.exe"},
        {"a directory typed after start-up", "omohaaded.x86.exe", "D:\\MOHAA",
         kOpenMohaaServerEntry, "D:\\MOHAA\\omohaaded.x86.exe"},
        {"entries 0 and 1 are as before", "omohaaded.exe", "", 1,
         "C:\\Games\\MOHAA\\MOHAA_server.exe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InstallPaths paths;
        paths.installDir = "C:\\Games\\MOHAA";
        paths.openMohaaServer = c.name;
        DerivePaths(paths);
        MemoryForm form;
        FillMaxClients(form);
        FillGameTypes(form);
        // Passing the found name lets the list hold the third entry that kOpenMohaaServerEntry
        // selects.
        FillExecutables(form, paths.openMohaaServer);
        form.onInstallDirChanged = [&] { InstallDirChanged(form, paths); };
        // Typing D:\MOHAA raises the change handler, so this case expects the executable under
        // D:\MOHAA.
        if (!c.typedDir.empty()) form.SetText(IDC_INSTALL_DIR, c.typedDir);
        // Entry 1 still gives MOHAA_server.exe, even with an OpenMoHAA name set.
        form.ListSelect(IDC_EXECUTABLE, c.entry);
        form.ListSelect(IDC_GAME_TYPE, 1);
        form.ListSelect(IDC_MAX_CLIENTS, 15);
        form.SetText(IDC_DEFAULT_MAP, "DM/mohdm2");
        EXPECT_EQ(ChosenExecutable(form, paths), c.exe);
        EXPECT_EQ(BuildCommandLine(form, paths), "\"" + c.exe + arguments);
    }
}

// The state of OpenMoHAA's home folder. In the cases below, only kHomeServerCfg makes the launch
// refuse.
enum class Home {
    kHomeServerCfg,  // <AppData>\openmohaa\main\server.cfg exists
    kEmptyMain,      // the folder exists without a server.cfg
    kMissing,        // the application-data folder is reported but not there
    kUnreported,     // Windows reports no application-data folder
};

// Every case puts omohaaded.exe in the installation, so the third entry exists. Only the chosen
// entry and the state of the home folder vary.
TEST(OpenMohaaServer, ARunnableHomeServerCfgRefusesOnlyOpenMohaasLaunch) {
    const struct {
        const char* what;
        int entry;
        Home home;
        std::string exe;  // empty: refused
    } cases[] = {
        {"OpenMoHAA with a home server.cfg: refused", kOpenMohaaServerEntry, Home::kHomeServerCfg,
         ""},
        {"OpenMoHAA, home main folder without server.cfg", kOpenMohaaServerEntry, Home::kEmptyMain,
         "omohaaded.exe"},
        {"OpenMoHAA, application-data folder missing", kOpenMohaaServerEntry, Home::kMissing,
         "omohaaded.exe"},
        {"OpenMoHAA, no application-data folder reported", kOpenMohaaServerEntry, Home::kUnreported,
         "omohaaded.exe"},
        {"the game, whatever the home folder holds", 0, Home::kHomeServerCfg, "MOHAA.exe"},
        {"the stand-alone server, whatever the home folder holds", 1, Home::kHomeServerCfg,
         "MOHAA_server.exe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        host.temp.WriteFile("MOHAA\\omohaaded.exe", "MZ");
        switch (c.home) {
            case Home::kHomeServerCfg:
                host.temp.WriteFile("AppData\\Roaming\\openmohaa\\main\\server.cfg", kHomeConfig);
                break;
            case Home::kEmptyMain:
                host.temp.MakeDir("AppData\\Roaming\\openmohaa\\main");
                break;
            case Home::kMissing:
                break;
            case Home::kUnreported:
                // With appDataDir empty there is no home folder to check, and the launch goes
                // ahead.
                host.platform.appDataDir.clear();
                break;
        }
        host.Start();
        // Only the executable is chosen. Game type stays at index 0 and the default map stays
        // empty, which is why the expected run line has "+set gametype 0" and "+map" followed by
        // nothing.
        host.form.ListSelect(IDC_EXECUTABLE, c.entry);
        std::string workDir;
        // The runner records the working directory instead of starting a process.
        host.platform.runner = [&](const std::string&, const std::string& dir) { workDir = dir; };
        LaunchServer(host.form, host.platform, host.paths, host.reference);

        // Read after the launch, so this is the directory in force when the server would start.
        const std::string dir = host.paths.installDir;
        if (c.exe.empty()) {
            // Refused before anything changes: no backup, no file written, nothing run.
            EXPECT_EQ(host.platform.log,
                      std::vector<std::string>{
                          "message The server was not launched: OpenMoHAA would run\n" +
                          host.HomeConfig() +
                          "\ninstead of the settings in this dialog.\n\nOpenMoHAA reads the "
                          "server.cfg in its home folder before the one in the game's Main "
                          "folder. Rename or remove that file to launch OpenMoHAA from here."});
            EXPECT_EQ(host.temp.ReadFile("MOHAA\\Main\\server.cfg"), kServerConfig);
            EXPECT_FALSE(host.temp.Exists("MOHAA\\Main\\temp.cfg"));
            EXPECT_FALSE(host.temp.Exists("MOHAA\\Main\\configs\\unnamedsoldier.bak"));
        } else {
            // The launch as ever, the player configuration protected around the run.
            EXPECT_EQ(host.platform.log,
                      (std::vector<std::string>{
                          "read server.cfg",  // unchanged since start-up: nothing to ask
                          "hide",
                          "write brennock.run",
                          "copy unnamedsoldier.cfg unnamedsoldier.bak",
                          "read server.cfg",
                          "write temp.cfg",
                          "move temp.cfg server.cfg",
                          "run \"" + dir + "\\" + c.exe +
                              "\" +set dedicated 1 +set ui_console 1 +set gametype 0 "
                              "+set sv_maxclients 16 +map  +exec server.cfg",
                          "write brennock.run",
                          "resume",
                          "wait",
                          "show",
                          "copy unnamedsoldier.bak unnamedsoldier.cfg",
                          "remove brennock.run",
                      }));
            EXPECT_EQ(workDir, dir);
            // The Main server.cfg was rewritten from the dialog's settings, so it no longer
            // matches its start-up contents.
            EXPECT_NE(host.temp.ReadFile("MOHAA\\Main\\server.cfg"), kServerConfig);
        }
        // The dialog is visible in both branches. A refused launch never hides it, and after a run
        // "show" brings it back.
        EXPECT_TRUE(host.form.IsVisible());
        // The player configuration reads back unchanged either way. A refused launch leaves it
        // untouched, and a run copies it back from unnamedsoldier.bak.
        EXPECT_EQ(host.temp.ReadFile("MOHAA\\Main\\configs\\unnamedsoldier.cfg"), kPlayerConfig);
        // The home server.cfg is left as it was, whichever entry was launched.
        if (c.home == Home::kHomeServerCfg) {
            EXPECT_EQ(host.temp.ReadFile("AppData\\Roaming\\openmohaa\\main\\server.cfg"),
                      kHomeConfig);
        }
    }
}

}  // namespace
}  // namespace brennock
