// The archive walk's own read buffer: reads and forward moves across block
// edges, and a stream end that stays an end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "maps/read_buffer.h"
#include "support/memory_file.h"

namespace brennock {
namespace {

// At 20000 bytes the content spans many blocks for every block size tried below except 65536,
// where the whole file fits in one.
constexpr std::size_t kContentSize = 20000;

class ReadBufferTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The period of 251 divides none of the nonzero block sizes used here, so a read that
        // lands a whole block off gives a different byte.
        for (std::size_t i = 0; i < kContentSize; ++i) content_ += Expected(i);
        file_ = std::make_unique<test::MemoryFile>(content_);
    }
    // Expected(251) is 0 and Expected(300) is 49; the cast keeps the low eight bits.
    static char Expected(std::size_t at) { return static_cast<char>(at % 251); }

    std::string content_;  // byte i holds i % 251
    std::unique_ptr<test::MemoryFile> file_;
};

TEST_F(ReadBufferTest, ReadsAndSkipsAcrossBlockEdges) {
    // Moves inside a block, short ones read through, and long ones sought.
    const std::uint64_t moves[] = {0, 10, 1, 100, 3000, 9000, 511, 4097, 2000};
    // Sizes 0 and 1 are the edge cases; each size must give the same bytes for the same reads and
    // skips.
    for (std::size_t blockSize : {0, 1, 3, 16, 700, 4096, 65536}) {
        SCOPED_TRACE(blockSize);
        ReadBuffer in(*file_, blockSize);
        // Absolute offset of the next byte the buffer should hand out.
        std::size_t at = 0;
        for (std::uint64_t move : moves) {
            SCOPED_TRACE(at);
            in.Skip(move);
            at += static_cast<std::size_t>(move);
            unsigned char byte = 0;
            ASSERT_TRUE(in.ReadByte(byte));
            EXPECT_EQ(static_cast<char>(byte), Expected(at));
            unsigned char run[5] = {};
            ASSERT_TRUE(in.Read(run, sizeof run));
            EXPECT_EQ(std::string(run, run + 5), content_.substr(at + 1, 5));
            // One ReadByte plus a five-byte Read consumed six bytes.
            at += 6;
        }
        // The moves sum to 18719, and nine rounds of 6 add 54, so at is 18773 here and the skip of
        // 1226 lands on byte 19999.
        in.Skip(kContentSize - 1 - at);  // onto the last byte
        unsigned char byte = 0;
        ASSERT_TRUE(in.ReadByte(byte));
        EXPECT_EQ(static_cast<char>(byte), Expected(kContentSize - 1));
        // Past the last byte the buffer reports the end, and a zero-length skip after it must not
        // bring reads back.
        EXPECT_FALSE(in.ReadByte(byte));
        in.Skip(0);
        EXPECT_FALSE(in.ReadByte(byte));
    }
}

TEST_F(ReadBufferTest, AReadMeetingTheEndCopiesWhatIsThereAndEveryLaterReadFails) {
    for (std::size_t blockSize : {1, 7, 4096}) {
        SCOPED_TRACE(blockSize);
        ReadBuffer in(*file_, blockSize);
        // This leaves 3 bytes, 19997 to 19999, before the end.
        in.Skip(kContentSize - 3);
        unsigned char run[5] = {};
        // A five-byte read with three left fails yet still copies those three; bytes 3 and 4 of
        // run are not checked.
        EXPECT_FALSE(in.Read(run, sizeof run));
        EXPECT_EQ(std::string(run, run + 3), content_.substr(kContentSize - 3, 3));
        unsigned char byte = 0;
        EXPECT_FALSE(in.ReadByte(byte));
    }
}

TEST_F(ReadBufferTest, MovesBeyondTheEndAreFoundByTheNextRead) {
    for (std::uint64_t distance : {std::uint64_t{kContentSize}, std::uint64_t{0xFFFFFFFF},
                                   std::uint64_t{0xFFFFFFFF} * 3, ~std::uint64_t{0}}) {
        SCOPED_TRACE(distance);
        ReadBuffer in(*file_, 16);
        unsigned char byte = 0;
        ASSERT_TRUE(in.ReadByte(byte));
        // From offset 1, a skip of ~0 sums to 2^64, which a wrapping 64-bit position would hold as
        // 0.
        in.Skip(distance);
        in.Skip(distance);  // moves add up without wrapping
        EXPECT_FALSE(in.ReadByte(byte));
    }
}

TEST_F(ReadBufferTest, ExpectedRangesChangeHowMuchIsReadAtOnceNeverWhatIsRead) {
    const std::uint64_t moves[] = {0, 10, 1, 100, 3000, 9000, 511, 4097, 2000};
    // 21000, a thousand bytes past the end.
    const std::uint64_t beyondTheEnd = kContentSize + 1000;
    // Each case is a list of ranges handed to Expect before any read; overlapping, out-of-order
    // and out-of-file ranges are included.
    struct {
        const char* what;
        std::vector<ByteRange> expected;
    } cases[] = {
        {"none", {}},
        {"small ranges, some far apart", {{0, 40}, {17, 60}, {3200, 3300}, {12000, 12100}}},
        {"overlapping and nested", {{0, 9000}, {5, 20}, {8000, 16000}, {15000, 15001}}},
        {"reaching past the end", {{100, 200}, {19990, beyondTheEnd}}},
        {"starting past the end", {{beyondTheEnd, beyondTheEnd + 10}}},
        {"the whole file", {{0, kContentSize}}},
    };
    for (const auto& c : cases) {
        for (std::size_t blockSize : {1, 16, 4096, 65536}) {
            SCOPED_TRACE(std::string(c.what) + ", block " + std::to_string(blockSize));
            ReadBuffer in(*file_, blockSize);
            // Expect is only a hint: every read below must match content_ as if it were never
            // called.
            in.Expect(c.expected);
            std::size_t at = 0;
            for (std::uint64_t move : moves) {
                in.Skip(move);
                at += static_cast<std::size_t>(move);
                unsigned char run[7] = {};
                ASSERT_TRUE(in.Read(run, sizeof run));
                EXPECT_EQ(std::string(run, run + 7), content_.substr(at, 7));
                at += 7;
            }
            // Nine moves of 18719 in all plus nine seven-byte reads put at at 18782, so this skip
            // of 1216 reaches byte 19998, leaving two bytes.
            in.Skip(kContentSize - 2 - at);
            unsigned char last[3] = {};
            // The three-byte read meets the end after two bytes, so it fails but copies both.
            EXPECT_FALSE(in.Read(last, sizeof last));
            EXPECT_EQ(std::string(last, last + 2), content_.substr(kContentSize - 2));
        }
    }
}

}  // namespace
}  // namespace brennock
