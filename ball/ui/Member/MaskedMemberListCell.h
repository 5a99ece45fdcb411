// One member of the member list: name and mute mark, avatar with its sofa or dice-game mark, the
// order number 1 to 99 and the speaking indicator, shown for half a second after each notice.
// The whole cell is one button that reports its index.
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/UI/UriImage.h"
#include "uikit/list/BaseViewCell.h"

#include <memory>

namespace QuenFramework::Scenes::MaskedBall::Member {

class MaskedMemberListCell final : public QuenFramework::UI::RecyclerView::BaseViewCell {
public:
    static constexpr float SpeakSeconds = 0.5f;

    MaskedMemberListCell() = default;
    MaskedMemberListCell(const MaskedMemberListCell& other) : BaseViewCell(other) {}

    void Initialize() override;
    void UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) override;
    // Shows the speaking indicator for SpeakSeconds from now; nothing while the cell is hidden.
    void PlaySpeakAnimaiton();

    [[nodiscard]] int32_t MaskedID() const { return _maskedID; }
    [[nodiscard]] bool IsSpeaking() const;

protected:
    void Update() override;

private:
    TesselEngine::Ref<TesselEngine::Text> _userNameText;
    TesselEngine::Ref<TesselEngine::GameObject> _shieldImage;
    TesselEngine::Ref<QuenFramework::UI::UriImage> _avatarImage;
    TesselEngine::Ref<TesselEngine::GameObject> _isSpeak;
    TesselEngine::Ref<TesselEngine::GameObject> _sofaImage;
    TesselEngine::Ref<TesselEngine::GameObject> _gameImage;
    TesselEngine::Ref<TesselEngine::GameObject> _sortIcon;
    TesselEngine::Ref<TesselEngine::Text> _sortText;
    float _speakTime = 0;  // seconds the indicator stays shown
    int32_t _maskedID = 0;
};

} // namespace QuenFramework::Scenes::MaskedBall::Member
