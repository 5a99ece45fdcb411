// Bundles of templates for the entity tests: written to a temporary folder in the engine's
// runtime bundle form and opened as the module opens them.
#pragma once

#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/BundleFormat.h"
#include "framework/Asset/AssetBundleProxy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace ModelTest {

// A 3D object tree: Body/Hand (a node for attachments), and an inactive Hidden child.
inline const char* CarrotTemplate() {
    return R"({"name": "Carrot", "layer": 3,
               "children": [{"name": "Body", "children": [{"name": "Hand"}]},
                            {"name": "Hidden", "active": false}]})";
}

// An attachment whose node HatNode sits below its root.
inline const char* HatTemplate() {
    return R"({"name": "Hat", "children": [{"name": "Brim", "children": [{"name": "HatNode"}]}]})";
}

class BundleFolder {
public:
    BundleFolder() {
        static int counter = 0;
        _root = std::filesystem::temp_directory_path() / ("quen-model-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(_root);
    }
    ~BundleFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    BundleFolder(const BundleFolder&) = delete;
    BundleFolder& operator=(const BundleFolder&) = delete;

    // Writes a bundle of templates (asset path -> JSON) and opens it, handled as the asset-bundle
    // repository hands a scene's bundle to feature code.
    std::shared_ptr<QuenFramework::Asset::AssetBundleProxy> Open(const std::string& name, const std::map<std::string, std::string>& templates) {
        std::vector<TesselEngine::BundleEntry> entries;
        for (const auto& [path, json] : templates) {
            entries.push_back({path, TesselEngine::BundleEntryType::Template, std::vector<uint8_t>(json.begin(), json.end())});
        }
        const auto bytes = TesselEngine::BundleFormat::WriteRuntime(entries);
        const auto file = (_root / name).string();
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        auto bundle = TesselEngine::AssetBundle::LoadFromFile(file);
        EXPECT_NE(bundle, nullptr);
        return std::make_shared<QuenFramework::Asset::AssetBundleProxy>(QuenFramework::Asset::AssetBundleSource::Local, std::move(bundle));
    }

private:
    std::filesystem::path _root;
};

inline const std::string CarrotPath = "Assets/Bundles/Farm/Crop/Prefab/Carrot.prefab";
inline const std::string HatPath = "Assets/Bundles/Farm/Crop/Prefab/Hat.prefab";

} // namespace ModelTest
