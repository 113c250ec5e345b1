#include "maps/pak_scanner.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "form/launcher_form.h"
#include "maps/directory_hints.h"
#include "maps/little_endian.h"
#include "maps/read_buffer.h"
#include "maps/zip_records.h"
#include "platform/ascii_case.h"
#include "platform/platform.h"

namespace brennock {

namespace {

// At most this many bytes of a name are held, NUL included; the rest is read past.
constexpr std::size_t kHeldNameCapacity = 256;

// The game's own archives, matched on these eight leading characters only.
constexpr std::size_t kStockArchiveNameLength = 8;
const char* const kStockArchives[] = {"pak1.pk3", "pak2.pk3", "pak3.pk3",
                                      "pak4.pk3", "pak5.pk3", "pak6.pk3"};
static_assert(sizeof("pak1.pk3") - 1 == kStockArchiveNameLength);

// A map is a name in one of these folders that ends in "bsp", whatever comes
// before those three letters; its name drops the last four characters, which
// for "x.bsp" is the extension: "maps/dm/abcbsp" thus offers "dm/ab" and
// "maps/dm/bsp" offers "dm". Brennock has always read archives this way, and
// the rule is kept on purpose rather than tightened to ".bsp".
const char kDeathmatchFolder[] = "maps/dm/";
const char kObjectiveFolder[] = "maps/obj/";
constexpr std::size_t kShortestMapPath = 9;  // longer than "maps/dm/"
const char kMapSuffix[] = "bsp";
constexpr std::size_t kMapSuffixLength = 3;
// The map's name runs from after "maps/" to before the last four characters.
constexpr std::size_t kMapNameStart = 5;
constexpr std::size_t kDroppedTailLength = 4;

// Compares the first strlen(prefix) characters, ASCII letters folded; a text
// that ends sooner does not match.
bool StartsWithIgnoringCase(const char* text, const char* prefix) {
    for (; *prefix != '\0'; ++text, ++prefix) {
        if (*text == '\0' || FoldAscii(*text) != FoldAscii(*prefix)) return false;
    }
    return true;
}

bool IsStockArchive(const std::string& fileName) {
    return std::any_of(
        std::begin(kStockArchives), std::end(kStockArchives),
        [&](const char* stock) { return StartsWithIgnoringCase(fileName.c_str(), stock); });
}

// Adds the map a local header's name stands for, if it names one. `name` is
// the held, NUL-terminated part of the name.
void AddIfMap(const char* name, LauncherForm& chooser) {
    std::size_t length = std::strlen(name);
    bool inMapFolder = StartsWithIgnoringCase(name, kDeathmatchFolder) ||
                       StartsWithIgnoringCase(name, kObjectiveFolder);
    if (!inMapFolder || length < kShortestMapPath ||
        !StartsWithIgnoringCase(name + length - kMapSuffixLength, kMapSuffix)) {
        return;
    }
    // The folder and the suffix cannot overlap ("maps/dm/bsp" is the shortest
    // match), so the name below is never shorter than nothing.
    chooser.ListAdd(IDC_MAP_CHOOSER,
                    std::string(name + kMapNameStart, length - kDroppedTailLength - kMapNameStart));
}

// Reads the header whose signature has just been read into `header`, which
// must hold `size` bytes. False when the archive ends first.
bool ReadRestOfHeader(ReadBuffer& archive, std::uint32_t signature, unsigned char* header,
                      std::size_t size) {
    for (std::size_t i = 0; i < kSignatureSize; ++i) {
        header[i] = static_cast<unsigned char>(signature >> (8 * i));
    }
    return archive.Read(header + kSignatureSize, size - kSignatureSize);
}

// Reads a name, holding its first kHeldNameCapacity - 1 bytes in `held` (NUL
// terminated) and reading past the rest. False when the archive ends before
// the whole name was read.
bool ReadName(ReadBuffer& archive, std::uint32_t length, char (&held)[kHeldNameCapacity]) {
    std::memset(held, 0, sizeof held);
    std::size_t heldLength = std::min<std::size_t>(length, kHeldNameCapacity - 1);
    if (!archive.Read(reinterpret_cast<unsigned char*>(held), heldLength)) return false;
    unsigned char rest[kHeldNameCapacity];
    for (std::size_t left = length - heldLength; left > 0;) {
        std::size_t take = std::min(left, sizeof rest);
        if (!archive.Read(rest, take)) return false;
        left -= take;
    }
    return true;
}

// A central directory header and its name, extra field and comment, read
// past in full so the walk stays in step. False when the archive ends inside
// the fixed part.
bool ReadPastCentralHeader(ReadBuffer& archive) {
    unsigned char header[kCentralHeaderSize];
    if (!ReadRestOfHeader(archive, kCentralHeaderSignature, header, sizeof header)) return false;
    archive.Skip(std::uint64_t{Field16(header, kCentralNameLength)} +
                 Field16(header, kCentralExtraLength) + Field16(header, kCentralCommentLength));
    return true;
}

// A local header: its name is considered, its extra field read past and its
// data jumped over by the compressed size, an unsigned forward move (a ZIP64
// size of 0xFFFFFFFF thus moves beyond the end of any pak). A data descriptor
// entry gives size 0, so its data is then scanned like anything else. False
// when the archive ends before the whole name was read: a header cut short
// adds nothing.
bool ReadLocalHeader(ReadBuffer& archive, LauncherForm& chooser) {
    unsigned char header[kLocalHeaderSize];
    if (!ReadRestOfHeader(archive, kLocalHeaderSignature, header, sizeof header)) return false;
    char name[kHeldNameCapacity];
    if (!ReadName(archive, Field16(header, kLocalNameLength), name)) return false;
    AddIfMap(name, chooser);
    archive.Skip(std::uint64_t{Field16(header, kLocalExtraLength)} +
                 Field32(header, kLocalCompressedSize));
    return true;
}

}  // namespace

void AddArchiveMaps(ReadBuffer& archive, LauncherForm& chooser) {
    // Between headers the walk goes byte by byte, which also carries it over
    // anything it cannot size: data written with a descriptor, the end of the
    // central directory, stray bytes. The window holds the last four bytes
    // read as a little-endian field, the latest in the highest 8 bits, so it
    // equals a signature once that signature's bytes have been read.
    std::uint32_t window = 0;
    for (;;) {
        if (window == kCentralHeaderSignature) {
            if (!ReadPastCentralHeader(archive)) return;
            window = 0;
        } else if (window == kLocalHeaderSignature) {
            if (!ReadLocalHeader(archive, chooser)) return;
            window = 0;
        } else {
            unsigned char byte;
            if (!archive.ReadByte(byte)) return;
            window = window >> 8 | std::uint32_t{byte} << 24;
        }
    }
}

bool ScanArchive(Platform& platform, const std::string& fileName, LauncherForm& chooser) {
    if (IsStockArchive(fileName)) return true;
    // Straight from the system rather than through the C runtime's stream,
    // whose opens, seeks and reads each cost several system calls under Wine.
    std::unique_ptr<RandomAccessFile> file = platform.OpenRandomAccess(fileName);
    if (!file) return false;
    ReadBuffer archive(*file);
    // Reading the directory first costs a call or two, and lets the walk
    // bring in neighbouring headers at once instead of jumping to each.
    archive.Expect(HeaderRangesFromDirectory(*file));
    AddArchiveMaps(archive, chooser);
    return true;  // `file` closes the archive
}

}  // namespace brennock
