// A layout built from a template on a fresh engine with the UI kit's component types, as the
// screens build theirs: the widget tests check that every authored field reached the component.
#pragma once

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateReader.h"
#include "uikit/UIKitComponents.h"

#include <functional>
#include <string>

namespace TesselTest {

struct Layout {
    TesselEngine::Engine engine;
    TesselEngine::GameObject* root = nullptr;

    // moreTypes: component types the layout needs beyond the engine's and the UI kit's.
    explicit Layout(const std::string& json, const std::function<void(TesselEngine::ComponentRegistry&)>& moreTypes = {}) {
        auto& registry = TesselEngine::ComponentRegistry::Current();
        QuenFramework::UI::RegisterUIKitComponents(registry);
        if (moreTypes) moreTypes(registry);
        root = TesselEngine::TemplateReader::Instantiate(json);
    }
    template <typename T>
    [[nodiscard]] T* Get(const std::string& path) const {
        TesselEngine::Transform* at = path.empty() ? root->transform() : root->transform()->Find(path);
        return at != nullptr ? at->GetComponent<T>() : nullptr;
    }
    [[nodiscard]] TesselEngine::Transform* Find(const std::string& path) const { return root->transform()->Find(path); }
};

// One authored field as a case of a table: its name and whether it reached the component.
struct FieldCase {
    const char* field;
    std::function<bool()> reached;
};

} // namespace TesselTest
