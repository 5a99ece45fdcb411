// File helpers shared by the bundle packer and the outfit packer.
#pragma once

#include "engine/Assets/BundleFormat.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace BundlePack::detail {

// Throws PackError when the file cannot be opened; an empty file gives an empty vector.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const void* data, size_t size);
std::array<uint8_t, 16> Md5(const std::vector<uint8_t>& bytes);
// Two lower-case digits a byte, so the text is 32 characters long.
std::string Hex(const std::array<uint8_t, 16>& digest);
// Goes by the extension alone, never by the content.
TesselEngine::BundleEntryType TypeOf(const std::filesystem::path& file);
void CreateFolder(const std::filesystem::path& folder);
void WriteJson(const std::filesystem::path& path, const nlohmann::ordered_json& json);

} // namespace BundlePack::detail
