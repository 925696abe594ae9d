/*
 * Clones a directory tree by hard links, then gives the clone real copies of its top-level .reg
 * files.
 */
#include "wine_prefix.h"

#include <filesystem>

namespace WineDriver {

std::string CopyOfPrefix(const std::string& made, const std::string& own)
{
    namespace fs = std::filesystem;
    fs::remove_all(own);
    fs::create_directories(fs::path(own).parent_path());
    fs::copy(made, own, fs::copy_options::recursive | fs::copy_options::create_hard_links | fs::copy_options::copy_symlinks);
    for (const auto& file : fs::directory_iterator(made)) {
        if (file.path().extension() == ".reg") {
            const fs::path copy = fs::path(own) / file.path().filename();
            // This name is still a link to made's file: removing it drops the name alone, and
            // copy_file fails on an existing target.
            fs::remove(copy);
            fs::copy_file(file.path(), copy);
        }
    }
    return own;
}

} // namespace WineDriver
