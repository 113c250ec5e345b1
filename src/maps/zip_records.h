// The ZIP records the archive walk and the directory hints read: their
// signatures, fixed sizes and the offsets of the fields used, counted from
// the record's signature, as PKWARE's APPNOTE.TXT lays them out.
#ifndef BRENNOCK_ZIP_RECORDS_H
#define BRENNOCK_ZIP_RECORDS_H

#include <cstddef>
#include <cstdint>

#include "maps/little_endian.h"

namespace brennock {

// Every record starts with four bytes, "PK" and two more; each signature here
// is those bytes read as a little-endian 32-bit field.
constexpr std::size_t kSignatureSize = 4;
constexpr std::uint32_t kLocalHeaderSignature = 0x04034B50;    // 50 4B 03 04
constexpr std::uint32_t kCentralHeaderSignature = 0x02014B50;  // 50 4B 01 02
constexpr std::uint32_t kEndRecordSignature = 0x06054B50;      // 50 4B 05 06

// Local file header: the fixed part, then the name, the extra field and the data.
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::size_t kLocalCompressedSize = 18;  // 32 bits
constexpr std::size_t kLocalNameLength = 26;      // 16 bits
constexpr std::size_t kLocalExtraLength = 28;     // 16 bits

// Central directory file header: the fixed part, then the name, the extra
// field and the comment.
constexpr std::size_t kCentralHeaderSize = 46;
constexpr std::size_t kCentralNameLength = 28;     // 16 bits
constexpr std::size_t kCentralExtraLength = 30;    // 16 bits
constexpr std::size_t kCentralCommentLength = 32;  // 16 bits
constexpr std::size_t kCentralLocalOffset = 42;    // 32 bits, the local header's place

// End of central directory record: the fixed part, then the archive comment.
constexpr std::size_t kEndRecordSize = 22;
constexpr std::size_t kEndDirectorySize = 12;    // 32 bits
constexpr std::size_t kEndDirectoryOffset = 16;  // 32 bits
constexpr std::size_t kEndCommentLength = 20;    // 16 bits

// True when the record starts with `signature`; the caller has checked that
// kSignatureSize bytes are there.
inline bool HasSignature(const unsigned char* record, std::uint32_t signature) {
    return Field32(record, 0) == signature;
}

}  // namespace brennock

#endif
