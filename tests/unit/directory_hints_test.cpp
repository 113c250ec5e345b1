// Where the walk is told to expect headers: read from the central directory of
// archives laid out byte by byte. The hints only size reads, so what matters
// is that they point at the local headers whenever the directory is sound,
// and that anything else gives none rather than nonsense.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "maps/directory_hints.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"
#include "unit/zip_bytes.h"

namespace brennock {
namespace {

using test::Central;
using test::EndOfCentralDirectory;
using test::Local;
using Offsets = std::vector<std::uint64_t>;

void Patch32(std::string& bytes, std::size_t at, std::uint32_t value) {
    std::string field;
    test::Put32(field, value);
    bytes.replace(at, 4, field);
}

constexpr std::size_t kCentralLocalOffset = 42;
constexpr std::size_t kEndDirectorySize = 12;
constexpr std::size_t kEndDirectoryOffset = 16;
constexpr std::size_t kLocalFixedSize = 30;

struct Layout {
    std::string bytes;
    Offsets locals;               // where each local header starts
    std::uint64_t directory = 0;  // where the central directory starts
};

// Stored entries with a central directory whose offsets and sizes are right.
// The directory lists the entries in `order` (indexes into `names`), each
// entry with `entryComment`, and the end record carries `archiveComment`.
Layout ArchiveWithDirectory(const std::vector<std::string>& names, std::vector<int> order = {},
                            const std::string& entryComment = "",
                            const std::string& archiveComment = "") {
    if (order.empty()) {
        for (int i = 0; i < static_cast<int>(names.size()); ++i) order.push_back(i);
    }
    Layout layout;
    for (const std::string& name : names) {
        layout.locals.push_back(layout.bytes.size());
        layout.bytes += Local(name, "contents of " + name);
    }
    layout.directory = layout.bytes.size();
    for (int i : order) {
        std::string central = Central(names[i], entryComment);
        Patch32(central, kCentralLocalOffset, static_cast<std::uint32_t>(layout.locals[i]));
        layout.bytes += central;
    }
    std::string end =
        EndOfCentralDirectory(static_cast<std::uint32_t>(names.size()), archiveComment);
    Patch32(end, kEndDirectorySize,
            static_cast<std::uint32_t>(layout.bytes.size() - layout.directory));
    Patch32(end, kEndDirectoryOffset, static_cast<std::uint32_t>(layout.directory));
    layout.bytes += end;
    return layout;
}

std::vector<ByteRange> HintsFor(const std::string& bytes) {
    test::TempDir temp;
    temp.WriteFile("hinted.pk3", bytes);
    test::TestPlatform platform;
    std::unique_ptr<RandomAccessFile> file = platform.OpenRandomAccess(temp.Join("hinted.pk3"));
    EXPECT_NE(file, nullptr);
    return file ? HeaderRangesFromDirectory(*file) : std::vector<ByteRange>{};
}

TEST(DirectoryHints, PointAtEveryLocalHeaderAndTheDirectory) {
    const std::vector<std::string> names = {"maps/dm/one.bsp", "textures/wall.tga",
                                            "maps/obj/two.bsp"};
    struct {
        const char* what;
        Layout layout;
    } cases[] = {
        {"directory in file order", ArchiveWithDirectory(names)},
        {"directory in another order", ArchiveWithDirectory(names, {2, 0, 1})},
        {"archive comment", ArchiveWithDirectory(names, {}, "", "made for the server")},
        {"a comment holding an end record's signature",
         ArchiveWithDirectory(names, {}, "", "PK\x05\x06 in a comment")},
        {"directory longer than the end read at first",
         ArchiveWithDirectory(names, {}, std::string(20000, 'c'))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ByteRange> hints = HintsFor(c.layout.bytes);
        ASSERT_EQ(hints.size(), names.size() + 1);
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(hints[i].start, c.layout.locals[i]);
            EXPECT_GE(hints[i].end, c.layout.locals[i] + kLocalFixedSize + names[i].size());
        }
        EXPECT_EQ(hints.back().start, c.layout.directory);
        EXPECT_EQ(hints.back().end, c.layout.bytes.size());
    }
}

TEST(DirectoryHints, NoneWhenTheDirectoryCannotBeTrusted) {
    const Layout sound = ArchiveWithDirectory({"maps/dm/one.bsp", "maps/dm/two.bsp"});
    struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"shorter than an end record", "PK\x05\x06"},
        {"no end record: cut short", sound.bytes.substr(0, sound.bytes.size() - 1)},
        {"data before the archive shifts every offset", std::string(100, 'x') + sound.bytes},
        {"the end record's comment runs past the end",
         sound.bytes.substr(0, sound.bytes.size() - 2) + std::string("\x05\x00", 2)},
        {"no signature at all", std::string(40000, 'z')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(HintsFor(c.bytes).empty());
    }
}

}  // namespace
}  // namespace brennock
