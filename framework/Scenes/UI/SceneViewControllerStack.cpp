/*
 * Keeps the order of open screens and drives their life-cycle steps, with the stack owning each
 * controller through a unique_ptr. Push pauses the old top before it creates the new one; Pop does
 * the reverse and resumes what was underneath. Removed controllers leave the vector before their
 * hooks run, so those hooks see a stack without them, and their memory is handed to ReleaseLater.
 */
#include "framework/Scenes/UI/SceneViewControllerStack.h"

#include "framework/Core/Exceptions.h"
#include "framework/Scenes/detail/Teardown.h"

#include <algorithm>

namespace QuenFramework::Scenes::UI {

using Stage = SceneViewController::SceneViewControllerLifeCycle;

SceneViewControllerStack::SceneViewControllerStack(TesselEngine::GameObject* uiCanvasGameObject, SceneGameObjectCache* gameObjectCache,
                                                   int32_t uiAssetBundleType)
    : _uiCanvasGameObject(uiCanvasGameObject), _gameObjectCache(gameObjectCache), _uiAssetBundleType(uiAssetBundleType) {}

SceneViewControllerStack::~SceneViewControllerStack() = default;

void SceneViewControllerStack::Push(const SceneViewController::Factory& factory, bool popup, std::any param) {
    if (!_stack.empty()) {
        SceneViewController& below = *_stack.back();
        below.__DoPause();
        // A popup leaves the screen below flagged visible; a full screen clears the flag.
        below._visibility = popup;
    }
    auto controller = factory();
    // This refers to the controller, not to the vector's slot, so it stays valid if OnCreate
    // pushes another screen and the vector reallocates.
    SceneViewController& pushed = *controller;
    pushed.__Init(this, _gameObjectCache, _uiCanvasGameObject.Get(), _uiAssetBundleType);
    // Listed before OnCreate runs, so code there already finds this controller through Peek or
    // Contains.
    _stack.push_back(std::move(controller));
    pushed.__DoCreate(param, popup);
    pushed.__DoResume();
}

SceneViewController* SceneViewControllerStack::Pop() {
    if (_stack.empty()) throw InvalidOperationException("There is no ViewController inside the SceneViewControllerStack");
    auto top = std::move(_stack.back());
    _stack.pop_back();
    top->__DoPause();
    top->__DoDestroy();
    if (!_stack.empty()) {
        _stack.back()->__DoResume();
        _stack.back()->_visibility = true;
    }
    // Taken before the move below, which leaves top null.
    SceneViewController* removed = top.get();
    detail::ReleaseLater(std::move(top));
    return removed;
}

SceneViewController& SceneViewControllerStack::Peek() const {
    if (_stack.empty()) throw InvalidOperationException("There is no ViewController inside the SceneViewControllerStack");
    return *_stack.back();
}

bool SceneViewControllerStack::ContainsWhere(const std::function<bool(const SceneViewController&)>& match) const {
    return std::any_of(_stack.begin(), _stack.end(), [&](const auto& c) { return match(*c); });
}

void SceneViewControllerStack::Destroy() {
    while (!_stack.empty()) {
        auto top = std::move(_stack.back());
        _stack.pop_back();
        // A covered controller was paused when the next one was pushed, so the check spares it a
        // second OnPause. With A, B and C stacked and C resumed, only C is paused here.
        if (top->_lifeCycle == Stage::Resumed) top->__DoPause();
        top->__DoDestroy();
        detail::ReleaseLater(std::move(top));
    }
}

void SceneViewControllerStack::Remove(SceneViewController& controller) {
    const auto found = std::find_if(_stack.begin(), _stack.end(), [&](const auto& c) { return c.get() == &controller; });
    if (found == _stack.end()) return;
    // The top needs Pop so that the screen below resumes. Taking B out of A, B, C instead leaves
    // A, C: C keeps running and A stays paused until C goes.
    if (found + 1 == _stack.end()) {
        Pop();
        return;
    }
    auto removed = std::move(*found);
    _stack.erase(found);
    if (removed->_lifeCycle == Stage::Resumed) removed->__DoPause();
    removed->__DoDestroy();
    detail::ReleaseLater(std::move(removed));
}

} // namespace QuenFramework::Scenes::UI
