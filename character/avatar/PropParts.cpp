// The face dress with its mask meshes, and the masked ball's wine glass with its fill levels.
#include "character/avatar/AvatarPartTypes.h"
#include "character/avatar/CharacterAvatar.h"

#include <limits>

namespace Modules::Character {

using TesselEngine::GameObject;
using TesselEngine::SkinnedMeshRenderer;

// Records the meshes with "Mask" in their name for SetMaskActive. The list is emptied first, so a
// failed attach leaves SetMaskActive with nothing to switch.
bool FacedressParts::AttachAvatarParts(const std::string& path, const Bundle& assetBundle, const AttachCallback& callback) {
    SkinnedMeshs.clear();
    return AvatarParts::AttachAvatarParts(path, assetBundle, [&](GameObject& instance) {
        for (auto* mesh : instance.GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
            if (mesh->name().find("Mask") != std::string::npos) SkinnedMeshs.emplace_back(mesh);
        }
        if (callback) callback(instance);
    });
}

// Switches only the recorded mask meshes; the rest of the face dress keeps its state.
void FacedressParts::SetMaskActive(bool active) {
    for (const auto& mesh : SkinnedMeshs) {
        if (mesh) mesh->gameObject()->SetActive(active);
    }
}

bool WineGlassParts::AttachAvatarParts(const std::string& path, const Bundle& assetBundle, const AttachCallback& callback) {
    return AvatarParts::AttachAvatarParts(path, assetBundle, [&](GameObject& instance) {
        _thinGaugeSkin.clear();
        // Keyed by mesh name, because DrinkingProgress reads the fill level from it. Of two meshes
        // with the same name, only the later one is kept.
        for (auto* mesh : instance.GetComponentsInChildren<SkinnedMeshRenderer>(true)) _thinGaugeSkin[mesh->name()] = mesh;
        if (callback) callback(instance);
    });
}

// Shows each level mesh whose number is at most the value. With meshes "0", "30" and "60", a value
// of 30 shows the first two and hides the last. Meshes whose name is not a number are left alone.
void WineGlassParts::DrinkingProgress(int32_t value) {
    if (GameObjectID == 0) return;
    for (const auto& [name, mesh] : _thinGaugeSkin) {
        int32_t level = 0;
        if (!mesh || !IsInt(name, level)) continue;
        mesh->gameObject()->SetActive(value >= level);
    }
}

// Accepts an optional sign followed by digits alone, and writes the value only on success. "-5"
// gives -5; an empty text, a lone sign and "3a" are refused.
bool WineGlassParts::IsInt(const std::string& text, int32_t& value) {
    size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    if (at == text.size()) return false;
    int64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') return false;
        magnitude = magnitude * 10 + (text[at] - '0');
        // The limit is one above the int32_t maximum, so that "-2147483648" gets through; the
        // check after the loop refuses the same digits without a minus. Testing after each digit
        // also keeps the 64-bit sum from overflowing on long texts.
        if (magnitude > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) return false;
    }
    const int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<int32_t>::max()) return false;
    value = static_cast<int32_t>(signedValue);
    return true;
}

} // namespace Modules::Character
