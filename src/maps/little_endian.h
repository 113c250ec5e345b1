// Little-endian fields at explicit offsets, as ZIP records store them.
#ifndef BRENNOCK_LITTLE_ENDIAN_H
#define BRENNOCK_LITTLE_ENDIAN_H

#include <cstddef>
#include <cstdint>

namespace brennock {

// The caller has checked that the field lies inside the record.
inline std::uint32_t Field16(const unsigned char* record, std::size_t offset) {
    return static_cast<std::uint32_t>(record[offset] | record[offset + 1] << 8);
}

inline std::uint32_t Field32(const unsigned char* record, std::size_t offset) {
    return Field16(record, offset) | Field16(record, offset + 2) << 16;
}

}  // namespace brennock

#endif
