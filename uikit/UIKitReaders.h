// The template readers of the UI kit's widget families, each registering its component types
// (those already there are left alone). RegisterUIKitComponents calls them all.
#pragma once

namespace TesselEngine {
class ComponentRegistry;
}

namespace QuenFramework::UI {

// Joystick, TouchPad, CameraMoveComponent, InputMaskEmoji.
void RegisterInputComponents(TesselEngine::ComponentRegistry& registry);
// RoundedImage, UriRoundedImage, GradientImage, UiGradient.
void RegisterImageComponents(TesselEngine::ComponentRegistry& registry);
// TextPro, TextProQuad.
void RegisterAttributedTextComponents(TesselEngine::ComponentRegistry& registry);
// TextExpand.
void RegisterTextEffectComponents(TesselEngine::ComponentRegistry& registry);
// AnnularSlider, SimpleCricleLayout, ButtonCutSprite.
void RegisterShapedWidgetComponents(TesselEngine::ComponentRegistry& registry);

} // namespace QuenFramework::UI
