/*
 * Keeps a list of complete outfit snapshots and an iterator to the current one. RecordSteps drops
 * whatever follows that iterator, copies the current snapshot, changes the copy through Apply and
 * appends it as the new current one. GoBack and GoForward pass a neighbouring snapshot to MoveTo,
 * which compares the two and lets UpdateOutfit send the differing parts to the outfit data and the
 * creature. Recording dresses nothing by itself.
 */
#include "character/scene/CharacterStepManager.h"

#include "character/scene/CharacterCreatureManager.h"
#include "character/scene/CharacterManager.h"
#include "character/scene/CharacterSceneController.h"
#include "framework/Log/QuenLogger.h"

#include <iterator>
#include <set>

namespace Modules::Character {

using QuenFramework::Log::QuenLogger;

namespace {

// Every part either map holds whose id differs; a part one map lacks counts as 0 there.
std::map<int32_t, int32_t> Changes(const std::map<int32_t, int32_t>& source, const std::map<int32_t, int32_t>& target) {
    // With source {1:5, 2:7} and target {1:5, 3:9} the union is 1, 2, 3 and the result {2:0, 3:9}:
    // part 2 is emptied, part 3 gets 9.
    std::set<int32_t> parts;
    for (const auto& [part, id] : source) parts.insert(part);
    for (const auto& [part, id] : target) parts.insert(part);
    const auto idOf = [](const std::map<int32_t, int32_t>& map, int32_t part) {
        const auto found = map.find(part);
        return found != map.end() ? found->second : 0;
    };
    std::map<int32_t, int32_t> changes;
    for (const int32_t part : parts) {
        if (idOf(source, part) != idOf(target, part)) changes[part] = idOf(target, part);
    }
    return changes;
}

} // namespace

CharacterStepManager& CharacterStepManager::Get() { return CharacterSceneManager<CharacterStepManager>(); }

void CharacterStepManager::RecordSteps(const OutfitConfig& info, bool cancel) {
    // With six snapshots and the current one at index 3, the last two are erased and the count
    // becomes 3; the append below raises it to 4.
    if (!_steps.empty() && std::next(_curStep) != _steps.end()) {
        _steps.erase(std::next(_curStep), _steps.end());
        _curCount = static_cast<int>(std::distance(_steps.begin(), _curStep));
    }
    if (_steps.empty()) {
        // The head is the state before the first choice, so undo can return to it. Supported parts
        // start at 0, then the outfits reported as used at this moment overwrite theirs.
        StepInfo head;
        for (const int32_t part : CharacterConfigManager::FaceSupportParts) head.FaceDictionary[part] = 0;
        for (const int32_t part : CharacterConfigManager::WearSupportParts) head.WearDictionary[part] = 0;
        for (const auto& worn : CharacterManager::Get().GetUsedOutfit()) {
            if (worn.OutfitType == static_cast<int32_t>(OutfitType::Face)) head.FaceDictionary[worn.OutfitPart] = worn.OutfitID;
            else if (worn.OutfitType == static_cast<int32_t>(OutfitType::Wear)) head.WearDictionary[worn.OutfitPart] = worn.OutfitID;
        }
        _steps.push_back(std::move(head));
        _curStep = _steps.begin();
    }
    StepInfo step = *_curStep;
    if (info.SuitID > 0) {
        OutfitFaceSuitConfig suit;
        if (CharacterConfigManager::Get().TryGetSuitConfig(info.SuitID, suit)) {
            for (const auto& member : suit.SuitOutfitList.value_or(std::vector<OutfitConfig>{})) Apply(step, member, cancel);
        }
    } else {
        Apply(step, info, cancel);
    }
    _steps.push_back(std::move(step));
    _curStep = std::prev(_steps.end());
    // The head is not counted, so up to 101 snapshots stay. Past that the oldest goes and its
    // successor becomes the head; removing a list node leaves _curStep valid.
    if (++_curCount > MaxSteps) {
        _steps.pop_front();
        --_curCount;
    }
    QuenLogger::Info("Character Step===RecordSteps ==== {0} == {1}", info.OutfitID, info.OutfitPart);
}

void CharacterStepManager::Apply(StepInfo& step, const OutfitConfig& config, bool cancel) {
    const int32_t id = cancel ? 0 : config.OutfitID;
    if (config.Type == OutfitType::Face) {
        step.FaceDictionary[config.OutfitPart] = id;
        return;
    }
    if (config.Type != OutfitType::Wear) return;
    const auto part = static_cast<WearPartType>(config.OutfitPart);
    // Suit excludes Tops and Pants, and either of those excludes Suit. From Tops 11 and Pants 12,
    // choosing Suit 30 stores 0, 0 and 30, so one undo brings both pieces back.
    if (part == WearPartType::Suit) {
        step.WearDictionary[static_cast<int32_t>(WearPartType::Tops)] = 0;
        step.WearDictionary[static_cast<int32_t>(WearPartType::Pants)] = 0;
    } else if (part == WearPartType::Tops || part == WearPartType::Pants) {
        step.WearDictionary[static_cast<int32_t>(WearPartType::Suit)] = 0;
    }
    step.WearDictionary[config.OutfitPart] = id;
}

// The empty test must come first: _curStep refers to no node until the first step is recorded.
bool CharacterStepManager::GoBackEnable() const { return !_steps.empty() && _curStep != _steps.begin(); }

bool CharacterStepManager::GoForwardEnable() const { return !_steps.empty() && std::next(_curStep) != _steps.end(); }

void CharacterStepManager::GoBack() {
    if (GoBackEnable()) MoveTo(std::prev(_curStep), "GoBack");
}

void CharacterStepManager::GoForward() {
    if (GoForwardEnable()) MoveTo(std::next(_curStep), "GoForward");
}

void CharacterStepManager::MoveTo(Node target, const char* name) {
    QuenLogger::Info("Character Step =={0}=== Begin", name);
    // Both differences are taken while _curStep is still the old snapshot; moving it earlier would
    // compare the target with itself.
    const auto face = Changes(_curStep->FaceDictionary, target->FaceDictionary);
    const auto wear = Changes(_curStep->WearDictionary, target->WearDictionary);
    UpdateOutfit(OutfitType::Face, face);
    UpdateOutfit(OutfitType::Wear, wear);
    _curStep = target;
    QuenLogger::Info("Character Step =={0}=== End", name);
}

void CharacterStepManager::UpdateOutfit(OutfitType type, const std::map<int32_t, int32_t>& changes) {
    const auto typeValue = static_cast<int32_t>(type);
    std::vector<OutfitInfo> list;
    for (const auto& [part, id] : changes) {
        list.push_back({typeValue, part, id});
        CharacterManager::Get().UpdateWearOutfitSelectedData(typeValue, part, id, false);
        QuenLogger::Info("==Character== Step==change===part={0} == id={1}", part, id);
    }
    // The creature gets all changed parts of one type in a single call, and none when nothing
    // differs.
    if (!list.empty()) (void)CharacterCreatureManager::Get().ChangeOutfits(list, true);
}

} // namespace Modules::Character
