// ZIP records written byte by byte, for archives no real writer makes: headers
// hidden inside data or comments, sizes that lie, names cut short.
#ifndef BRENNOCK_TESTS_ZIP_BYTES_H
#define BRENNOCK_TESTS_ZIP_BYTES_H

#include <cstdint>
#include <string>
#include <vector>

namespace brennock::test {

inline void Put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8 & 0xFF);
}

inline void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

struct LocalEntry {
    std::string name;
    std::string data;
    // The size written into the header; by default the data's own size.
    std::int64_t compressedSize = -1;
    // Bit 3: sizes follow the data in a descriptor (the header then says 0).
    std::uint16_t flags = 0;
    std::string extra = "";
};

constexpr std::uint16_t kDataDescriptorFlag = 0x0008;

// A local file header with its name, extra field and data, stored.
inline std::string Local(const LocalEntry& entry) {
    std::string out = "PK\x03\x04";
    Put16(out, 20);  // version needed
    Put16(out, entry.flags);
    Put16(out, 0);  // stored
    Put32(out, 0);  // time and date
    Put32(out, 0);  // CRC, not checked by the walk
    std::uint32_t size = entry.compressedSize >= 0
                             ? static_cast<std::uint32_t>(entry.compressedSize)
                             : static_cast<std::uint32_t>(entry.data.size());
    Put32(out, size);
    Put32(out, static_cast<std::uint32_t>(entry.data.size()));
    Put16(out, static_cast<std::uint32_t>(entry.name.size()));
    Put16(out, static_cast<std::uint32_t>(entry.extra.size()));
    return out + entry.name + entry.extra + entry.data;
}

inline std::string Local(const std::string& name, const std::string& data = "data") {
    return Local(LocalEntry{name, data});
}

// The descriptor that follows data written with kDataDescriptorFlag.
inline std::string DataDescriptor(std::uint32_t size) {
    std::string out = "PK\x07\x08";
    Put32(out, 0);
    Put32(out, size);
    Put32(out, size);
    return out;
}

// A central directory file header with its name, extra field and comment.
inline std::string Central(const std::string& name, const std::string& comment = "",
                           const std::string& extra = "") {
    std::string out = "PK\x01\x02";
    Put16(out, 20);  // made by
    Put16(out, 20);  // version needed
    Put16(out, 0);   // flags
    Put16(out, 0);   // stored
    Put32(out, 0);   // time and date
    Put32(out, 0);   // CRC
    Put32(out, 0);   // compressed size
    Put32(out, 0);   // size
    Put16(out, static_cast<std::uint32_t>(name.size()));
    Put16(out, static_cast<std::uint32_t>(extra.size()));
    Put16(out, static_cast<std::uint32_t>(comment.size()));
    Put16(out, 0);  // disk
    Put16(out, 0);  // internal attributes
    Put32(out, 0);  // external attributes
    Put32(out, 0);  // local header offset
    return out + name + extra + comment;
}

// The end-of-central-directory record with an archive comment.
inline std::string EndOfCentralDirectory(std::uint32_t entries, const std::string& comment = "") {
    std::string out = "PK\x05\x06";
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, entries);
    Put16(out, entries);
    Put32(out, 0);  // central directory size
    Put32(out, 0);  // central directory offset
    Put16(out, static_cast<std::uint32_t>(comment.size()));
    return out + comment;
}

// A well-formed archive of small stored entries.
inline std::string StoredArchive(const std::vector<std::string>& names) {
    std::string locals, centrals;
    for (const std::string& name : names) {
        locals += Local(name, "contents of " + name);
        centrals += Central(name);
    }
    return locals + centrals + EndOfCentralDirectory(static_cast<std::uint32_t>(names.size()));
}

}  // namespace brennock::test

#endif
