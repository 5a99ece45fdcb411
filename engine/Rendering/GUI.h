// Immediate-mode debug drawing over the screen: labels and texture previews, kept as records
// of the current frame. Components draw in OnGUI, once per frame after the cameras; a component
// takes part by deriving from GuiDrawer and registering while enabled.
#pragma once

#include "engine/Objects/Rect.h"
#include "engine/Rendering/ShaderProperties.h"

#include <string>

namespace TesselEngine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

struct GUIStyle {
    int fontSize = 0;
    RectOffset border;
};

struct GuiRecord {
    enum class Kind { Label, Texture };
    Kind kind = Kind::Label;
    Rect position;
    std::string text;
    GUIStyle style;
    ShaderTexture texture;
};

class GUI final {
public:
    static void Label(Rect position, std::string text, const GUIStyle& style = {});
    static void DrawTexture(Rect position, ShaderTexture texture);
};

class GuiDrawer {
public:
    virtual void OnGUI() = 0;

protected:
    ~GuiDrawer() = default;
};

} // namespace TesselEngine
