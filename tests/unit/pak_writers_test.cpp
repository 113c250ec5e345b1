// Pak archives as real ZIP writers make them: with sizes in the local headers,
// streamed with data descriptors, with ZIP64 sizes, with folder entries,
// manifests and extra fields. Each writer must be installed (Debian packages:
// zip, p7zip-full, libarchive-tools, a JDK such as openjdk-17-jdk-headless, python3).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "maps/pak_scanner.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"
#include "unit/recording_chooser.h"

namespace brennock {
namespace {

using Names = std::vector<std::string>;

// Words in a fixed pseudo-random order: compresses like real text, and the
// deflated bytes are the same on every run.
std::string SampleText(std::size_t size, unsigned seed) {
    static const char* const kWords[] = {"brush ",         "origin ", "light ", "{\n",  "}\n",
                                         "textures/wall ", "0 ",      "128 ",   "-64 ", "spawn "};
    std::string text;
    while (text.size() < size) {
        seed = seed * 1103515245u + 12345u;
        text += kWords[(seed >> 16) % 10];
    }
    return text;
}

// Lays out an add-on's files the way its author had them on disk.
void WriteAddonTree(const test::TempDir& temp) {
    const char* const files[] = {
        "maps/dm/mymap.bsp", "maps/obj/base.BSP",    "MAPS/DM/Upper.Bsp",
        "maps/dm/.bsp",      "maps/dm/bsp",          "maps/dm/mymap.jpg",
        "maps/mp/x.bsp",     "maps/dm/sub/deep.bsp", "textures/wall.tga",
    };
    unsigned seed = 1;
    for (const char* file : files)
        temp.WriteFile(std::string("src/") + file, SampleText(20000, seed++));
    // A file name holding backslashes, as a Windows path stored wrongly would.
    test::WriteWholeFile(temp.path() + "/src/maps\\dm\\back.bsp", SampleText(300, seed));
}

// The maps the tree above holds, sorted.
const Names kTreeMaps = {"DM/Upper", "dm", "dm/", "dm/mymap", "dm/sub/deep", "obj/base"};

const char kEverything[] = "maps MAPS textures 'maps\\dm\\back.bsp'";

const char kPythonStreamed[] = R"(
import os, sys, zipfile
# stdout is a pipe: zipfile cannot seek back, so it writes data descriptors.
with zipfile.ZipFile(sys.stdout.buffer, "w", zipfile.ZIP_DEFLATED) as pak:
    for folder, subfolders, files in os.walk("."):
        subfolders.sort()
        for name in sorted(files):
            pak.write(os.path.join(folder, name)[2:])
)";

const char kPythonZip64[] = R"(
import zipfile
with zipfile.ZipFile("../out.pk3", "w", zipfile.ZIP_DEFLATED) as pak:
    with pak.open("maps/dm/first.bsp", "w", force_zip64=True) as entry:
        entry.write(open("maps/dm/mymap.bsp", "rb").read())
    pak.write("maps/obj/base.BSP")
)";

TEST(PakWriters, EveryWritersArchiveGivesTheMapsItHolds) {
    struct {
        const char* what;
        const char* tool;
        const char* package;
        std::string command;  // run in the tree's folder, writes ../out.pk3
        const char* script;   // saved as ../writer.py first, when given
        Names maps;           // sorted
    } cases[] = {
        {"Info-ZIP zip", "zip", "zip", std::string("zip -q -r ../out.pk3 ") + kEverything, nullptr,
         kTreeMaps},
        {"Info-ZIP zip, stored", "zip", "zip",
         std::string("zip -q -0 -r ../out.pk3 ") + kEverything, nullptr, kTreeMaps},
        {"Info-ZIP zip streamed to a pipe: data descriptors", "zip", "zip",
         std::string("zip -q -r - ") + kEverything + " | cat > ../out.pk3", nullptr, kTreeMaps},
        {"Info-ZIP zip with stdin between files: ZIP64 sizes end the walk",
         "zip",
         "zip",
         "cat maps/dm/mymap.bsp | zip -q ../out.pk3 maps/obj/base.BSP - maps/dm/mymap.bsp",
         nullptr,
         {"obj/base"}},
        {"Info-ZIP zip with stdin, ZIP64 turned off",
         "zip",
         "zip",
         "cat maps/dm/mymap.bsp | zip -q -fz- ../out.pk3 maps/obj/base.BSP - maps/dm/mymap.bsp",
         nullptr,
         {"dm/mymap", "obj/base"}},
        {"Python zipfile to an unseekable stream", "python3", "python3",
         "python3 ../writer.py | cat > ../out.pk3", kPythonStreamed, kTreeMaps},
        {"Python zipfile forcing ZIP64: the walk ends after that entry",
         "python3",
         "python3",
         "python3 ../writer.py",
         kPythonZip64,
         {"dm/first"}},
        {"7-Zip", "7z", "p7zip-full",
         std::string("7z a -tzip -bd -bso0 -bsp0 ../out.pk3 ") + kEverything, nullptr, kTreeMaps},
        {"bsdtar", "bsdtar", "libarchive-tools",
         std::string("bsdtar --format zip -cf ../out.pk3 ") + kEverything, nullptr, kTreeMaps},
        {"jar", "jar", "openjdk-17-jdk-headless", std::string("jar cf ../out.pk3 ") + kEverything,
         nullptr, kTreeMaps},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::system((std::string("command -v ") + c.tool + " >/dev/null 2>&1").c_str()) != 0) {
            ADD_FAILURE() << c.tool << " is not installed (Debian package " << c.package << ")";
            continue;
        }
        test::TempDir temp;
        WriteAddonTree(temp);
        if (c.script) temp.WriteFile("writer.py", c.script);
        std::string command = "cd '" + temp.Join("src") + "' && " + c.command;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;

        test::TestPlatform platform;
        platform.SetCurrentDir(temp.path());
        test::RecordingChooser chooser;
        EXPECT_TRUE(ScanArchive(platform, "out.pk3", chooser));
        Names maps = chooser.added;
        std::sort(maps.begin(), maps.end());
        EXPECT_EQ(maps, c.maps);
    }
}

}  // namespace
}  // namespace brennock
