// Installation directory from the registry and the paths derived from it.
#include <gtest/gtest.h>

#include "form/memory_form.h"
#include "install/game_files.h"
#include "install/install_paths.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace brennock {
namespace {

// DerivePaths appends "\\MOHAA.exe", "\\MOHAA_server.exe" and "\\Main\\" to installDir as it
// stands, adding no separator and dropping none. When the longest result would not fit, it sets
// usable false and leaves all three paths empty. fitsAll has 238 characters, so its server path
// has 255 and is accepted; one more character gives 256 and is refused.
TEST(DerivePaths, FormatsTheThreePathsOrRefusesWhenOneWouldNotFit) {
    const std::string longest(254, 'd');       // the longest directory the field gives
    const std::string fitsAll(255 - 17, 'd');  // "\\MOHAA_server.exe" is the longest suffix
    struct {
        const char* what;
        std::string dir;
        bool usable;
        std::string gameExe, serverExe, mainFolder;
    } cases[] = {
        {"normal", "C:\\Games\\MOHAA", true, "C:\\Games\\MOHAA\\MOHAA.exe",
         "C:\\Games\\MOHAA\\MOHAA_server.exe", "C:\\Games\\MOHAA\\Main\\"},
        {"empty: relative to the drive's root", "", true, "\\MOHAA.exe", "\\MOHAA_server.exe",
         "\\Main\\"},
        {"trailing backslash is kept, giving two in a row", "C:\\MOHAA\\", true,
         "C:\\MOHAA\\\\MOHAA.exe", "C:\\MOHAA\\\\MOHAA_server.exe", "C:\\MOHAA\\\\Main\\"},
        {"longest that fits", fitsAll, true, fitsAll + "\\MOHAA.exe",
         fitsAll + "\\MOHAA_server.exe", fitsAll + "\\Main\\"},
        {"one more does not fit", fitsAll + "d", false, "", "", ""},
        {"too long", longest, false, "", "", ""},
    };
    // Each case starts from a fresh InstallPaths, so nothing a refused case leaves carries into
    // the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InstallPaths paths;
        paths.installDir = c.dir;
        DerivePaths(paths);
        // The directory is kept as given, even when it is refused.
        EXPECT_EQ(paths.installDir, c.dir);
        EXPECT_EQ(paths.usable, c.usable);
        EXPECT_EQ(paths.gameExe, c.gameExe);
        EXPECT_EQ(paths.serverExe, c.serverExe);
        EXPECT_EQ(paths.mainFolder, c.mainFolder);
        // The bound holds for refused cases too, since their paths are left empty.
        EXPECT_LT(paths.serverExe.size(), kInstallPathCapacity);
    }
}

// usable is worked out again on every call; it does not stay false once a directory was refused.
TEST(DerivePaths, AFittingDirectoryMakesUnusablePathsUsableAgain) {
    InstallPaths paths;
    paths.installDir = std::string(300, 'x');
    DerivePaths(paths);
    ASSERT_FALSE(paths.usable);
    paths.installDir = "D:\\MOHAA";
    DerivePaths(paths);
    EXPECT_TRUE(paths.usable);
    EXPECT_EQ(paths.mainFolder, "D:\\MOHAA\\Main\\");
}

struct ReadInstallDirCase {
    const char* what;
    bool registered;
    std::string value;
    std::string expectedDir;
};

// ReadInstallDir takes the "basepath" value under the key and expands a short name through the
// platform. It leaves the directory empty when the key is missing, the folder is gone or the value
// has 255 characters, and it derives the paths in every case.
TEST(ReadInstallDir, TakesTheRegisteredFolderInItsLongForm) {
    test::TempDir temp;
    temp.MakeDir("Long Game Folder");
    const std::string folder = temp.Join("Long Game Folder");
    const ReadInstallDirCase cases[] = {
        {"long form as registered", true, folder, folder},
        {"short form is expanded", true, "SHORT~1", folder},
        {"no key: left empty", false, "", ""},
        {"folder no longer exists", true, temp.Join("gone"), ""},
        {"value too long for its buffer", true, std::string(255, 'x'), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestPlatform platform;
        // With this entry the short name "SHORT~1" expands to the folder made above.
        platform.longNames["SHORT~1"] = folder;
        if (c.registered) platform.registry[{"Software\\2015\\MOHAA", "basepath"}] = c.value;
        InstallPaths paths;
        ReadInstallDir(platform, paths);
        EXPECT_EQ(paths.installDir, c.expectedDir);
        // Derived at once, from an empty directory too.
        EXPECT_EQ(paths.mainFolder, c.expectedDir + "\\Main\\");
    }
}

// The typed text is read with capacity 255, so 300 characters arrive as 254, which with the
// suffixes is too long to use. The paths are derived again on each read, and a trailing backslash
// is kept as typed.
TEST(InstallDirChanged, TypedDirectoryIsReadWithCapacity255) {
    MemoryForm form;
    InstallPaths paths;
    form.SetText(IDC_INSTALL_DIR, std::string(300, 'y'));
    InstallDirChanged(form, paths);
    EXPECT_EQ(paths.installDir, std::string(254, 'y'));
    EXPECT_FALSE(paths.usable);
    form.SetText(IDC_INSTALL_DIR, "E:\\MOHAA\\");
    InstallDirChanged(form, paths);
    EXPECT_EQ(paths.gameExe, "E:\\MOHAA\\\\MOHAA.exe");
}

}  // namespace
}  // namespace brennock
