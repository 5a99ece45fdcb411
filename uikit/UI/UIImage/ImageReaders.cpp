// The template fields of the mesh-effect graphics: the rounded images (the image's own fields
// and the corner's radius and triangles) and the two gradient effects.
#include "uikit/UIKitReaders.h"

#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateException.h"
#include "engine/Templates/TemplateJson.h"
#include "uikit/UI/TemplateFields.h"
#include "uikit/UI/UIImage/GradientImage.h"
#include "uikit/UI/UIImage/RoundedImage.h"
#include "uikit/UI/UiGradient.h"
#include "uikit/UI/UriRoundedImage.h"

#include <array>

namespace QuenFramework::UI {

namespace TJ = TesselEngine::TemplateJson;
namespace TF = TemplateFields;
using Json = nlohmann::json;

namespace {

//   {"type": "RoundedImage", <the image's fields>, "Radius": 108, "TriangleNum": 10}
void ReadCorners(UIImage::RoundedImage& image, const Json& j) {
    // The current value is the fallback, so a template without the field keeps the component's
    // default.
    image.Radius = TJ::Float(j, "Radius", image.Radius);
    const int triangles = TJ::Int(j, "TriangleNum", image.TriangleNum);
    // Checked before the assignment, so a bad count never reaches the image: 1 and 20 pass, 0 and
    // 21 throw. The message spells the limits out and must change together with the constants.
    if (triangles < UIImage::RoundedImage::MinTriangleNum || triangles > UIImage::RoundedImage::MaxTriangleNum) {
        throw TesselEngine::TemplateException("field \"TriangleNum\" must lie in 1..20");
    }
    image.TriangleNum = triangles;
}

// Offsets are authored in -1..1.
float ReadOffset(const Json& j, const char* key, float fallback) {
    const float offset = TJ::Float(j, key, fallback);
    // Both ends are allowed; an offset of 1 moves the effects' 0..1 parameter to -1..0.
    if (offset < -1 || offset > 1) throw TesselEngine::TemplateException(std::string("field \"") + key + "\" must lie in -1..1");
    return offset;
}

} // namespace

void RegisterImageComponents(TesselEngine::ComponentRegistry& registry) {
    // The component type appears in no argument and cannot be deduced, hence the explicit
    // operator() calls below. A name already registered keeps its reader.
    auto rounded = [&registry]<typename T>(const char* name) {
        if (registry.IsRegistered(name)) return;
        registry.Register<T>(name, [&registry](T& image, const Json& j) {
            // The "Image" reader is called when a template is read, not here, and the corner
            // fields follow it. The registry is captured by reference and must outlive this
            // reader.
            registry.Read("Image", image, j);
            ReadCorners(image, j);
        });
    };
    rounded.operator()<UIImage::RoundedImage>("RoundedImage");
    rounded.operator()<UriRoundedImage>("UriRoundedImage");

    //   {"type": "GradientImage", "GradientType": "Vertical", "Offset": 0, "gradient": {...}, "ProgressValue": 0}
    if (!registry.IsRegistered("GradientImage")) {
        registry.Register<UIImage::GradientImage>("GradientImage", [](UIImage::GradientImage& effect, const Json& j) {
            // Named turns a name's position into the enum value, so the list must keep the enum's
            // order: "Horizontal" is at index 1 and gives Type::Horizontal.
            effect.GradientType = TF::Named(j, "GradientType", effect.GradientType, std::array{"Vertical", "Horizontal"});
            effect.Offset = ReadOffset(j, "Offset", effect.Offset);
            effect.gradient = TF::ReadGradient(j, "gradient", effect.gradient);
            const float progress = TJ::Float(j, "ProgressValue", effect.ProgressValue);
            // Tested on a local copy, so a value such as 1.5 throws without touching the effect.
            if (progress < 0 || progress > 1) throw TesselEngine::TemplateException("field \"ProgressValue\" must lie in 0..1");
            effect.ProgressValue = progress;
        });
    }
    //   {"type": "UiGradient", "_dir": "Vertical", "_blend": "Override", "_offset": 0, "gradient": {...}}
    //   (the gradient also under its former name "_gradient")
    if (!registry.IsRegistered("UiGradient")) {
        using TesselEngine::UiGradient;
        registry.Register<UiGradient>("UiGradient", [](UiGradient& effect, const Json& j) {
            // The order differs from GradientImage's: here "Vertical" is 2 and "None" comes first.
            effect.SetDir(TF::Named(j, "_dir", effect._dir, std::array{"None", "Horizontal", "Vertical"}));
            effect._blend = TF::Named(j, "_blend", effect._blend, std::array{"None", "Override", "Add", "Multiply"});
            effect._offset = ReadOffset(j, "_offset", effect._offset);
            effect.gradient = TF::ReadGradient(j, "_gradient", effect.gradient);
            // The result of the read under the former name is the fallback here, so "gradient"
            // wins when both are present and either one works alone.
            effect.gradient = TF::ReadGradient(j, "gradient", effect.gradient);
        });
    }
}

} // namespace QuenFramework::UI
