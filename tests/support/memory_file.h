// A RandomAccessFile over bytes in memory, for walking archives in the tests
// and the fuzzer without a file.
#ifndef BRENNOCK_TESTS_MEMORY_FILE_H
#define BRENNOCK_TESTS_MEMORY_FILE_H

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/platform.h"

namespace brennock::test {

class MemoryFile : public RandomAccessFile {
public:
    explicit MemoryFile(std::string bytes) : bytes_(std::move(bytes)) {}

    std::size_t ReadAt(std::uint64_t offset, unsigned char* into, std::size_t count) override {
        if (offset >= bytes_.size()) return 0;
        const std::size_t take =
            static_cast<std::size_t>(std::min<std::uint64_t>(count, bytes_.size() - offset));
        std::memcpy(into, bytes_.data() + offset, take);
        return take;
    }

    std::uint64_t Size() override { return bytes_.size(); }

private:
    std::string bytes_;
};

}  // namespace brennock::test

#endif
