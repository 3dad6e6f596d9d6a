/*
 * Reads and writes whole files, reporting failure by the result and not by an exception from the
 * file system calls.
 */
#include "engine/core/Files.h"

#include <fstream>

namespace wm {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that shrank after its size was taken fails here instead of returning padded text.
    if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

bool WriteFile(const std::filesystem::path& path, std::string_view content) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path temporary = path.string() + ".tmp";
    std::ofstream file(temporary, std::ios::binary);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing flushes, so a full disk shows in the stream's state before the rename.
    file.close();
    if (file) std::filesystem::rename(temporary, path, error);
    if (file && !error) return true;
    std::filesystem::remove(temporary, error);
    return false;
}

bool IsPlainFileName(std::string_view name) {
    // The explicit length keeps the zero character, which would otherwise end the literal.
    constexpr std::string_view kSeparators{"/\\\0", 3};
    return !name.empty() && name != "." && name.find("..") == name.npos && name.find_first_of(kSeparators) == name.npos;
}

}  // namespace wm
