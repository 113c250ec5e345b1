/*
 * Creates a uniquely named folder under the system's temporary directory and hands out paths
 * inside it, turning backslashes into slashes. The destructor removes the whole tree. The free
 * functions read or write a whole file in binary and throw std::runtime_error when it cannot be
 * opened.
 */
#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <cstdlib>

namespace fs = std::filesystem;

namespace brennock::test {

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "brennock-XXXXXX").string();
    // mkdtemp fills in the trailing XXXXXX in place, so the string's own writable buffer is passed
    // and then kept as the path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Owner rights are added back on the top folder so that remove_all can still empty it after a
    // test has locked it. Errors are ignored so that the destructor never throws.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

std::string TempDir::Join(const std::string& relative) const {
    std::string rel = relative;
    for (char& c : rel) {
        if (c == '\\') c = '/';
    }
    return path_ + "/" + rel;
}

void TempDir::WriteFile(const std::string& relative, const std::string& bytes) const {
    fs::path full(Join(relative));
    fs::create_directories(full.parent_path());
    WriteWholeFile(full.string(), bytes);
}

std::string TempDir::ReadFile(const std::string& relative) const {
    return ReadWholeFile(Join(relative));
}

bool TempDir::Exists(const std::string& relative) const { return fs::exists(Join(relative)); }

void TempDir::MakeDir(const std::string& relative) const { fs::create_directories(Join(relative)); }

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace brennock::test
