// The avatar's XML configs of the common-avatar bundle, read once when the scene starts:
// animations per outfit, the dress-up camera's stands, shoe heights and animations, the special
// parts and the outfits that repel each other. Registered in the dress-up scene and the masked ball.
//
//   CharacterShoeTypeConfig shoes;
//   if (CharacterXmlConfigManager::Get().TryGetAnimStateConfig(shoesID, shoes)) lift = shoes.Altitude;
#pragma once

#include "character/avatar/CharacterXmlConfigReader.h"
#include "framework/Scenes/SceneBusinessManager.h"
#include "framework/Scenes/SceneControllerManager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Modules::Character {

class CharacterXmlConfigManager final : public QuenFramework::Scenes::SceneBusinessManager {
public:
    static constexpr int32_t CommonAvatarBundle = 24;

    // The dress-up scene's manager (its Loaded and PreUnload stages only).
    [[nodiscard]] static CharacterXmlConfigManager& Get();
    // The manager of the current scene controller when it is a T (the masked ball's).
    template <class T>
    [[nodiscard]] static CharacterXmlConfigManager& Get() {
        auto* controller = QuenFramework::Scenes::SceneControllerManager::Get<T>();
        if (controller == nullptr) throw QuenFramework::InvalidOperationException("The scene is not the current scene");
        return controller->template Get<CharacterXmlConfigManager>();
    }

    // Reads every section; a broken file or section is logged and leaves its table as read so
    // far, and the next section is read all the same.
    void OnStart() override;
    // The same reading from texts (the bundle's files), for the masked ball's tests and tools.
    void ReadConfigs(std::string_view configsText, std::string_view repelText);

    [[nodiscard]] bool TryGetAnimConfig(int32_t outfitID, CharacterAnimConfig& config) const;
    // By shoes outfit id, or by minus the gender for bare feet.
    [[nodiscard]] bool TryGetAnimStateConfig(int32_t characterID, CharacterShoeTypeConfig& config) const;
    // The row of that type for the dress-up scene's current gender; false for a gender the table lacks.
    [[nodiscard]] bool TryGetCameraStandConfig(int32_t type, CharacterCameraStandConfig& config) const;
    [[nodiscard]] bool TryGetCameraStandConfig(int32_t gender, int32_t type, CharacterCameraStandConfig& config) const;
    [[nodiscard]] bool TryGetRepelConfig(int32_t outfitID, CharacterRepelConfig& config) const;
    [[nodiscard]] const std::vector<int32_t>& PartId() const { return _tables._partId; }

private:
    CharacterXmlConfigTables _tables;
};

} // namespace Modules::Character
