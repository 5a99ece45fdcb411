// Immediate-mode drawing over the screen for debug views: behaviours that implement IOnGUI and
// register with the GUI system get OnGUI once per frame, at render time, and draw labels and
// buttons there. Rectangles are in screen pixels from the top left, as debug overlays place them.
// What a frame drew is kept until the next GUI pass, so tests can read it; a button answers true
// in the pass after a touch or click was released inside it.
//
//   void OnGUI() override {
//       GUI::Label({40, 50, 100, 100}, "60.00", style);
//       if (GUI::Button({0, 0, 500, 100}, "Close")) ...
//   }
#pragma once

#include "engine/Core/Event.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Rect.h"
#include "engine/Rendering/ShaderProperties.h"
#include "engine/UI/Color.h"

#include <string>
#include <vector>

namespace TesselEngine {

class Engine;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

struct GUIStyle {
    GUIStyle(int fontSize_ = 14, Color textColor_ = Color::white(), RectOffset border_ = {})
        : fontSize(fontSize_), textColor(textColor_), border(border_) {}

    int fontSize;
    Color textColor;
    RectOffset border;
};

class IOnGUI {
public:
    virtual ~IOnGUI() = default;
    virtual void OnGUI() = 0;
};

struct GUIItem {
    enum class Kind { Label, Button, Texture };
    Kind kind = Kind::Label;
    Rect position;
    std::string text;
    GUIStyle style;
    ShaderTexture texture;  // Texture
};

class GUI final {
public:
    static void Label(Rect position, const std::string& text, const GUIStyle& style = {});
    [[nodiscard]] static bool Button(Rect position, const std::string& text);
    // A texture preview over the whole rectangle.
    static void DrawTexture(Rect position, ShaderTexture texture);
};

class GUISystem final {
public:
    explicit GUISystem(Engine& engine);
    ~GUISystem();
    GUISystem(const GUISystem&) = delete;
    GUISystem& operator=(const GUISystem&) = delete;

    [[nodiscard]] static GUISystem& Current();

    // owner is the behaviour that implements drawer; its pass runs while it is active and enabled.
    void Add(Behaviour& owner, IOnGUI& drawer);
    void Remove(const Behaviour& owner);

    // What the last pass drew, in drawing order.
    [[nodiscard]] const std::vector<GUIItem>& items() const { return _drawn; }
    // The text of the last label drawn whose text starts with prefix ("" when none).
    [[nodiscard]] std::string LabelStartingWith(const std::string& prefix) const;

    void Draw(GUIItem item) { _drawing.push_back(std::move(item)); }
    [[nodiscard]] bool ReleasedInside(Rect position) const;

private:
    void Pass();

    Engine& _engine;
    struct Entry {
        Ref<Behaviour> owner;
        IOnGUI* drawer;
    };
    std::vector<Entry> _entries;
    std::vector<GUIItem> _drawing;
    std::vector<GUIItem> _drawn;
    std::vector<Vector2> _releases;  // this frame's touch and click releases, GUI coordinates
    EventToken _token;
};

} // namespace TesselEngine
