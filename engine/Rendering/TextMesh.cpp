/*
 * Registers the text mesh with the component registry, together with the function that fills it
 * from template JSON. Each field passes the mesh's current value as its fallback, so a key left
 * out keeps the default, and values go in through the mesh's setters.
 */
#include "engine/Rendering/TextMesh.h"

#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateException.h"
#include "engine/Templates/TemplateJson.h"

#include <array>

namespace TesselEngine {

namespace {

// The index of the matching name becomes the enum's value, so a table must follow the enum's order
// from 0: "Center" is index 1 of the alignment table, hence TextAlignment::Center. Empty text
// gives the fallback; an unlisted name throws.
template <typename E, size_t N>
E Named(const nlohmann::json& j, const char* key, E fallback, const std::array<const char*, N>& names) {
    const std::string text = TemplateJson::String(j, key, "");
    if (text.empty()) return fallback;
    for (size_t i = 0; i < N; ++i) {
        if (text == names[i]) return static_cast<E>(i);
    }
    throw TemplateException(std::string("field \"") + key + "\" has an unknown value \"" + text + "\"");
}

} // namespace

void TextMesh::Register(ComponentRegistry& registry) {
    registry.Register<TextMesh>("TextMesh", [](TextMesh& mesh, const nlohmann::json& j) {
        namespace TJ = TemplateJson;
        mesh.SetText(TJ::String(j, "text", mesh.text()));
        mesh.SetFontSize(TJ::Int(j, "fontSize", mesh.fontSize()));
        mesh.SetCharacterSize(TJ::Float(j, "characterSize", mesh.characterSize()));
        mesh.SetAnchor(Named(j, "anchor", mesh.anchor(),
                             std::array{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
                                        "LowerCenter", "LowerRight"}));
        mesh.SetAlignment(Named(j, "alignment", mesh.alignment(), std::array{"Left", "Center", "Right"}));
        // An empty result leaves the colour as it was.
        if (const auto c = TJ::Numbers(j, "color", 4); !c.empty()) mesh.SetColor({c[0], c[1], c[2], c[3]});
        mesh.SetRichText(TJ::Bool(j, "richText", mesh.richText()));
    });
}

} // namespace TesselEngine
