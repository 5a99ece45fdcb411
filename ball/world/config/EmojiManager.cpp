/*
 * Fills the room's emoji list once at scene start, from an XML text asset in the emoji bundle.
 * OnStart finds the asset and hands its text to LoadEmojis, which appends one entry per row.
 * Failures in either step are logged and leave a shorter or empty list.
 */
#include "ball/world/config/EmojiManager.h"

#include "ball/world/MaskedBallBundles.h"
#include "ball/world/MaskedBallSceneManager.h"
#include "engine/Resources/TextAsset.h"
#include "framework/Core/Exceptions.h"
#include "framework/Log/QuenLogger.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Utils/ConvertUtils.h"
#include "framework/Utils/XmlUtils.h"

#include <pugixml.hpp>

namespace Modules::MaskedBall {

using QuenFramework::Log::QuenLogger;
using QuenFramework::Utils::XmlUtils;

EmojiManager& EmojiManager::Get() { return MaskedBallSceneManager<EmojiManager>(); }

std::shared_ptr<QuenFramework::Asset::AssetBundleProxy> EmojiManager::AssetBundle() { return LoadedBundle(EmojiBundle); }

void EmojiManager::OnStart() {
    SceneBusinessManager::OnStart();
    const auto bundle = AssetBundle();
    // A bundle that is not loaded and a file missing from it both end in the same error, with the
    // list left empty.
    const auto asset = bundle != nullptr ? bundle->LoadAsset<TesselEngine::TextAsset>(QuenGame::PathUtils::EmojiXml()) : nullptr;
    if (asset == nullptr) {
        QuenLogger::Error("EmojiManager load error: {0} is not in its bundle, stack: ", QuenGame::PathUtils::EmojiXml());
        return;
    }
    LoadEmojis(asset->Text());
}

void EmojiManager::LoadEmojis(std::string_view text) {
    pugi::xml_document document;
    const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        QuenLogger::Error("EmojiManager load error: {0} at offset {1}, stack: ", parsed.description(), parsed.offset);
        // pugixml keeps the part of the tree it read before a syntax error. Dropping it makes the
        // root lookup below fail, so such a file yields no emojis and logs a second line.
        document.reset();
    }
    // The scene framework does not catch a manager's start, so a broken file ends here.
    try {
        const auto root = document.child("conifgs");
        if (!root) throw QuenFramework::XmlSyntaxException("EmojiManager without root node: <conifgs></conifgs>");
        for (const auto& row : root.children()) {
            EmojiInfo info;
            const auto id = QuenFramework::Utils::ConvertDetail::FromText<int32_t>(XmlUtils::GetAttributeValue(row, "id", ""));
            // Rows are appended one by one, so a bad id in the third of five rows keeps the first
            // two and loses the rest.
            if (!id) throw QuenFramework::FormatException();
            info.ID = *id;
            info.Name = XmlUtils::GetAttributeValue(row, "key", "");
            info.Image = XmlUtils::GetAttributeValue(row, "image", "");
            _emojiInfos.push_back(std::move(info));
        }
    } catch (const std::exception& error) {
        QuenLogger::Error("EmojiManager load error: {0}", error.what());
    }
}

} // namespace Modules::MaskedBall
