/*
 * Keeps the list of behaviour types with their factories, and answers the calls that state-machine
 * behaviours make on an animator through AnimatorControllerPlayable. Entries are only ever
 * appended, and lookups scan them by exact name. The playable's methods are defined here because
 * its header only forward-declares Animator, while their bodies need the full type.
 */
#include "engine/Animation/StateMachineBehaviourRegistry.h"

#include "engine/Animation/Animator.h"
#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>

namespace TesselEngine {

StateMachineBehaviourRegistry::StateMachineBehaviourRegistry(Engine&) {}

StateMachineBehaviourRegistry& StateMachineBehaviourRegistry::Current() { return Engine::Current().Service<StateMachineBehaviourRegistry>(); }

// Type and name must each be unique, so one type cannot be registered under two names either. Both
// checks run before the append, so a refused registration leaves the list as it was.
void StateMachineBehaviourRegistry::Add(std::type_index type, std::string name, std::function<std::shared_ptr<StateMachineBehaviour>()> make) {
    for (const auto& entry : _entries) {
        if (entry.type == type) throw std::invalid_argument("state behaviour type registered twice: " + name);
        if (entry.name == name) throw std::invalid_argument("state behaviour name registered twice: " + name);
    }
    _entries.push_back({type, std::move(name), std::move(make)});
}

bool StateMachineBehaviourRegistry::IsRegistered(std::string_view typeName) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.name == typeName; });
}

// Runs the factory on each call, so two states that name the same type get separate instances with
// separate fields.
std::shared_ptr<StateMachineBehaviour> StateMachineBehaviourRegistry::Create(std::string_view typeName) const {
    const auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.name == typeName; });
    return it == _entries.end() ? nullptr : it->make();
}

AnimatorControllerPlayable::AnimatorControllerPlayable(Animator* animator) : _animator(animator) {}

// Asks for more than the other methods: the animator must exist and also have a controller.
bool AnimatorControllerPlayable::IsValid() const { return _animator && _animator->runtimeAnimatorController() != nullptr; }

bool AnimatorControllerPlayable::GetBool(std::string_view name) const { return _animator && _animator->GetBool(name); }

void AnimatorControllerPlayable::SetBool(std::string_view name, bool value) const {
    if (_animator) _animator->SetBool(name, value);
}

bool AnimatorControllerPlayable::IsInTransition(int layer) const { return _animator && _animator->IsInTransition(layer); }

// On a gone animator the reading is a default one: hashes, time and length 0, speed 1.
AnimatorStateInfo AnimatorControllerPlayable::GetCurrentAnimatorStateInfo(int layer) const {
    return _animator ? _animator->GetCurrentAnimatorStateInfo(layer) : AnimatorStateInfo{};
}

AnimatorStateInfo AnimatorControllerPlayable::GetNextAnimatorStateInfo(int layer) const {
    return _animator ? _animator->GetNextAnimatorStateInfo(layer) : AnimatorStateInfo{};
}

} // namespace TesselEngine
