#include "maps/directory_hints.h"

#include <algorithm>
#include <cstdint>

#include "maps/little_endian.h"
#include "maps/zip_records.h"

namespace brennock {

namespace {

// Read first from the end of the file: the end record and, for most paks,
// the whole central directory.
constexpr std::size_t kTailSize = 16 * 1024;
// A larger directory is not read first: the hints would cost more than they save.
constexpr std::uint64_t kLargestDirectory = 1024 * 1024;

// What a local header's extra field may add to the central one's length
// (Info-ZIP's time stamps, for one, are longer there).
constexpr std::uint64_t kLocalExtraAllowance = 32;

// The end record's place in `tail`, which holds the file's last bytes: the
// last signature whose record and comment reach exactly to the end. False
// when there is none.
bool FindEndRecord(const std::vector<unsigned char>& tail, std::size_t& at) {
    if (tail.size() < kEndRecordSize) return false;
    for (std::size_t i = tail.size() - kEndRecordSize + 1; i-- > 0;) {
        if (HasSignature(&tail[i], kEndRecordSignature) &&
            i + kEndRecordSize + Field16(&tail[i], kEndCommentLength) == tail.size()) {
            at = i;
            return true;
        }
    }
    return false;
}

// The local header ranges the directory's entries name, as far as its
// entries can be read whole.
void AddLocalHeaderRanges(const unsigned char* directory, std::size_t size,
                          std::vector<ByteRange>& ranges) {
    for (std::size_t at = 0; size - at >= kCentralHeaderSize;) {
        const unsigned char* entry = directory + at;
        if (!HasSignature(entry, kCentralHeaderSignature)) return;
        std::uint64_t name = Field16(entry, kCentralNameLength);
        std::uint64_t extra = Field16(entry, kCentralExtraLength);
        std::uint64_t local = Field32(entry, kCentralLocalOffset);
        ranges.push_back({local, local + kLocalHeaderSize + name + extra + kLocalExtraAllowance});
        std::uint64_t length =
            kCentralHeaderSize + name + extra + Field16(entry, kCentralCommentLength);
        if (length > size - at) return;
        at += static_cast<std::size_t>(length);
    }
}

}  // namespace

std::vector<ByteRange> HeaderRangesFromDirectory(RandomAccessFile& file) {
    std::vector<ByteRange> ranges;
    const std::uint64_t fileSize = file.Size();
    const std::size_t tailSize =
        static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, kTailSize));
    const std::uint64_t tailStart = fileSize - tailSize;
    std::vector<unsigned char> tail(tailSize);
    std::size_t end = 0;
    if (file.ReadAt(tailStart, tail.data(), tailSize) != tailSize || !FindEndRecord(tail, end)) {
        return ranges;
    }
    // The directory lies right before the end record, or the offsets mean
    // something else (data before the archive, ZIP64): no hints then.
    const std::uint64_t directorySize = Field32(&tail[end], kEndDirectorySize);
    const std::uint64_t directoryStart = Field32(&tail[end], kEndDirectoryOffset);
    if (directoryStart + directorySize != tailStart + end || directorySize > kLargestDirectory) {
        return ranges;
    }
    std::vector<unsigned char> directory;
    const unsigned char* entries = nullptr;
    if (directoryStart >= tailStart) {
        entries = &tail[static_cast<std::size_t>(directoryStart - tailStart)];
    } else {
        directory.resize(static_cast<std::size_t>(directorySize));
        if (file.ReadAt(directoryStart, directory.data(), directory.size()) != directory.size()) {
            return ranges;
        }
        entries = directory.data();
    }
    AddLocalHeaderRanges(entries, static_cast<std::size_t>(directorySize), ranges);
    ranges.push_back({directoryStart, fileSize});
    std::sort(ranges.begin(), ranges.end(),
              [](const ByteRange& a, const ByteRange& b) { return a.start < b.start; });
    return ranges;
}

}  // namespace brennock
