#include "maps/read_buffer.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

namespace brennock {

namespace {

// Moves up to this far beyond the block are read through rather than jumped:
// one call instead of two, for little copying.
constexpr std::uint64_t kReadThroughLimit = 4096;

// Expected ranges this close together are read in one call: a jump costs as
// much as copying some 10 KB under Wine, a few KB natively.
constexpr std::uint64_t kExpectedGapLimit = 8192;

}  // namespace

ReadBuffer::ReadBuffer(RandomAccessFile& file, std::size_t blockSize)
    : file_(file),
      capacity_(std::max<std::size_t>(blockSize, 1)),
      block_(new unsigned char[capacity_]),
      readSize_(std::min(kFirstReadSize, capacity_)) {}

ReadBuffer::~ReadBuffer() = default;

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
    // Past the block: the next read starts further on. The sum cannot wrap in
    // practice (a few 32-bit moves at most), but saturate anyway.
    std::uint64_t rest = count - inBlock;
    skipped_ = rest > UINT64_MAX - skipped_ ? UINT64_MAX : skipped_ + rest;
    next_ = filled_ = 0;
}

// Passes the skipped bytes before the next read: a short move is read through
// (the read starts where the file goes on, and drops the returned count of
// bytes), a longer one is jumped, moving where the read starts.
std::size_t ReadBuffer::PassSkipped() {
    std::uint64_t move = skipped_;
    skipped_ = 0;
    if (move <= kReadThroughLimit && move + readSize_ <= capacity_) {
        return static_cast<std::size_t>(move);
    }
    position_ = move > UINT64_MAX - position_ ? UINT64_MAX : position_ + move;
    return 0;
}

void ReadBuffer::Expect(std::vector<ByteRange> ranges) {
    expected_ = std::move(ranges);
    nextExpected_ = 0;
}

// What to read from `start` when the first byte wanted is at `next`: through
// the expected range holding `next` and those that follow it within the gap
// limit, as far as the block holds; 0 when `next` lies in no expected range.
// Reads only go forward, so ranges ending before `next` are passed for good.
std::size_t ReadBuffer::ExpectedReadSize(std::uint64_t start, std::uint64_t next) {
    while (nextExpected_ < expected_.size() && expected_[nextExpected_].end <= next) {
        ++nextExpected_;
    }
    if (nextExpected_ == expected_.size() || expected_[nextExpected_].start > next) return 0;
    std::uint64_t end = expected_[nextExpected_].end;
    for (std::size_t i = nextExpected_ + 1; i < expected_.size() && end - start < capacity_; ++i) {
        const ByteRange& following = expected_[i];
        if (following.start > end && following.start - end > kExpectedGapLimit) break;
        end = std::max(end, following.end);
    }
    return static_cast<std::size_t>(std::min<std::uint64_t>(end - start, capacity_));
}

bool ReadBuffer::Refill() {
    if (ended_) return false;
    bool goingOn = skipped_ == 0 && filled_ > 0;
    readSize_ = goingOn ? std::min(readSize_ * 2, capacity_) : std::min(kFirstReadSize, capacity_);
    next_ = filled_ = 0;
    std::size_t readThrough = PassSkipped();
    std::size_t wanted =
        std::max(readThrough + readSize_, ExpectedReadSize(position_, position_ + readThrough));
    filled_ = file_.ReadAt(position_, block_.get(), wanted);
    position_ += filled_;
    // A short read is the last: the file has ended or failed, and what it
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
