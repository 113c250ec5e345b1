// The map chooser filled at start-up from the stock maps and the add-on
// archives in the Main folder, and the three map buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "form/memory_form.h"
#include "form/form_capacities.h"
#include "install/install_paths.h"
#include "maps/map_choices.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"
#include "unit/zip_bytes.h"

namespace brennock {
namespace {

using test::StoredArchive;
using Names = std::vector<std::string>;

// The stock maps as the sorted chooser shows them.
const Names kStockMaps = {"DM/mohdm1",     "DM/mohdm2",     "DM/mohdm3",    "DM/mohdm4",
                          "DM/mohdm5",     "DM/mohdm6",     "DM/mohdm7",    "obj/obj_team1",
                          "obj/obj_team2", "obj/obj_team3", "obj/obj_team4"};

InstallPaths PathsUnder(const test::TempDir& temp) {
    InstallPaths paths;
    paths.installDir = temp.path();
    DerivePaths(paths);
    return paths;
}

// Keeps only the log lines that start with "open " (rfind from position 0 matches just a prefix),
// sorted so that the order in which archives are opened does not affect the comparison.
Names Opened(const std::vector<std::string>& log) {
    Names opened;
    for (const std::string& line : log) {
        if (line.rfind("open ", 0) == 0) opened.push_back(line);
    }
    std::sort(opened.begin(), opened.end());
    return opened;
}

// In every case the chooser should list just the stock maps, with the first one selected and
// shown, and no archive opened.
TEST(FillMapChooser, OffersTheStockMapsAloneWhenThereIsNothingToScan) {
    struct {
        const char* what;
        std::function<void(const test::TempDir&, test::TestPlatform&, InstallPaths&)> arrange;
        // True when the only platform call expected is a chdir into the Main folder; false when no
        // platform call at all is expected.
        bool changesDirectory;
    } cases[] = {
        {"empty Main folder", [](auto& temp, auto&, auto&) { temp.MakeDir("Main"); }, true},
        {"no Main folder", [](auto&, auto&, auto&) {}, true},
        {"only the game's own archives",
         [](auto& temp, auto&, auto&) {
             // These names differ only in case from the game's own archives, yet none of them may
             // be opened, so that match ignores case.
             for (const char* pak :
                  {"pak1.pk3", "Pak2.pk3", "PAK3.PK3", "pak4.pk3", "pak5.pk3", "pak6.pk3"}) {
                 temp.WriteFile(std::string("Main/") + pak, StoredArchive({"maps/dm/game.bsp"}));
             }
         },
         true},
        {"Main folder cannot be made current: bare names would open the wrong files",
         [](auto& temp, auto& platform, auto&) {
             temp.WriteFile("Main/addon.pk3", StoredArchive({"maps/dm/addon.bsp"}));
             // Making chdir fail means archives cannot be opened by bare name, so the chooser must
             // open none of them and keep the stock list.
             platform.Fail("chdir", "");  // the Main folder's path ends in a backslash
         },
         true},
        {"paths too long to use",
         [](auto& temp, auto&, auto& paths) {
             temp.WriteFile("Main/addon.pk3", StoredArchive({"maps/dm/addon.bsp"}));
             // With unusable paths the log must stay empty: not even the chdir is attempted.
             paths.usable = false;
         },
         false},
    };
    // Each case gets a fresh folder, platform and form, so one case's log or files cannot leak
    // into the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir temp;
        test::TestPlatform platform;
        InstallPaths paths = PathsUnder(temp);
        c.arrange(temp, platform, paths);
        MemoryForm form;
        FillMapChooser(form, platform, paths);
        EXPECT_EQ(form.ListEntries(IDC_MAP_CHOOSER), kStockMaps);
        EXPECT_EQ(form.ListSelected(IDC_MAP_CHOOSER), 0);
        EXPECT_EQ(form.GetText(IDC_MAP_CHOOSER, kMapNameCapacity), "DM/mohdm1");
        EXPECT_EQ(Opened(platform.log), Names{});
        // Comparing the whole log proves that the chdir was the only call made.
        EXPECT_EQ(platform.log, c.changesDirectory ? Names{"chdir " + paths.mainFolder} : Names{});
    }
}

TEST(FillMapChooser, AddOnMapsJoinTheStockMapsInSortedOrder) {
    test::TempDir temp;
    // Only entries under maps/ ending in .bsp become names, with both parts stripped:
    // "maps/obj/zulu.bsp" gives "obj/zulu", and the texture is skipped.
    temp.WriteFile("Main/addon.pk3",
                   StoredArchive({"maps/obj/zulu.bsp", "textures/wall.jpg", "maps/dm/abc.bsp"}));
    // This is one of the game's own archives in upper case, so it is skipped and "dm/game" must
    // not appear.
    temp.WriteFile("Main/PAK3.PK3", StoredArchive({"maps/dm/game.bsp"}));
    // pak10 is not among pak1 to pak6, so it is opened and "obj/ten" is listed.
    temp.WriteFile("Main/pak10.pk3", StoredArchive({"maps/obj/ten.bsp"}));
    // Its "DM/MOHDM1" is kept beside the stock "DM/mohdm1": names that differ only in case are not
    // merged.
    temp.WriteFile("Main/pak0.pk3", StoredArchive({"maps/DM/MOHDM1.bsp"}));
    // Not a .pk3 file, so it is never opened, even though its contents would look like a map.
    temp.WriteFile("Main/notes.txt", StoredArchive({"maps/dm/notes.bsp"}));
    temp.MakeDir("Main/folder.pk3");  // cannot be read as an archive; the search goes on
    test::TestPlatform platform;
    InstallPaths paths = PathsUnder(temp);
    MemoryForm form;

    FillMapChooser(form, platform, paths);

    // "dm/abc" sorts ahead of "DM/mohdm1", so the sort ignores case, and the stock name stays
    // ahead of the add-on name that differs from it only in case.
    EXPECT_EQ(form.ListEntries(IDC_MAP_CHOOSER),
              (Names{"dm/abc", "DM/mohdm1", "DM/MOHDM1", "DM/mohdm2", "DM/mohdm3", "DM/mohdm4",
                     "DM/mohdm5", "DM/mohdm6", "DM/mohdm7", "obj/obj_team1", "obj/obj_team2",
                     "obj/obj_team3", "obj/obj_team4", "obj/ten", "obj/zulu"}));
    EXPECT_EQ(form.ListSelected(IDC_MAP_CHOOSER), 0);
    // The selection is always index 0 of the sorted list, so an add-on map can displace the first
    // stock map as the shown default.
    EXPECT_EQ(form.GetText(IDC_MAP_CHOOSER, kMapNameCapacity), "dm/abc");
    ASSERT_FALSE(platform.log.empty());
    // The chdir must come before any open, because archives are then opened by bare name.
    EXPECT_EQ(platform.log.front(), "chdir " + paths.mainFolder);
    EXPECT_EQ(Opened(platform.log),
              (Names{"open addon.pk3", "open folder.pk3", "open pak0.pk3", "open pak10.pk3"}));
}

// AddMap appends the chooser's text as is, with no duplicate check and a cut to 79 characters.
// RemoveMap and SetDefaultMap act only on the selected rotation entry and do nothing without one.
TEST(MapButtons, MoveNamesBetweenChooserRotationAndDefaultMap) {
    const std::string kDefault = "obj/obj_team2";
    struct {
        const char* what;
        Names rotation;
        int selected;  // rotation entry, -1 for none
        std::string chooserText;
        void (*command)(LauncherForm&);
        Names expectedRotation;
        std::string expectedDefault;
    } cases[] = {
        {"Add map appends the chooser's text, also when already there",
         {"DM/mohdm1"},
         -1,
         "DM/mohdm1",
         AddMap,
         {"DM/mohdm1", "DM/mohdm1"},
         kDefault},
        {"Add map with an empty field appends an empty entry",
         {"a"},
         0,
         "",
         AddMap,
         {"a", ""},
         kDefault},
        {"a typed name goes in as typed",
         {},
         -1,
         "custom/Not A Map",
         AddMap,
         {"custom/Not A Map"},
         kDefault},
        {"a typed name is cut to 79 characters",
         {},
         -1,
         std::string(100, 't'),
         AddMap,
         {std::string(79, 't')},
         kDefault},
        {"Remove map deletes the selected entry",
         {"a", "b", "c"},
         1,
         "",
         RemoveMap,
         {"a", "c"},
         kDefault},
        {"Remove map without a selection does nothing",
         {"a", "b"},
         -1,
         "",
         RemoveMap,
         {"a", "b"},
         kDefault},
        {"removing the default map's entry leaves the default",
         {"obj/obj_team2"},
         0,
         "",
         RemoveMap,
         {},
         kDefault},
        {"Default Map takes the selected entry",
         {"a", "DM/mohdm4"},
         1,
         "",
         SetDefaultMap,
         {"a", "DM/mohdm4"},
         "DM/mohdm4"},
        {"Default Map of an empty entry empties it", {""}, 0, "", SetDefaultMap, {""}, ""},
        {"Default Map without a selection leaves it",
         {"a"},
         -1,
         "",
         SetDefaultMap,
         {"a"},
         kDefault},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryForm form;
        form.SetText(IDC_DEFAULT_MAP, kDefault);
        // 80 is the length limit passed for each rotation entry; the rows' entries are all shorter
        // than that.
        for (const std::string& entry : c.rotation) form.RotationAppend(entry, 80);
        RotationItem item = form.RotationFirst();
        // Steps from the first entry to the one at index selected; for -1 the loop never runs and
        // nothing is selected.
        for (int i = 0; i < c.selected; ++i) item = form.RotationNext(item);
        if (c.selected >= 0) form.SelectRotation(item);
        form.SetText(IDC_MAP_CHOOSER, c.chooserText);
        c.command(form);
        EXPECT_EQ(form.RotationTexts(), c.expectedRotation);
        // 256 is larger than any expected default, so the read text is never cut.
        EXPECT_EQ(form.GetText(IDC_DEFAULT_MAP, 256), c.expectedDefault);
    }
}

TEST(MapButtons, AddMapTakesTheEntryChosenFromTheList) {
    MemoryForm form;
    test::TestPlatform platform;
    // Left unusable so that the chooser offers the stock maps alone and needs no folder.
    InstallPaths paths;
    paths.usable = false;
    FillMapChooser(form, platform, paths);
    // Index 8 of the sorted stock list is "obj/obj_team2" (DM/mohdm1 to mohdm7 fill 0 to 6,
    // obj_team1 is 7).
    form.ListSelect(IDC_MAP_CHOOSER, 8);
    AddMap(form);
    // The list selection survives the first AddMap, so the second one appends the same name again.
    AddMap(form);
    EXPECT_EQ(form.RotationTexts(), (Names{"obj/obj_team2", "obj/obj_team2"}));
}

}  // namespace
}  // namespace brennock
