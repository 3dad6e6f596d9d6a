#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wm {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes beside the file and renames, so that a failure leaves the earlier file whole. Makes missing folders.
[[nodiscard]] bool WriteFile(const std::filesystem::path& path, std::string_view content);

/// True for a name that cannot lead out of the folder that it is put in.
bool IsPlainFileName(std::string_view name);

}  // namespace wm
