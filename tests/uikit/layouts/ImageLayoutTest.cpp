// The mesh-effect graphics configured in a layout: the rounded images' corners (the URI slot's
// included, which the image loader fills) besides the image's own fields, and both gradient
// effects' settings and gradients.
#include "uikit/support/LayoutFixture.h"

#include "engine/Templates/TemplateException.h"
#include "uikit/UI/UIImage/GradientImage.h"
#include "uikit/UI/UIImage/RoundedImage.h"
#include "uikit/UI/UiGradient.h"
#include "uikit/UI/UriRoundedImage.h"

#include <gtest/gtest.h>

using namespace TesselEngine;
using namespace TesselTest;
using QuenFramework::UI::UriRoundedImage;
using QuenFramework::UI::UIImage::GradientImage;
using QuenFramework::UI::UIImage::RoundedImage;

namespace {

// Each child pairs one graphic with values that the table below reads back. The two gradient
// effects follow an Image in their object's component list, while the rounded images are graphics
// themselves and stand alone. Fractions such as 0.25, 0.5 and -0.5 are exact in binary, so the
// table can compare them with == and needs no tolerance.
const char* Images = R"({"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
  {"name": "Tab", "components": [{"type": "RectTransform", "sizeDelta": [100, 40]},
     {"type": "RoundedImage", "color": [1, 0, 0, 1], "Radius": 30, "TriangleNum": 4}]},
  {"name": "Avatar", "components": [{"type": "RectTransform", "sizeDelta": [120, 120]},
     {"type": "UriRoundedImage", "raycastTarget": false, "Radius": 108, "TriangleNum": 10}]},
  {"name": "Buy", "components": [{"type": "RectTransform", "sizeDelta": [200, 80]}, {"type": "Image"},
     {"type": "GradientImage", "GradientType": "Horizontal", "Offset": 0.25, "ProgressValue": 0.5,
      "gradient": {"colorKeys": [{"color": [1, 0, 0], "time": 0}, {"color": [0, 0, 1], "time": 1}], "alphaKeys": [{"alpha": 0.5, "time": 0}], "mode": "Fixed"}}]},
  {"name": "Bubble", "components": [{"type": "RectTransform", "sizeDelta": [200, 80]}, {"type": "Image"},
     {"type": "UiGradient", "_dir": "Horizontal", "_blend": "Multiply", "_offset": -0.5,
      "_gradient": {"colorKeys": [{"color": [0, 1, 0], "time": 0}, {"color": [1, 1, 0], "time": 1}]}}]}]})";

} // namespace

// The layout is loaded once and the components are read through their own members, so a row fails
// when the reader drops a field or puts it in the wrong place. The mesh check at the end goes
// further: it shows that the authored triangle count is used in drawing, not just stored.
TEST(ImageLayout, EveryAuthoredFieldReachesTheComponent) {
    Layout layout(Images);
    auto* tab = layout.Get<RoundedImage>("Tab");
    auto* avatar = layout.Get<UriRoundedImage>("Avatar");
    auto* buy = layout.Get<GradientImage>("Buy");
    auto* bubble = layout.Get<UiGradient>("Bubble");
    // The lambdas below dereference all four pointers unchecked, so a missing component has to end
    // the test here.
    ASSERT_TRUE(tab != nullptr && avatar != nullptr && buy != nullptr && bubble != nullptr);
    // Each row holds a label and a check that runs only when the loop calls it. The lambdas
    // capture the pointers by reference, so the table must not outlive this scope.
    const FieldCase cases[] = {
        {"RoundedImage.Radius", [&] { return tab->Radius == 30; }},
        {"RoundedImage.TriangleNum", [&] { return tab->TriangleNum == 4; }},
        {"RoundedImage's image fields", [&] { return tab->color().r == 1 && tab->color().g == 0; }},
        {"UriRoundedImage.Radius", [&] { return avatar->Radius == 108; }},
        {"UriRoundedImage.TriangleNum", [&] { return avatar->TriangleNum == 10; }},
        {"UriRoundedImage's image fields", [&] { return !avatar->raycastTarget(); }},
        {"GradientImage.GradientType", [&] { return buy->GradientType == GradientImage::Type::Horizontal; }},
        {"GradientImage.Offset", [&] { return buy->Offset == 0.25f; }},
        {"GradientImage.ProgressValue", [&] { return buy->ProgressValue == 0.5f; }},
        {"GradientImage.gradient",
         [&] { return buy->gradient.colorKeys().size() == 2 && buy->gradient.colorKeys()[1].color.b == 1 && buy->gradient.alphaKeys()[0].alpha == 0.5f &&
                      buy->gradient.mode() == GradientMode::Fixed; }},
        {"UiGradient._dir", [&] { return bubble->_dir == UiGradient::DirType::Horizontal; }},
        {"UiGradient._blend", [&] { return bubble->_blend == UiGradient::BlendType::Multiply; }},
        {"UiGradient._offset", [&] { return bubble->_offset == -0.5f; }},
        {"UiGradient.gradient (its former name)", [&] { return bubble->gradient.colorKeys().size() == 2 && bubble->gradient.colorKeys()[0].color.g == 1; }},
    };
    // EXPECT rather than ASSERT lets the loop go on after a failed row, so one run names every
    // field that did not arrive.
    for (const auto& c : cases) EXPECT_TRUE(c.reached()) << c.field;

    // The avatar draws its rounded mesh: twelve vertices of the cross and eleven a corner.
    avatar->Rebuild();
    // With TriangleNum 10, a corner's fan has 10 + 1 = 11 points along its arc, so the total is 12
    // + 44 = 56. A change to the avatar's TriangleNum in the layout must change this number too.
    EXPECT_EQ(avatar->mesh().vertices().size(), 12u + 4 * 11);
}

// Parsing alone must refuse these values, so no layout is built and no object is looked up.
TEST(ImageLayout, ValuesOutsideTheirAuthoringRangeAreRefused) {
    struct Case {
        const char* name;
        const char* component;
    };
    // Each row breaks a single rule, so a refusal can be traced to it. The counts 0 and 21 lie one
    // step outside the range that the row names describe, and the other rows cover a number, an
    // enum name and a nested gradient key.
    const Case cases[] = {
        {"no triangle a corner", R"({"type": "RoundedImage", "TriangleNum": 0})"},
        {"more than twenty", R"({"type": "UriRoundedImage", "TriangleNum": 21})"},
        {"offset past 1", R"({"type": "GradientImage", "Offset": 1.5})"},
        {"unknown blend", R"({"type": "UiGradient", "_blend": "Screen"})"},
        {"a gradient key without colour", R"({"type": "UiGradient", "gradient": {"colorKeys": [{"time": 0}]}})"},
    };
    // The kit's types are registered before the first Parse. Without that, a row might be refused
    // for its unknown type name and not for the value it is meant to test.
    Engine engine;
    QuenFramework::UI::RegisterUIKitComponents(ComponentRegistry::Current());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fragment is wrapped in a one-object template. The leading std::string makes the +
        // signs join text, as two plain literals could not be added. The cast drops the parsed
        // tree, since only the exception matters.
        EXPECT_THROW((void)TemplateReader::Parse(std::string(R"({"name": "I", "components": [{"type": "RectTransform"}, )") + c.component + "]}"),
                     TemplateException);
    }
}
