// A fresh folder under the system's temporary directory, removed with its
// contents when the object goes away.
#ifndef BRENNOCK_TESTS_TEMP_DIR_H
#define BRENNOCK_TESTS_TEMP_DIR_H

#include <string>

namespace brennock::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // path() + "/" + relative, with any backslash in `relative` taken as a separator.
    std::string Join(const std::string& relative) const;

    // Small file helpers; folders on the way are created.
    void WriteFile(const std::string& relative, const std::string& bytes) const;
    std::string ReadFile(const std::string& relative) const;
    bool Exists(const std::string& relative) const;
    void MakeDir(const std::string& relative) const;

private:
    std::string path_;
};

// Reads or writes a whole file by its own path.
std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);

}  // namespace brennock::test

#endif
