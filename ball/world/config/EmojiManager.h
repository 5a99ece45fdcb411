// The chat's emojis from the emoji file of bundle 21: the key text a chat message carries in
// place of an emoji, and the emoji's image. Main thread only.
#pragma once

#include "comm/UI/RecyclerView/ItemData.h"
#include "framework/Asset/AssetBundleProxy.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Modules::MaskedBall {

class EmojiManager final : public QuenFramework::Scenes::SceneBusinessManager {
public:
    struct EmojiInfo final : QuenFramework::UI::RecyclerView::ItemData {
        int32_t ID = 0;
        std::string Name;   // the key text
        std::string Image;  // sprite under the emoji folder
    };

    // The masked-ball scene's instance (InvalidOperationException outside the room).
    [[nodiscard]] static EmojiManager& Get();
    // The loaded emoji bundle; null when it is not loaded.
    [[nodiscard]] static std::shared_ptr<QuenFramework::Asset::AssetBundleProxy> AssetBundle();

    void OnCreate() override { _emojiInfos.clear(); }
    void OnStart() override;

    // Reads the emoji file's text. A broken file is logged and keeps the emojis read before the
    // fault; it never throws, so the room still finishes loading.
    void LoadEmojis(std::string_view text);

    [[nodiscard]] const std::vector<EmojiInfo>& GetEmojis() const { return _emojiInfos; }

private:
    std::vector<EmojiInfo> _emojiInfos;  // file order
};

} // namespace Modules::MaskedBall
