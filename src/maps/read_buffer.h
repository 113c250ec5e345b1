// Reads a file through a block of its own. Moving forward inside the block is
// a pointer move, and a short move beyond it is read through, so walking an
// archive header by header costs one read per block rather than a seek and a
// read per header: under Wine every call into the system is dear.
#ifndef BRENNOCK_READ_BUFFER_H
#define BRENNOCK_READ_BUFFER_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/platform.h"

namespace brennock {

// Bytes [start, end) of a file.
struct ByteRange {
    std::uint64_t start;
    std::uint64_t end;
};

class ReadBuffer {
public:
    // The most read at once, while scanning on without moves.
    static constexpr std::size_t kDefaultBlockSize = 64 * 1024;
    // The first read after a move beyond the block: a header, its name and
    // extra field, and often the next small entries. Reading more costs time
    // (the system copies every byte) that a walk jumping entry to entry wastes.
    static constexpr std::size_t kFirstReadSize = 512;

    // Reads `file` from its start; it stays owned by the caller. A block size
    // of 0 is taken as 1. The first read, and each after a move beyond the
    // block, asks for kFirstReadSize bytes; each that follows on without a
    // move for twice as many as the last, up to the block size.
    explicit ReadBuffer(RandomAccessFile& file, std::size_t blockSize = kDefaultBlockSize);
    ~ReadBuffer();

    ReadBuffer(const ReadBuffer&) = delete;
    ReadBuffer& operator=(const ReadBuffer&) = delete;

    // One byte; false once the file has ended or failed.
    bool ReadByte(unsigned char& byte) {
        if (next_ == filled_ && !Refill()) return false;
        byte = block_[next_++];
        return true;
    }

    // Exactly `count` bytes into `into`. False when the file ends or fails
    // first; what was there has then been copied and every later read fails.
    bool Read(unsigned char* into, std::size_t count);

    // Moves forward by `count` bytes without reading them. Nothing is checked
    // here: a move beyond the end is found by the next read, which fails.
    void Skip(std::uint64_t count);

    // Ranges the reader will likely be asked for, sorted by their start. A
    // read that starts inside one reaches to its end and through the ranges
    // that follow it closely, as far as the block holds, so that neighbouring
    // headers come in one call. They only size reads: what is read is the file.
    void Expect(std::vector<ByteRange> ranges);

private:
    bool Refill();
    std::size_t PassSkipped();
    std::size_t ExpectedReadSize(std::uint64_t start, std::uint64_t next);

    RandomAccessFile& file_;
    std::size_t capacity_;
    std::unique_ptr<unsigned char[]> block_;  // left uninitialised: only read bytes are used
    std::size_t next_ = 0;                    // the next byte to hand out
    std::size_t filled_ = 0;                  // bytes of block_ holding data
    std::size_t readSize_;                    // what the last read asked for
    std::uint64_t position_ = 0;              // where the file goes on after the block
    std::uint64_t skipped_ = 0;               // bytes to pass there before the next block
    bool ended_ = false;                      // the file ended or failed: no block is read after
    std::vector<ByteRange> expected_;
    std::size_t nextExpected_ = 0;  // the first expected range not yet passed
};

}  // namespace brennock

#endif
