// Reads a binary stream through a block of its own. Moving forward inside the
// block is a pointer move, so walking an archive header by header costs one
// call into the C runtime per block rather than one per seek: under Wine each
// seek on the runtime's stream is a system call.
#ifndef BRENNOCK_READ_BUFFER_H
#define BRENNOCK_READ_BUFFER_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace brennock {

class ReadBuffer {
public:
    // The most read at once, while scanning on without moves.
    static constexpr std::size_t kDefaultBlockSize = 64 * 1024;
    // The first read after a move beyond the block: a header, its name and
    // extra field, and often the next small entries. Reading more costs time
    // (the system copies every byte) that a walk jumping entry to entry wastes.
    static constexpr std::size_t kFirstReadSize = 512;

    // Reads `stream`, which must stand at its start (as just opened); it stays
    // open and owned by the caller. A block size of 0 is taken as 1. The first
    // read, and each after a move beyond the block, asks for kFirstReadSize
    // bytes; each that follows on without a move for twice as many as the last,
    // up to the block size.
    explicit ReadBuffer(std::FILE* stream, std::size_t blockSize = kDefaultBlockSize);

    // One byte; false once the stream has ended or failed.
    bool ReadByte(unsigned char& byte) {
        if (next_ == filled_ && !Refill()) return false;
        byte = block_[next_++];
        return true;
    }

    // Exactly `count` bytes into `into`. False when the stream ends or fails
    // first; what was there has then been copied and every later read fails.
    bool Read(unsigned char* into, std::size_t count);

    // Moves forward by `count` bytes without reading them. Nothing is checked
    // here: a move beyond the end is found by the next read, which fails.
    void Skip(std::uint64_t count);

private:
    bool Refill();
    bool MoveStream(std::size_t& readThrough);

    std::FILE* stream_;
    std::size_t capacity_;
    std::unique_ptr<unsigned char[]> block_;  // left uninitialised: only read bytes are used
    std::size_t next_ = 0;                    // the next byte to hand out
    std::size_t filled_ = 0;                  // bytes of block_ holding data
    std::size_t readSize_;                    // what the last read asked for
    std::uint64_t position_ = 0;              // where the stream stands
    std::uint64_t skipped_ = 0;               // bytes to pass there before the next block
    bool ended_ = false;                      // the stream ended or failed: no block is read after
};

}  // namespace brennock

#endif
