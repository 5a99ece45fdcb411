// The falling-leaves spawner of a profile decoration's preview: its inactive child URI images
// are the leaf templates; each one the preview registers and loads may be spawned, and once
// started the spawner copies a random loaded one every 0.4 s, up to MaxCount leaves.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Routines/Routine.h"
#include "framework/UI/UriImage.h"

#include <map>
#include <vector>

class LeavesSpwan final : public TesselEngine::Behaviour {
public:
    static constexpr double SpawnInterval = 0.4;

    LeavesSpwan() = default;
    // A copy finds its own leaf templates when it wakes.
    LeavesSpwan(const LeavesSpwan& other) : Behaviour(other), MaxCount(other.MaxCount) {}

    // Leaf image index, registered as loading and as a spawn candidate on its first call; null
    // for an index beyond the leaf templates.
    QuenFramework::UI::UriImage* GetUriImage(int index);
    // For a registered leaf: loaded marks it ready, not loaded drops it from the candidates.
    void CtrlUriImageState(int index, bool loaded);
    // Starts spawning; a running spawn routine is replaced.
    void StartFlutter();

    [[nodiscard]] size_t LeafTemplateCount();
    [[nodiscard]] const std::vector<TesselEngine::Ref<TesselEngine::GameObject>>& Spawned() const { return _imagList; }

    int MaxCount = 40;

protected:
    void Awake() override { CollectLeafTemplates(); }

private:
    void CollectLeafTemplates();
    TesselEngine::Routine Spawn();
    void SpawnLeaf(int index);

    std::vector<TesselEngine::Ref<QuenFramework::UI::UriImage>> _uriImageList;  // the leaf templates, in child order
    std::vector<int> _leavesList;                                                // spawn candidates
    std::map<int, int> _urlConfigs;                                              // leaf -> 0 loading, 1 loaded, 2 failed
    std::vector<TesselEngine::Ref<TesselEngine::GameObject>> _imagList;          // spawned leaves
    bool _collected = false;
    TesselEngine::Coroutine _spawning;
};
