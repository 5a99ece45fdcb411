// The user's own masked card: the masked name and avatar, the way to the character scene, and
// the editing page that changes the name (typed or drawn at random) and the avatar (a picked
// photo), with the number of free edits left.
//
//   controller.Popup<BusinessCardViewController>(ownInfo);  // std::shared_ptr<MaskedBallMemberInfo>
#pragma once

#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace QuenFramework::Scenes::MaskedBall {
class IBusinessCardView;
class EditingMaterialsView;
} // namespace QuenFramework::Scenes::MaskedBall

namespace QuenFramework::Scenes::MaskedBall::BusinessCard {

class BusinessCardViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    using MaskedBallMemberInfo = QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo;

    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    [[nodiscard]] IBusinessCardView* CardView() const { return _iBusinessCardView; }
    [[nodiscard]] EditingMaterialsView* EditingView() const { return _editingMaterialsView; }
    [[nodiscard]] int64_t LastID() const { return _lastID; }

protected:
    // param: the own std::shared_ptr<MaskedBallMemberInfo>.
    void OnCreate(const std::any& param) override;
    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override;

private:
    void InitView();
    void InitListener();
    void RefreshView();
    void RefreshSaveButton();
    void OnClickEditCharacter();
    void ShowEditingPage();
    void BackToUserCard();
    void OnClickOpenPhotoPicker();
    void OnClickSave();
    void RefreshRandomName();
    [[nodiscard]] std::string InputText() const;

    std::optional<std::string> _imageFilePath;  // a newly picked photo's local path
    std::string _fileName;                      // the card's avatar file name at the last refresh
    int64_t _lastID = 0;                        // the random-name cursor
    IBusinessCardView* _iBusinessCardView = nullptr;
    EditingMaterialsView* _editingMaterialsView = nullptr;
    std::shared_ptr<MaskedBallMemberInfo> _info;
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');  // late answers find the card gone
};

} // namespace QuenFramework::Scenes::MaskedBall::BusinessCard
