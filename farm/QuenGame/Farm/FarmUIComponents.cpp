/*
 * Registers the hollow-out mask, with a reader for its JSON fields, and the lottery's award tile.
 */
#include "farm/QuenGame/Farm/FarmUIComponents.h"

#include "engine/Templates/ComponentRegistry.h"
#include "farm/QuenGame/Farm/Turntable/AwardsItemCell.h"
#include "uikit/UI/HollowOutMask/HollowOutMask.h"

namespace QuenGame::Farm {

void RegisterFarmUIComponents(TesselEngine::ComponentRegistry& registry) {
    using Json = TesselEngine::ComponentRegistry::Json;
    if (!registry.IsRegistered("HollowOutMask")) {
        using QuenFramework::UI::HollowOutMask::HollowOutMask;
        using QuenFramework::UI::HollowOutMask::mShape;
        registry.Register<HollowOutMask>("HollowOutMask", [](HollowOutMask& mask, const Json& j) {
            // The colour is taken from an array of exactly four numbers; with any other length, or
            // no array, the mask keeps its own colour.
            if (const auto color = j.find("color"); color != j.end() && color->is_array() && color->size() == 4) {
                mask.SetColor({(*color)[0].get<float>(), (*color)[1].get<float>(), (*color)[2].get<float>(), (*color)[3].get<float>()});
            }
            // "Rhombus" is the one name tested for, so a missing or unknown shape gives a square.
            mask.MShape = j.value("shape", std::string("Square")) == "Rhombus" ? mShape::Rhombus : mShape::Square;
        });
    }
    if (!registry.IsRegistered("AwardsItemCell")) registry.Register<Turntable::AwardsItemCell>("AwardsItemCell");
}

} // namespace QuenGame::Farm
