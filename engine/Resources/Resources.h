// The built-in resources shipped with the module: files under one folder, named by their path
// below it without the extension.
//
//   auto strings = Resources::Load("Strings/Strings");   // resources/Strings/Strings.xml
//   if (strings == nullptr) ...                          // no such resource
//
// The folder is the build's resources/ folder unless the running engine's launch settings name
// another one (tests point it at their own files).
#pragma once

#include "engine/Resources/TextAsset.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace TesselEngine {

class Resources final {
public:
    // The text resource at path ("Folder/Name", no extension); the first file of that folder,
    // in name order, whose stem is Name. Null when there is none or the path leaves the folder.
    [[nodiscard]] static std::shared_ptr<const TextAsset> Load(std::string_view path);

    [[nodiscard]] static std::filesystem::path Folder();

    // Releases the assets loaded from bundles that nobody holds any more (engine/Assets); how many.
    static size_t UnloadUnusedAssets();
    // How many assets loaded from bundles the engine still keeps, those of bundles unloaded
    // with their objects kept included.
    [[nodiscard]] static size_t LoadedAssetCount();
};

} // namespace TesselEngine
