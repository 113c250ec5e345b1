// Names compared without regard to case, as Windows compares file names and
// the game compares its commands and map folders: ASCII letters only,
// whatever the C runtime's locale, so that every build folds alike.
#ifndef BRENNOCK_ASCII_CASE_H
#define BRENNOCK_ASCII_CASE_H

namespace brennock {

// An ASCII capital as its small letter; every other byte as it is.
inline char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace brennock

#endif
