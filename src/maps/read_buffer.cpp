#include "maps/read_buffer.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace brennock {

namespace {

// Moves up to this far beyond the block are read through rather than sought:
// one call instead of two, for little copying.
constexpr std::uint64_t kReadThroughLimit = 4096;

}  // namespace

ReadBuffer::ReadBuffer(std::FILE* stream, std::size_t blockSize)
    : stream_(stream),
      capacity_(std::max<std::size_t>(blockSize, 1)),
      block_(new unsigned char[capacity_]),
      readSize_(std::min(kFirstReadSize, capacity_)) {}

bool ReadBuffer::Read(unsigned char* into, std::size_t count) {
    while (count > 0) {
        if (next_ == filled_ && !Refill()) return false;
        std::size_t take = std::min(count, filled_ - next_);
        std::memcpy(into, block_.get() + next_, take);
        next_ += take;
        into += take;
        count -= take;
    }
    return true;
}

void ReadBuffer::Skip(std::uint64_t count) {
    std::size_t inBlock = filled_ - next_;
    if (count <= inBlock) {
        next_ += static_cast<std::size_t>(count);
        return;
    }
    // Past the block: the stream itself moves before the next read. The sum
    // cannot wrap in practice (a few 32-bit moves at most), but saturate anyway.
    std::uint64_t rest = count - inBlock;
    skipped_ = rest > UINT64_MAX - skipped_ ? UINT64_MAX : skipped_ + rest;
    next_ = filled_ = 0;
}

// Passes the skipped bytes: a short move is left to the next read, which then
// reads `readThrough` bytes more and drops them; a longer one is a seek. False
// when the stream cannot be moved there.
bool ReadBuffer::MoveStream(std::size_t& readThrough) {
    readThrough = 0;
    if (skipped_ == 0) return true;
    if (skipped_ <= kReadThroughLimit && skipped_ + readSize_ <= capacity_) {
        readThrough = static_cast<std::size_t>(skipped_);
        skipped_ = 0;
        return true;
    }
    // An absolute seek is one call in every C runtime (a relative one asks
    // for the position first in some). fseek takes a long, 32 bits on
    // Windows: a place beyond its reach is beyond the end of any pak anyway.
    std::uint64_t target = skipped_ > UINT64_MAX - position_ ? UINT64_MAX : position_ + skipped_;
    if (target > static_cast<std::uint64_t>(LONG_MAX)) return false;
    if (std::fseek(stream_, static_cast<long>(target), SEEK_SET) != 0) return false;
    position_ = target;
    skipped_ = 0;
    return true;
}

bool ReadBuffer::Refill() {
    if (ended_) return false;
    bool goingOn = skipped_ == 0 && filled_ > 0;
    readSize_ = goingOn ? std::min(readSize_ * 2, capacity_) : std::min(kFirstReadSize, capacity_);
    next_ = filled_ = 0;
    std::size_t readThrough = 0;
    if (!MoveStream(readThrough)) {
        ended_ = true;
        return false;
    }
    std::size_t wanted = readThrough + readSize_;
    filled_ = std::fread(block_.get(), 1, wanted, stream_);
    position_ += filled_;
    // A short read is the last: the stream has ended or failed, and what it
    // gave is still handed out, but nothing is read after it.
    if (filled_ < wanted) ended_ = true;
    if (filled_ <= readThrough) {
        filled_ = 0;
        return false;
    }
    next_ = readThrough;
    return true;
}

}  // namespace brennock
