#pragma once

#include <filesystem>
#include <string_view>

namespace plumwick {

/// Gives the file this content in one step that outlasts a power cut, making its folder if need be.
/// Throws std::system_error.
void replaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace plumwick
