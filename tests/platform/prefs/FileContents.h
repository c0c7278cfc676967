// Whole-file reads and writes for tests that plant or compare files byte for byte.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ob::test {

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& bytes);
// Size in bytes; -1 when the file does not exist.
std::int64_t fileSize(const std::filesystem::path& file);
// Names of the entries of a folder, sorted.
std::vector<std::string> folderEntries(const std::filesystem::path& folder);

} // namespace ob::test
