// Where a walk of a well-formed archive will read, as its central directory
// tells, so that the reads can be sized to bring neighbouring headers in at
// once. Only a hint: the walk goes by the local headers it meets.
#ifndef BRENNOCK_DIRECTORY_HINTS_H
#define BRENNOCK_DIRECTORY_HINTS_H

#include <vector>

#include "maps/read_buffer.h"
#include "platform/platform.h"

namespace brennock {

// Each local header with its name and extra field (and a little more, as local
// extra fields often run longer than the central ones) and the central
// directory with the end record, sorted by their start. Empty when the end
// record is not found in the file's last bytes, does not match the directory
// before it, or the directory is too large to be worth reading first.
std::vector<ByteRange> HeaderRangesFromDirectory(RandomAccessFile& file);

}  // namespace brennock

#endif
