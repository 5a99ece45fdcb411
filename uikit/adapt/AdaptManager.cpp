/*
 * Holds the registered adapters and the orientation last seen, and tells the former when the
 * latter changes. Awake puts the manager in a slot of the current engine, where adapters find it
 * through Instance; Update then compares shapes, and CallFunction does the telling. The list holds
 * plain pointers, so an adapter has to call Remove before it is destroyed.
 */
#include "uikit/adapt/AdaptManager.h"

#include "engine/Engine.h"
#include "engine/UI/Screen.h"

#include <algorithm>

namespace ScreenAdapt {

namespace {

// Per engine, so that tests in one process never see another engine's manager.
struct InstanceSlot {
    TesselEngine::Ref<AdaptManager> manager;
};

InstanceSlot& Slot() { return TesselEngine::Engine::Current().Service<InstanceSlot>(); }

} // namespace

// Slot asks for the current engine, so its existence is checked first.
AdaptManager* AdaptManager::Instance() { return TesselEngine::Engine::Exists() ? Slot().manager.Get() : nullptr; }

bool AdaptManager::IsLandscape() { return TesselEngine::Screen::width() > TesselEngine::Screen::height(); }

void AdaptManager::Awake() {
    Slot().manager = this;
    // The field starts false, so without this a landscape screen would count as a turn on the
    // first Update.
    _currentIsLandscape = IsLandscape();
}

void AdaptManager::Update() {
    const bool landscape = IsLandscape();
    if (landscape == _currentIsLandscape) return;
    // Stored before the call, because CallFunction chooses between OnLandscape and OnPortrait by
    // this field.
    _currentIsLandscape = landscape;
    CallFunction(nullptr);
}

void AdaptManager::Register(IAdaptBase* adapter) {
    // Null has to stop here, since CallFunction would take it to mean the whole list.
    if (adapter == nullptr || std::find(_adaptBases.begin(), _adaptBases.end(), adapter) != _adaptBases.end()) return;
    _adaptBases.push_back(adapter);
    CallFunction(adapter);
}

void AdaptManager::Remove(IAdaptBase* adapter) { std::erase(_adaptBases, adapter); }

void AdaptManager::CallFunction(IAdaptBase* target) {
    OnChange(target);
    if (_currentIsLandscape) {
        OnLandscape(target);
        return;
    }
    OnPortrait(target);
}

// The live list by index, its length read afresh on every step: a callback may register or
// remove adapters.
template <typename F>
void AdaptManager::ForEach(IAdaptBase* target, F&& call) {
    if (target != nullptr) {
        call(*target);
        return;
    }
    for (size_t i = 0; i < _adaptBases.size(); ++i) call(*_adaptBases[i]);
}

void AdaptManager::OnChange(IAdaptBase* target) {
    ForEach(target, [](IAdaptBase& a) { a.OnChange(); });
}

void AdaptManager::OnLandscape(IAdaptBase* target) {
    ForEach(target, [](IAdaptBase& a) { a.OnLandscape(); });
}

void AdaptManager::OnPortrait(IAdaptBase* target) {
    ForEach(target, [](IAdaptBase& a) { a.OnPortrait(); });
}

} // namespace ScreenAdapt
