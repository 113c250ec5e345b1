// The main dialog's start-up over a scratch installation: the paths come
// before the archive search and the configuration read, and the lists are
// filled before the reader selects entries in them.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/startup.h"
#include "config/config_reference.h"
#include "form/memory_form.h"
#include "install/install_paths.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"
#include "zip_bytes.h"

namespace brennock {
namespace {

struct StartedForm {
    test::TempDir game;
    test::TestPlatform platform;
    MemoryForm form;
    InstallPaths paths;
    ConfigReference reference;

    void Start(bool registered = true) {
        if (registered) platform.registry[{"Software\\2015\\MOHAA", "basepath"}] = game.path();
        // As in the dialog, every change of the directory field re-derives the
        // paths, start-up's showing of the directory included.
        form.onInstallDirChanged = [this] { InstallDirChanged(form, paths); };
        StartUp(form, platform, paths, reference);
    }
};

bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

TEST(StartUp, FillsTheFormFromTheRegisteredInstallation) {
    StartedForm s;
    s.game.WriteFile("Main/server.cfg",
                     "seta sv_maxclients \"16\"\r\nset g_gametype 3\r\n"
                     "seta sv_hostname \"Omaha\"\r\nseta sv_maplist \"dm/addon DM/mohdm2\"\r\n");
    s.game.WriteFile("Main/addon.pk3", test::Local("maps/dm/addon.bsp"));
    s.Start();

    EXPECT_EQ(s.form.GetText(IDC_INSTALL_DIR, 256), s.game.path());
    EXPECT_EQ(s.paths.mainFolder, s.game.path() + "\\Main\\");
    EXPECT_EQ(s.platform.log.front(), "chdir " + s.paths.mainFolder);

    const auto& chooser = s.form.ListEntries(IDC_MAP_CHOOSER);
    EXPECT_EQ(chooser.size(), 12u);  // eleven stock maps and the add-on
    EXPECT_TRUE(Contains(chooser, "dm/addon"));
    EXPECT_EQ(s.form.GetText(IDC_MAP_CHOOSER, 80), "dm/addon");  // sorts first

    EXPECT_EQ(s.form.GetText(IDC_MAX_CLIENTS, 255), "16");
    EXPECT_EQ(s.form.GetText(IDC_GAME_TYPE, 255), "Round Based");
    EXPECT_EQ(s.form.GetText(IDC_EXECUTABLE, 255),
              "Original MOHAA.EXE (can be used by any version of MOH)");
    EXPECT_EQ(s.form.GetText(IDC_HOST_NAME, 255), "Omaha");
    EXPECT_EQ(s.form.RotationTexts(), (std::vector<std::string>{"dm/addon", "DM/mohdm2"}));
    EXPECT_EQ(s.form.GetText(IDC_RCON_PASSWORD, 255), "");  // no defaults once the file opened
}

TEST(StartUp, WithoutARegisteredInstallationThePathsComeFromAnEmptyDirectory) {
    StartedForm s;
    s.Start(false);
    EXPECT_EQ(s.form.GetText(IDC_INSTALL_DIR, 256), "");
    EXPECT_TRUE(s.paths.usable);
    EXPECT_EQ(s.paths.mainFolder, "\\Main\\");
    EXPECT_EQ(s.form.ListEntries(IDC_MAP_CHOOSER).size(), 11u);
}

TEST(StartUp, AnEditOfTheDirectoryLaterRederivesThePathsButLeavesTheMapChooser) {
    StartedForm s;
    s.game.WriteFile("Main/addon.pk3", test::Local("maps/dm/addon.bsp"));
    s.Start();
    const std::vector<std::string> chooser = s.form.ListEntries(IDC_MAP_CHOOSER);
    const std::size_t calls = s.platform.log.size();

    s.form.SetText(IDC_INSTALL_DIR, "D:\\Other");
    EXPECT_EQ(s.paths.installDir, "D:\\Other");
    EXPECT_EQ(s.paths.serverExe, "D:\\Other\\MOHAA_server.exe");
    EXPECT_EQ(s.form.ListEntries(IDC_MAP_CHOOSER), chooser);
    EXPECT_EQ(s.platform.log.size(), calls);  // no folder made current, no archive opened
}

TEST(StartUp, WithoutServerCfgTheDefaultsApply) {
    StartedForm s;
    s.game.MakeDir("Main");
    s.Start();
    EXPECT_EQ(s.form.GetText(IDC_MAX_CLIENTS, 255), "32");
    EXPECT_EQ(s.form.GetText(IDC_HOST_NAME, 255), "Host Name");
    EXPECT_EQ(s.form.ListEntries(IDC_MAP_CHOOSER).size(), 11u);
    EXPECT_EQ(s.form.GetText(IDC_MAP_CHOOSER, 80), "DM/mohdm1");
    EXPECT_TRUE(s.form.RotationTexts().empty());
}

}  // namespace
}  // namespace brennock
