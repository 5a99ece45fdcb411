// The dress-up page's undo and redo: every outfit choice is one step, a full snapshot of the face
// and wear slots (backgrounds are not recorded); going back or forth dresses the differences
// between two snapshots. At most 100 steps can be undone.
//
//   steps.RecordSteps(config, /*cancel*/ false);
//   if (steps.GoBackEnable()) steps.GoBack();
#pragma once

#include "character/outfits/ChangeClothesUtils.h"
#include "character/outfits/CharacterConfigManager.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <list>
#include <map>

namespace Modules::Character {

class CharacterStepManager final : public QuenFramework::Scenes::SceneBusinessManager {
public:
    static constexpr int MaxSteps = 100;

    struct StepInfo {
        std::map<int32_t, int32_t> FaceDictionary;  // face part -> outfit id (0: nothing)
        std::map<int32_t, int32_t> WearDictionary;  // wear part -> outfit id
    };

    [[nodiscard]] static CharacterStepManager& Get();

    // Appends the step of putting the outfit on (or with cancel taking it off); a face suit
    // records every member. Cuts any redo steps first.
    void RecordSteps(const OutfitConfig& info, bool cancel);
    void GoBack();
    void GoForward();
    [[nodiscard]] bool GoBackEnable() const;
    [[nodiscard]] bool GoForwardEnable() const;

    // The number of steps before the newest one.
    [[nodiscard]] int CurCount() const { return _curCount; }
    // The current snapshot; null before the first recorded choice.
    [[nodiscard]] const StepInfo* CurStep() const { return _steps.empty() ? nullptr : &*_curStep; }
    [[nodiscard]] size_t StepCount() const { return _steps.size(); }

private:
    using Node = std::list<StepInfo>::iterator;

    static void Apply(StepInfo& step, const OutfitConfig& config, bool cancel);
    void MoveTo(Node target, const char* name);
    static void UpdateOutfit(OutfitType type, const std::map<int32_t, int32_t>& changes);

    std::list<StepInfo> _steps;  // head first, newest last; PreStep/NextStep are the neighbours
    Node _curStep;
    int _curCount = 0;
};

} // namespace Modules::Character
