// The signed-in user's masked card (a masked name and a masked avatar image, kept by the host):
// its query and update through host requests, a photo picked through the host's photo picker,
// a new avatar image uploaded over HTTP, card changes of members applied to their records and
// name plates, and a member's avatar image shown in an image slot. A business manager of the
// masked-ball scene; the host's handlers reach it while it runs.
//
//   auto& cards = MaskedBallUserCardManager::Get();
//   cards.OpenPhotoPicker([&](const std::string& path) { picked = path; });
//   cards.ModifyUserCard("Rose", picked, oldAvatar, [](MaskedBallUserCardManager::Result r) { ... });
#pragma once

#include "comm/API/Handlers/MaskedBallHandlers.h"
#include "comm/API/Http/MaskedBallHttpAPI.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace TesselEngine {
class Behaviour;
}
namespace QuenFramework::UI {
class IUriImage;
}

namespace Modules::MaskedBall {

class MaskedBallUserCardManager final : public QuenFramework::Scenes::SceneBusinessManager,
                                        public QuenFramework::API::Handlers::MaskedBallUserCardManagerHandlers {
public:
    enum class Result { Success = 0, SensitiveWord = 1, UploadFileFailure = 2, Failure = 3 };
    using ResultCallback = std::function<void(Result)>;
    using PathCallback = std::function<void(const std::string&)>;
    using MaskedBallUserCardInfo = QuenFramework::API::CppResponse::Model::MaskedBallUserCardInfo;
    using MaskedBallUserCardChgInfo = QuenFramework::API::CppResponse::Model::MaskedBallUserCardChgInfo;
    using PhotoPickerInfo = QuenFramework::API::CppResponse::Model::PhotoPickerInfo;
    using AvatarSize = QuenFramework::API::Http::MaskedBallHttpAPI::AvatarSize;

    // The host's refusal of a name.
    static constexpr int32_t NameRefused = 1020047;
    // The upload service's refusals.
    static constexpr int32_t UploadIllegal = -1000;
    static constexpr int32_t UploadLimited = -5;

    MaskedBallUserCardManager();
    ~MaskedBallUserCardManager() override;

    // The masked-ball scene's instance (InvalidOperationException outside the room).
    [[nodiscard]] static MaskedBallUserCardManager& Get();

    void OnStart() override;
    void OnStop() override;

    // Free card edits left, as the host last said.
    int32_t FreeCnt = 0;

    // Keeps the callback and asks the host to open its photo picker.
    void OpenPhotoPicker(PathCallback callback);
    // Result 0 hands the picked file's path to the kept callback; any other result is ignored.
    void OnSelectedImageFromPhotoPicker(int32_t result, const PhotoPickerInfo& info) override;

    // Changes the own card: without a new image (empty path, no file there) the old avatar file
    // goes to the host; with one, it is uploaded first. The callback replaces the kept one.
    void ModifyUserCard(const std::string& name, const std::string& avatarPath, const std::string& oldAvatar, ResultCallback callback);
    // The host request "updMaskedBallUserCard", at once.
    void UpdMaskedBallUserCard(const std::string& name, const std::string& fileName);

    void OnQueryMaskedBallUserCard(int32_t result, const MaskedBallUserCardInfo& card) override;
    void OnUpdMaskedBallUserCard(int32_t result, const MaskedBallUserCardInfo& card) override;
    void OnMemberMaskedBallUserCardChg(int32_t result, const MaskedBallUserCardChgInfo& card) override;

    // The kept result callback, when there is one, with the result; logged either way.
    void InvokeCallback(Result result);

    // The member's masked avatar in the image slot; context is the screen's component that runs
    // the load. A member without an avatar file gets the placeholder picture.
    void DisplayAvatar(TesselEngine::Behaviour* context, QuenFramework::UI::IUriImage* image, int32_t maskedID, AvatarSize size) const;

private:
    void OnUploadAvatar(const std::string& name, bool successful, const std::optional<QuenFramework::API::Http::MaskedBallHttpAPI::FileInfo>& reply,
                        const std::optional<std::string>& errMsg);

    ResultCallback _callbacks;
    PathCallback _openPhotoPickerCallback;
    std::shared_ptr<int> _alive;  // uploads answer after the manager may be gone: they hold a weak view of this
};

[[nodiscard]] const char* ToString(MaskedBallUserCardManager::Result result);

} // namespace Modules::MaskedBall
