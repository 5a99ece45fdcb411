// Reads a template: a JSON tree of objects and components, as bundles and built-in resources
// hold them, into an object tree outside every scene (which Instantiate then copies).
//
//   {"name": "Panel", "active": true, "layer": 5, "tag": "UI",
//    "components": [{"type": "RectTransform", "sizeDelta": [200, 80]}, {"type": "Image", "color": [1, 0, 0, 1]}],
//    "children": [{"name": "Label", "components": [{"type": "Text", "text": "Hi"}]}]}
//
// The input comes from outside: anything malformed (bad JSON, a wrong field type, an unknown
// component type, nesting deeper than MaxDepth, more than MaxObjects objects, more than
// MaxBytes of text) is refused with a TemplateException saying where; nothing is half-made.
#pragma once

#include "engine/Objects/GameObject.h"

#include <memory>
#include <string_view>

namespace TesselEngine {

class TemplateReader final {
public:
    static constexpr int MaxDepth = 64;          // object levels
    static constexpr size_t MaxObjects = 100000;
    static constexpr size_t MaxBytes = 64u << 20;

    [[nodiscard]] static std::unique_ptr<GameObject> Parse(std::string_view json);
    // Parses and instantiates under parent (null: at the root of the active scene); the copy
    // keeps the template's name.
    static GameObject* Instantiate(std::string_view json, Transform* parent = nullptr);
};

} // namespace TesselEngine
