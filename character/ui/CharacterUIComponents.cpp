/*
 * Registers the UI kit's components and then this scene's own cells and camera gesture under their
 * names in the current component registry.
 */
#include "character/ui/CharacterUIComponents.h"

#include "character/scene/CameraMoveGesture.h"
#include "character/ui/BackdropCell.h"
#include "character/ui/CharacterOutfitCell.h"
#include "character/ui/OutfitPartTabCell.h"
#include "character/ui/OutfitStyleTabCell.h"
#include "character/ui/ShoppingBagsCell.h"
#include "engine/Templates/ComponentRegistry.h"
#include "uikit/UIKitComponents.h"

namespace QuenGame::Character {

void RegisterCharacterUIComponents() {
    auto& registry = TesselEngine::ComponentRegistry::Current();
    QuenFramework::UI::RegisterUIKitComponents(registry);
    auto add = [&registry]<typename T>(const char* name) {
        // Several screens call this function while the scene loads; the check makes repeated calls
        // register each name once.
        if (!registry.IsRegistered(name)) registry.Register<T>(name);
    };
    // The type appears in no argument and cannot be deduced, hence the explicit operator() call.
    add.operator()<ShoppingBagsCell>("ShoppingBagsCell");
    add.operator()<BackdropCell>("BackdropCell");
    add.operator()<OutfitPartTabCell>("OutfitPartTabCell");
    add.operator()<OutfitStyleTabCell>("OutfitStyleTabCell");
    add.operator()<CharacterOutfitCell>("CharacterOutfitCell");
    add.operator()<Modules::Character::CameraMoveGesture>("CameraMoveGesture");
}

} // namespace QuenGame::Character
