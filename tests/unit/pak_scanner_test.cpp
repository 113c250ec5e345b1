// The walk through a pak archive's local headers, on archives written byte by
// byte: what it adds, what it passes over, and where it stops.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "maps/pak_scanner.h"
#include "maps/read_buffer.h"
#include "support/memory_file.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"
#include "unit/recording_chooser.h"
#include "unit/zip_bytes.h"

namespace brennock {
namespace {

using test::Central;
using test::DataDescriptor;
using test::EndOfCentralDirectory;
using test::kDataDescriptorFlag;
using test::Local;
using test::LocalEntry;
using test::StoredArchive;
using Names = std::vector<std::string>;

// Block sizes that put block edges inside signatures, headers and names.
const std::size_t kBlockSizes[] = {1, 3, 4, 5, 31, 4096, ReadBuffer::kDefaultBlockSize};

// Walks `bytes` as an archive file read through blocks of `blockSize`.
Names Walk(const std::string& bytes, std::size_t blockSize) {
    // Reading the archive from memory through ReadBuffer lets the block size be forced. The
    // chooser keeps the added names in the order AddArchiveMaps reports them.
    test::MemoryFile file(bytes);
    ReadBuffer archive(file, blockSize);
    test::RecordingChooser chooser;
    AddArchiveMaps(archive, chooser);
    return chooser.added;
}

// Scans `bytes` saved as "addon.pk3" the way the search does.
Names Scan(const std::string& bytes) {
    // Sets the current directory to the temporary folder so that the bare name "addon.pk3"
    // resolves. ScanArchive must return true for an archive that opens.
    test::TempDir temp;
    temp.WriteFile("addon.pk3", bytes);
    test::TestPlatform platform;
    platform.SetCurrentDir(temp.path());
    test::RecordingChooser chooser;
    EXPECT_TRUE(ScanArchive(platform, "addon.pk3", chooser));
    return chooser.added;
}

// The file scan and the walk at every block size must give the same names. A header, signature or
// name split across two blocks must not be lost or reported twice.
void ExpectWalkAdds(const std::string& bytes, const Names& expected) {
    EXPECT_EQ(Scan(bytes), expected);
    for (std::size_t blockSize : kBlockSizes) {
        SCOPED_TRACE("block size " + std::to_string(blockSize));
        EXPECT_EQ(Walk(bytes, blockSize), expected);
    }
}

// Only names beginning "maps/dm/" or "maps/obj/" with forward slashes and ending in "bsp" in any
// case give a map. The map name is formed by dropping the leading "maps/" and the last four bytes,
// so "maps/dm/bsp" gives "dm".
TEST(PakScanner, MapNamesComeFromLocalHeaderNames) {
    // 8 + 243 + 4 = 255 bytes, the longest name held in full.
    const std::string name255 = "maps/dm/" + std::string(243, 'a') + ".bsp";
    // 8 + 244 + 4 = 256 bytes. Only the first 255 are held, and they end in ".bs", so no map is
    // added.
    const std::string cutToHeld = "maps/dm/" + std::string(244, 'a') + ".bsp";  // 256 bytes
    // 8 + 244 + 3 + 45 = 300 bytes. The held 255 bytes end in "bsp", so dropping the last four
    // gives "dm/" followed by 243 'a'.
    const std::string bspAtTheCut =
        "maps/dm/" + std::string(244, 'a') + "bsp" + std::string(45, 'z');
    struct {
        const char* what;
        std::string name;
        Names added;
    } cases[] = {
        {"deathmatch map", "maps/dm/mymap.bsp", {"dm/mymap"}},
        {"objective map, suffix in capitals", "maps/obj/base.BSP", {"obj/base"}},
        {"folder case kept", "MAPS/DM/Upper.Bsp", {"DM/Upper"}},
        {"a stock map's file again", "maps/DM/MOHDM1.bsp", {"DM/MOHDM1"}},
        {"sub-folder", "maps/dm/sub/deep.bsp", {"dm/sub/deep"}},
        {"nothing before the suffix", "maps/dm/.bsp", {"dm/"}},
        {"suffix alone", "maps/dm/bsp", {"dm"}},
        {"suffix alone in obj", "maps/obj/bsp", {"obj"}},
        {"last four dropped whatever they are", "maps/dm/x.xbsp", {"dm/x."}},
        {"folder entry", "maps/dm/", {}},
        {"obj folder entry", "maps/obj/", {}},
        {"not a bsp", "maps/dm/mymap.jpg", {}},
        {"other folder", "maps/mp/x.bsp", {}},
        {"backslashes", "maps\\dm\\back.bsp", {}},
        {"backslash after dm", "maps/dm\\back.bsp", {}},
        {"not at the start", "xmaps/dm/a.bsp", {}},
        {"too short for the folder", "maps/dm", {}},
        {"the name stops at a NUL", std::string("maps/dm/a.bsp\0.txt", 18), {"dm/a"}},
        {"255 bytes, held whole", name255, {"dm/" + std::string(243, 'a')}},
        {"256 bytes: the held part ends \".bs\"", cutToHeld, {}},
        {"300 bytes: the held part ends \"bsp\"", bspAtTheCut, {"dm/" + std::string(243, 'a')}},
        {"65535 bytes, read past in full", "maps/dm/" + std::string(65527, 'n'), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The entry after shows the walk is still in step.
        Names expected = c.added;
        // Appending "dm/after" to every case checks that the walk gets past each name to the next
        // header, even past a 65535-byte name.
        expected.push_back("dm/after");
        ExpectWalkAdds(StoredArchive({c.name, "maps/dm/after.bsp"}), expected);
    }
}

// After each header the walk jumps over stored data whose size is known. It scans byte by byte
// when the size is 0 or the data-descriptor flag is set, so headers inside such data are found.
TEST(PakScanner, WalksHeadersInFileOrderAndScansWhatItCannotSize) {
    // A whole local header, placed inside other entries' data and fields, shows which parts the
    // walk reads past and which it scans.
    const std::string hidden = Local("maps/dm/hidden.bsp");
    // The data is "xx" + hidden + "yy", with size 0 and the descriptor flag. The descriptor's
    // size, hidden.size() + 4, counts the four added bytes.
    const std::string withDescriptor =
        Local(LocalEntry{"maps/dm/outer.bsp", "xx" + hidden + "yy", 0, kDataDescriptorFlag}) +
        DataDescriptor(static_cast<std::uint32_t>(hidden.size() + 4));
    // The cut-short cases rely on the 30-byte fixed local header. 30 + 11 stops inside the 15-byte
    // name "maps/dm/bsp.bsp". 30 + 13 + 2 keeps the 13-byte name whole but only two bytes of the
    // extra field.
    struct {
        const char* what;
        std::string bytes;
        Names added;
    } cases[] = {
        {"empty file", "", {}},
        {"no signature", "plain text, not an archive at all", {}},
        {"file order, not sorted",
         StoredArchive({"maps/obj/b.bsp", "maps/dm/a.bsp"}),
         {"obj/b", "dm/a"}},
        {"stray bytes and a partial signature before a header",
         "junk PK\x03" + Local("maps/dm/a.bsp") + "PK" + Local("maps/dm/b.bsp"),
         {"dm/a", "dm/b"}},
        {"stored data holding a whole local header is jumped over",
         Local("maps/dm/outer.bsp", hidden) + Local("maps/dm/next.bsp"),
         {"dm/outer", "dm/next"}},
        {"data-descriptor data holding a local header is scanned",
         withDescriptor + Local("maps/dm/next.bsp"),
         {"dm/outer", "dm/hidden", "dm/next"}},
        {"size 0 without a descriptor: the data is scanned too",
         Local(LocalEntry{"maps/dm/a.bsp", hidden, 0}),
         {"dm/a", "dm/hidden"}},
        {"extra field holding a local header is read past",
         Local(LocalEntry{"maps/dm/a.bsp", "data", -1, 0, hidden}),
         {"dm/a"}},
        {"file comment holding 50 4B 05 06 and a local header is read past",
         Local("maps/dm/a.bsp") + Central("maps/dm/a.bsp", "PK\x05\x06 then " + hidden) +
             EndOfCentralDirectory(1),
         {"dm/a"}},
        {"central header's long name, extra and comment are read past in full",
         Central(std::string(300, 'n') + hidden, std::string(1000, 'c') + hidden, hidden) +
             Local("maps/dm/after.bsp"),
         {"dm/after"}},
        {"archive comment holding a local header is scanned",
         Local("maps/dm/a.bsp") + Central("maps/dm/a.bsp") + EndOfCentralDirectory(1, hidden),
         {"dm/a", "dm/hidden"}},
        {"header cut short adds nothing",
         Local("maps/dm/a.bsp") + Local("maps/dm/b.bsp").substr(0, 20),
         {"dm/a"}},
        {"name cut short adds nothing",
         Local("maps/dm/a.bsp") + Local("maps/dm/bsp.bsp").substr(0, 30 + 11),
         {"dm/a"}},
        {"central header cut short ends the walk",
         Local("maps/dm/a.bsp") + Central("maps/dm/a.bsp").substr(0, 40),
         {"dm/a"}},
        {"extra field cut short: the name was read whole",
         Local(LocalEntry{"maps/dm/a.bsp", "", -1, 0, "extra"}).substr(0, 30 + 13 + 2),
         {"dm/a"}},
        {"data cut short: the header was read whole",
         Local(LocalEntry{"maps/dm/a.bsp", "only a little", 100000}),
         {"dm/a"}},
        {"ZIP64 size 0xFFFFFFFF moves beyond the end",
         Local(LocalEntry{"maps/dm/big.bsp", "data", 0xFFFFFFFF}) + Local("maps/dm/after.bsp"),
         {"dm/big"}},
        {"a size of 2 GiB moves forward, never back",
         Local(LocalEntry{"maps/dm/big.bsp", "data", 0x80000000}) + Local("maps/dm/after.bsp"),
         {"dm/big"}},
    };
    // A size of 0xFFFFFFFF or 0x80000000 moves the position forward past the file's end, so the
    // header after it is never reached.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectWalkAdds(c.bytes, c.added);
    }
}

// Names whose first eight characters are "pak1.pk3" to "pak6.pk3", in any case, are skipped
// without being opened. "pak2.pk3.old.pk3" is therefore skipped, while "pak0", "pak7" and "pak10"
// are walked.
TEST(PakScanner, GameArchivesAreNeverOpened) {
    struct {
        const char* file;
        bool walked;
    } cases[] = {
        {"pak1.pk3", false},  {"pak6.pk3", false},         {"PAK3.PK3", false},
        {"Pak5.Pk3", false},  {"pak2.pk3.old.pk3", false},  // the first eight characters
        {"pak10.pk3", true},  {"pak0.pk3", true},          {"pak7.pk3", true},
        {"mypak1.pk3", true}, {"pak1.zip.pk3", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        test::TempDir temp;
        temp.WriteFile(c.file, StoredArchive({"maps/dm/inside.bsp"}));
        test::TestPlatform platform;
        platform.SetCurrentDir(temp.path());
        test::RecordingChooser chooser;
        EXPECT_TRUE(ScanArchive(platform, c.file, chooser));
        EXPECT_EQ(chooser.added, c.walked ? Names{"dm/inside"} : Names{});
        // The change of directory is logged whether or not the archive is then opened.
        Names expectedLog = {"chdir " + temp.path()};
        if (c.walked) expectedLog.push_back(std::string("open ") + c.file);
        EXPECT_EQ(platform.log, expectedLog);
    }
}

// A failed open and a missing file both make ScanArchive return false, with nothing added.
TEST(PakScanner, AnArchiveThatCannotBeOpenedIsNotScanned) {
    test::TempDir temp;
    temp.WriteFile("locked.pk3", StoredArchive({"maps/dm/inside.bsp"}));
    test::TestPlatform platform;
    platform.SetCurrentDir(temp.path());
    // Makes the platform's open of locked.pk3 fail even though the file exists.
    platform.Fail("open", "locked.pk3");
    test::RecordingChooser chooser;
    EXPECT_FALSE(ScanArchive(platform, "locked.pk3", chooser));
    EXPECT_FALSE(ScanArchive(platform, "missing.pk3", chooser));
    EXPECT_TRUE(chooser.added.empty());
}

}  // namespace
}  // namespace brennock
