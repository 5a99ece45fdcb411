/*
 * Turns a request for a kind of animation into a state name, cross-fades the Animator to it and
 * keeps an idle routine going afterwards. PlayAnim first lets CutAnimName choose the name from the
 * selected outfits and their config rows, which also stops running routines and stores the keep
 * name and idle count. AnimatorHover then plays the name and, for appear and shoe animations,
 * registers an end listener that leads back to the keep state. RunAnim finally pauses the cloth
 * for a physics step.
 */
#include "character/avatar/CharacterAnimatorCtrl.h"

#include "character/avatar/CharacterAvatar.h"
#include "character/avatar/CharacterXmlConfigManager.h"
#include "character/outfits/ChangeClothesUtils.h"
#include "character/scene/CharacterCreatureManager.h"
#include "character/scene/CharacterManager.h"
#include "engine/Core/Random.h"
#include "engine/Engine.h"
#include "framework/Core/Exceptions.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Model/AnimatorCallBack.h"
#include "framework/Utils/ConvertUtils.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace Modules::Character {

using QuenFramework::Log::QuenLogger;

namespace {

// The idle count is shared by every controller of the engine.
struct KeepCount final {
    int value = 0;
};

int& SharedKeepCount() { return TesselEngine::Engine::Current().Service<KeepCount>().value; }

constexpr int32_t Wear = static_cast<int32_t>(OutfitType::Wear);

// Returns 0 for an empty slot and for an id of zero or less; found tells the two apart.
int32_t SelectedID(const CharacterManager& outfits, WearPartType part, bool& found) {
    OutfitInfo info;
    found = outfits.TryGetSelectedOutfit(Wear, static_cast<int32_t>(part), info);
    return found ? std::max(info.OutfitID, 0) : 0;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "appear_3" gives "appear"; a name without an underscore comes back whole, because substr accepts
// npos as its length.
std::string Family(const std::string& name) { return name.substr(0, name.find('_')); }

} // namespace

int CharacterAnimatorCtrl::CutKeepAnimationCount() { return SharedKeepCount(); }

void CharacterAnimatorCtrl::Awake() { _animator = GetComponent<TesselEngine::Animator>(); }

// Looks the Animator up again while the reference is empty, so a call still works if Awake has not
// run or found none.
TesselEngine::Animator* CharacterAnimatorCtrl::AnimatorOf() {
    if (!_animator) _animator = GetComponent<TesselEngine::Animator>();
    return _animator.Get();
}

// Stopping RunAnim during its wait would leave the cloth off with nothing to switch it on again.
// The flag limits the repair to that case.
void CharacterAnimatorCtrl::StopRoutines() {
    StopAllCoroutines();
    if (!_clothOff) return;
    _clothOff = false;
    if (auto* avatar = CharacterCreatureManager::Get().Character.get()) avatar->UpdateCharacterPhysics(true);
}

// RandomKeep waits two seconds before its first draw, which leaves the caller time to play the
// returned keep state.
std::string CharacterAnimatorCtrl::Keep(const std::string& keepName, int keepCount) {
    StartCoroutine(RandomKeep(keepName, keepCount));
    return keepName;
}

std::string CharacterAnimatorCtrl::CutAnimName(AnimType animType) {
    const auto& outfits = CharacterManager::Get();
    bool found = false;
    // A suit outranks tops, and pants count only when both give 0: tops 12 with suit 40 uses the
    // row of 40, and tops 12 alone uses the row of 12.
    int32_t clothingID = SelectedID(outfits, WearPartType::Tops, found);
    const int32_t suitID = SelectedID(outfits, WearPartType::Suit, found);
    if (suitID > 0) clothingID = suitID;
    if (clothingID == 0) {
        clothingID = SelectedID(outfits, WearPartType::Pants, found);
        if (!found) QuenLogger::Info("No clothing found");
    }
    const int32_t shoesID = SelectedID(outfits, WearPartType::Shoes, found);
    if (shoesID == 0) QuenLogger::Info("No shoes found");

    // Has to precede the Keep calls below, or it would stop the idle routine they start.
    StopRoutines();

    const auto& configs = CharacterXmlConfigManager::Get();
    const std::string folder = Lower(ChangeClothesUtils::GetCharacterDir(CharacterManager::GetCurCharacterID()));
    CharacterAnimConfig row;
    const bool hasRow = configs.TryGetAnimConfig(clothingID, row);
    // At type index 0 every request except Show gets the pose name, the lower-case character
    // folder joined to the row's Mod, or to "MOD" without a row.
    if (animType != AnimType::Show && outfits.CurTypeIndex == 0) return folder + "_" + (hasRow ? row.Mod : std::string("MOD"));
    if (animType == AnimType::LookShoes) {
        CharacterShoeTypeConfig shoes;
        if (configs.TryGetAnimStateConfig(shoesID, shoes)) return shoes.LookShoes;
        // The empty name makes AnimatorHover log an error and leave the Animator's state alone.
        QuenLogger::Info("No animation is configured for the current shoesID");
        return "";
    }
    if (!hasRow) {
        if (animType == AnimType::Face) return folder + "_MOD";
        // Without a row the idle falls back to "keep" with two variations, keep_1 and keep_2.
        SharedKeepCount() = 2;
        _cutKeepAnimationName = "keep";
        return Keep("keep", 2);
    }
    // End listeners and the Show case read this name and the shared count later, so both are
    // stored before any state is chosen.
    _cutKeepAnimationName = row.AnimKeep;
    const int keepCount = QuenFramework::Utils::ConvertUtils::ToInt32(row.AnimKeepCount, 0);
    SharedKeepCount() = keepCount;
    switch (animType) {
    case AnimType::Face: return folder + "_" + row.Mod;
    case AnimType::Appear: {
        const int appearCount = QuenFramework::Utils::ConvertUtils::ToInt32(row.AnimAppearCount, 0);
        // A row without appear variations idles instead of naming a state that cannot exist.
        if (appearCount < 1) {
            _appearFellBack = true;
            return Keep(row.AnimKeep, keepCount);
        }
        // Range leaves out its upper bound, hence the + 1: a count of 3 draws appear_1, appear_2
        // or appear_3.
        return row.AnimAppear + "_" + std::to_string(TesselEngine::Random::Range(1, appearCount + 1));
    }
    // Starts no idle routine here, because AnimatorHover starts it when it handles Show.
    case AnimType::Show: return row.AnimKeep;
    case AnimType::Keep: return Keep(row.AnimKeep, keepCount);
    default: throw QuenFramework::ArgumentOutOfRangeException("animType");
    }
}

void CharacterAnimatorCtrl::PlayAnim(AnimType animType, float normalizedTransitionDuration) {
    _appearFellBack = false;
    const std::string name = CutAnimName(animType);
    auto* animator = AnimatorOf();
    // The Animator is already in the chosen state on layer 0, so nothing is faded and the cloth
    // stays on.
    if (animator != nullptr && !name.empty() && animator->GetCurrentAnimatorStateInfo(0).IsName(name)) {
        QuenLogger::Info("Animation segment name not found.");
        return;
    }
    // An appear request that fell back to idling plays as Keep (no return from a clip end).
    const AnimType played = _appearFellBack ? AnimType::Keep : animType;
    AnimatorHover(played, name, normalizedTransitionDuration);
    // Started last: the Show case of AnimatorHover stops all routines and would cut the cloth
    // pause short.
    StartCoroutine(RunAnim(animType));
}

void CharacterAnimatorCtrl::AnimatorHover(AnimType animType, const std::string& animName, float normalizedTransitionDuration) {
    if (animName.empty()) {
        QuenLogger::Error("null animName:The name of the animation to play empty.");
        return;
    }
    // Asking again for the state last faded to adds no listener and starts no routine.
    if (_cutAnimationName && *_cutAnimationName == animName) return;
    switch (animType) {
    case AnimType::Show:
        StopRoutines();
        StartCoroutine(RandomKeep(_cutKeepAnimationName, SharedKeepCount()));
        break;
    case AnimType::Appear:
        // Another variation of the appear family playing now is not started over.
        if (_cutAnimationName && Family(*_cutAnimationName) == Family(animName)) return;
        [[fallthrough]];
    case AnimType::LookShoes: {
        const TesselEngine::Ref<CharacterAnimatorCtrl> self(this);
        // When the clip ends, old routines are stopped first so that only one idle routine runs.
        // It is started by hand because the Keep request that follows plays the state without
        // starting one.
        AddAnimationCallback(BeginningOrEnd::End, animName, [self] {
            auto* ctrl = self.Get();
            if (ctrl == nullptr) return;
            ctrl->StopRoutines();
            ctrl->StartCoroutine(ctrl->RandomKeep(ctrl->_cutKeepAnimationName, SharedKeepCount()));
            ctrl->AnimatorHover(AnimType::Keep, ctrl->_cutKeepAnimationName, 0.1f);
        });
        break;
    }
    default: break;
    }
    CrossFade(animName, normalizedTransitionDuration);
}

void CharacterAnimatorCtrl::CrossFade(const std::string& name, float normalizedTransitionDuration) {
    _cutAnimationName = name;
    if (auto* animator = AnimatorOf()) animator->CrossFade(name, normalizedTransitionDuration);
}

void CharacterAnimatorCtrl::AddAnimationCallback(BeginningOrEnd beginningOrEnd, const std::string& animName, std::function<void()> action) {
    if (beginningOrEnd != BeginningOrEnd::Beginning && beginningOrEnd != BeginningOrEnd::End) {
        throw QuenFramework::ArgumentOutOfRangeException("beginningOrEnd");
    }
    auto* callbacks = GetComponent<QuenFramework::Model::AnimatorCallBack>();
    if (callbacks == nullptr) callbacks = gameObject()->AddComponent<QuenFramework::Model::AnimatorCallBack>();
    // Clears earlier listeners of this state; otherwise each repeated request would add one more
    // and its action would run several times.
    callbacks->CleanAnimationListener({animName});
    auto listener = [action = std::move(action)](const std::string&) {
        if (action) action();
    };
    if (beginningOrEnd == BeginningOrEnd::Beginning) callbacks->AddAnimationStartListener(animName, std::move(listener));
    else callbacks->AddAnimationEndListener(animName, std::move(listener));
}

// The name is taken by value because the coroutine goes on using it after the caller's string may
// be gone. A count of 0 means there are no variations, so the routine ends at once.
TesselEngine::Routine CharacterAnimatorCtrl::RandomKeep(std::string animName, int keepMaxCount) {
    if (keepMaxCount == 0) co_return;
    // Shared with the end listener, which can still fire after this routine was stopped and its
    // frame destroyed.
    struct Phase {
        bool random = true;
        bool ready = true;
        int counter = 0;
    };
    auto phase = std::make_shared<Phase>();
    co_await TesselEngine::WaitForSeconds(1);
    while (true) {
        co_await TesselEngine::WaitForSeconds(1);
        if (!phase->random) {
            // After a variation the counter goes 1, 2, 3 on successive seconds; the third allows
            // drawing again, and the next draw falls on the second after that.
            if (++phase->counter > 2) phase->random = true;
            continue;
        }
        // Draws 0 to 19 start a variation. While one plays, ready is false and no other can begin.
        if (!phase->ready || TesselEngine::Random::Range(0, 100) >= 20) continue;
        phase->ready = false;
        const std::string variation = animName + "_" + std::to_string(TesselEngine::Random::Range(1, keepMaxCount + 1));
        const TesselEngine::Ref<CharacterAnimatorCtrl> self(this);
        AddAnimationCallback(BeginningOrEnd::End, variation, [self, phase, animName] {
            phase->random = false;
            phase->ready = true;
            phase->counter = 0;
            if (auto* ctrl = self.Get()) ctrl->AnimatorHover(AnimType::Keep, animName, 0.01f);
        });
        // Played as Keep, since Show would stop this very routine.
        AnimatorHover(AnimType::Keep, variation, 0.1f);
    }
}

TesselEngine::Routine CharacterAnimatorCtrl::RunAnim(AnimType) {
    auto* avatar = CharacterCreatureManager::Get().Character.get();
    if (avatar == nullptr) co_return;
    avatar->UpdateCharacterPhysics(false);
    _clothOff = true;
    co_await TesselEngine::WaitForFixedUpdate();
    _clothOff = false;
    // Looked up afresh, because the avatar seen before the wait may have been replaced or removed
    // meanwhile.
    if (auto* still = CharacterCreatureManager::Get().Character.get()) still->UpdateCharacterPhysics(true);
}

} // namespace Modules::Character
