/*
 * Keeps a load state for each requested leaf image and copies random loaded ones under its own
 * transform. The preview first asks for images through GetUriImage, then reports each result to
 * CtrlUriImageState, and calls StartFlutter last.
 */
#include "farm/QuenGame/Farm/Shop/LeavesSpwan.h"

#include "engine/Core/Random.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"

#include <algorithm>

void LeavesSpwan::CollectLeafTemplates() {
    // Searched once only: spawned leaves become children too, and a later search would take them
    // for templates.
    if (_collected) return;
    _collected = true;
    for (auto* image : gameObject()->GetComponentsInChildren<QuenFramework::UI::UriImage>(true)) _uriImageList.emplace_back(image);
}

size_t LeavesSpwan::LeafTemplateCount() {
    CollectLeafTemplates();
    return _uriImageList.size();
}

QuenFramework::UI::UriImage* LeavesSpwan::GetUriImage(int index) {
    CollectLeafTemplates();
    if (index < 0 || static_cast<size_t>(index) >= _uriImageList.size()) return nullptr;
    // emplace succeeds only for a new index, so asking twice neither lists a leaf twice nor resets
    // its state.
    if (_urlConfigs.emplace(index, 0).second) _leavesList.push_back(index);
    return _uriImageList[static_cast<size_t>(index)].Get();
}

void LeavesSpwan::CtrlUriImageState(int index, bool loaded) {
    const auto it = _urlConfigs.find(index);
    if (it == _urlConfigs.end()) return;
    it->second = loaded ? 1 : 2;
    if (!loaded) _leavesList.erase(std::remove(_leavesList.begin(), _leavesList.end(), index), _leavesList.end());
}

void LeavesSpwan::StartFlutter() {
    if (_spawning.IsValid()) StopCoroutine(_spawning);
    _spawning = StartCoroutine(Spawn());
}

TesselEngine::Routine LeavesSpwan::Spawn() {
    // Spawned leaves stay in the list, so MaxCount limits the total, also across restarts; a
    // negative count becomes 0 and spawns nothing. The default 40 leaves take about 16 seconds.
    while (_imagList.size() < static_cast<size_t>(std::max(MaxCount, 0))) {
        co_await TesselEngine::WaitForSeconds(SpawnInterval);
        if (_leavesList.empty()) co_return;  // every leaf image failed
        const int index = _leavesList[static_cast<size_t>(TesselEngine::Random::Range(0, static_cast<int>(_leavesList.size())))];
        // A leaf still loading uses up this turn, and the next draw comes 0.4 s later.
        if (_urlConfigs[index] != 0) SpawnLeaf(index);
    }
}

void LeavesSpwan::SpawnLeaf(int index) {
    auto* leafTemplate = _uriImageList[static_cast<size_t>(index)].Get();
    if (leafTemplate == nullptr) return;
    auto* leaf = TesselEngine::Object::Instantiate(*leafTemplate->gameObject(), transform());
    _imagList.emplace_back(leaf);
    if (auto* rect = leaf->GetComponent<TesselEngine::RectTransform>()) {
        rect->SetAnchoredPosition({static_cast<float>(TesselEngine::Random::Range(-800, 801)), 200});
    }
    if (auto* image = leaf->GetComponent<QuenFramework::UI::UriImage>()) image->SetNativeSize();
    leaf->SetActive(true);
}
