// Any bytes as a pak archive: the scan must neither crash nor overflow, and
// whatever the block edges, it must add exactly what a plain walk over the
// bytes in memory adds (a stream model: position, end flag, seeks that clear it).
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "maps/pak_scanner.h"
#include "maps/read_buffer.h"
#include "support/memory_file.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"
#include "unit/recording_chooser.h"

namespace {

using brennock::test::RecordingChooser;
using Names = std::vector<std::string>;

// The bytes as a C stream would give them.
class MemoryStream {
public:
    // Only a reference is kept, so bytes must outlive the stream.
    explicit MemoryStream(const std::string& bytes) : bytes_(bytes) {}

    // This mirrors fread plus feof. A short read sets the end flag: with 10 bytes at position 8,
    // Read of 4 copies 2 and sets atEnd.
    std::size_t Read(unsigned char* into, std::size_t count) {
        std::size_t take = 0;
        if (position_ < bytes_.size()) {
            take =
                static_cast<std::size_t>(std::min<std::uint64_t>(count, bytes_.size() - position_));
            std::memcpy(into, bytes_.data() + position_, take);
            position_ += take;
        }
        if (take < count) atEnd_ = true;
        return take;
    }
    // Only called right after a signature's four bytes were read, so position is at least 4. Like
    // a seek, it clears the end flag.
    void Back4() {
        position_ -= 4;
        atEnd_ = false;
    }
    // This may move past the end. The next Read then copies nothing and sets atEnd.
    void Forward(std::uint64_t count) {
        position_ += count;
        atEnd_ = false;
    }
    bool AtEnd() const { return atEnd_; }

private:
    const std::string& bytes_;
    std::uint64_t position_ = 0;
    bool atEnd_ = false;
};

// Little-endian, as zip fields are stored.
unsigned Get16(const unsigned char* p) { return p[0] | p[1] << 8; }

// Only text is lowercased, so prefix must already be lowercase. Text ending first gives false.
bool FoldedPrefix(const char* text, const char* prefix) {
    for (; *prefix; ++text, ++prefix) {
        if (!*text || std::tolower(static_cast<unsigned char>(*text)) != *prefix) return false;
    }
    return true;
}

// Reads a field of `length` bytes, holding the first 255; false when cut short.
bool ReadField(MemoryStream& in, unsigned length, char (&held)[256]) {
    // Zeroing first keeps held NUL-ended, since at most 255 of the 256 bytes are filled.
    std::memset(held, 0, sizeof held);
    unsigned heldLength = length < 255 ? length : 255;
    bool whole = in.Read(reinterpret_cast<unsigned char*>(held), heldLength) == heldLength;
    unsigned char rest[1];
    // Bytes past 255 are read one by one so the position still moves. For length 300, 255 are held
    // and 45 skipped; once short, whole stays false.
    for (unsigned i = heldLength; i < length; ++i) whole = in.Read(rest, 1) == 1 && whole;
    return whole;
}

// window holds the last four bytes read, first byte highest, so the zip signatures PK\1\2 (central
// directory, 46-byte header) and PK\3\4 (local file, 30-byte header) appear as these constants.
Names ReferenceWalk(const std::string& bytes) {
    Names added;
    MemoryStream in(bytes);
    std::uint32_t window = 0;
    char field[256];
    while (!in.AtEnd()) {
        if (window == 0x504B0102) {
            in.Back4();
            unsigned char header[46];
            if (in.Read(header, sizeof header) < sizeof header) break;
            ReadField(in, Get16(header + 28), field);
            ReadField(in, Get16(header + 30), field);
            ReadField(in, Get16(header + 32), field);
            // Resetting the window means the header's own bytes can't match a signature again.
            window = 0;
        } else if (window == 0x504B0304) {
            in.Back4();
            unsigned char header[30];
            if (in.Read(header, sizeof header) < sizeof header) break;
            // A cut-short name ends the walk without adding it.
            if (!ReadField(in, Get16(header + 26), field)) break;
            std::size_t length = std::strlen(field);
            // A name is added only if it starts with maps/dm/ or maps/obj/ (any case), ends in bsp
            // and is longer than 8. For "maps/dm/q1.bsp" (length 14), the name kept starts at
            // offset 5 with length 5, giving "dm/q1".
            if ((FoldedPrefix(field, "maps/dm/") || FoldedPrefix(field, "maps/obj/")) &&
                length > 8 && FoldedPrefix(field + length - 3, "bsp")) {
                added.emplace_back(field + 5, length - 4 - 5);
            }
            ReadField(in, Get16(header + 28), field);
            // The compressed size is joined from two halves, and that many data bytes are skipped
            // unscanned.
            std::uint32_t size = Get16(header + 18) | static_cast<std::uint32_t>(Get16(header + 20))
                                                          << 16;
            in.Forward(size);
            window = 0;
        } else {
            unsigned char byte = 0;
            if (in.Read(&byte, 1) == 1) window = window << 8 | byte;
        }
    }
    return added;
}

void Expect(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

// The temp file and its path live for the whole run. Each input is checked against the reference
// walk in two ways: through ScanArchive on the file, and through ReadBuffer at several block sizes
// so that signatures and fields straddle block edges. The vector comparison demands the same names
// in the same order.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static brennock::test::TempDir temp;
    static const std::string path = temp.Join("fuzz.pk3");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    brennock::test::WriteWholeFile(path, bytes);
    const Names expected = ReferenceWalk(bytes);

    brennock::test::TestPlatform platform;
    RecordingChooser scanned;
    // The scan must report success for any bytes.
    Expect(brennock::ScanArchive(platform, path, scanned));
    Expect(scanned.added == expected);

    for (std::size_t blockSize : {1, 5, 64, 700}) {
        brennock::test::MemoryFile file(bytes);
        brennock::ReadBuffer archive(file, blockSize);
        RecordingChooser walked;
        brennock::AddArchiveMaps(archive, walked);
        Expect(walked.added == expected);
    }
    return 0;
}
