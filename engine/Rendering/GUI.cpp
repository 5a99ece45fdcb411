/*
 * Turns each call into a GuiRecord and hands it to the current render system instead of painting;
 * fields that the record's kind does not use keep their defaults.
 */
#include "engine/Rendering/GUI.h"

#include "engine/Rendering/RenderSystem.h"

namespace TesselEngine {

void GUI::Label(Rect position, std::string text, const GUIStyle& style) {
    GuiRecord r;
    r.kind = GuiRecord::Kind::Label;
    r.position = position;
    r.text = std::move(text);
    r.style = style;
    RenderSystem::Current().AddGuiRecord(std::move(r));
}

void GUI::DrawTexture(Rect position, ShaderTexture texture) {
    GuiRecord r;
    r.kind = GuiRecord::Kind::Texture;
    r.position = position;
    r.texture = std::move(texture);
    RenderSystem::Current().AddGuiRecord(std::move(r));
}

} // namespace TesselEngine
