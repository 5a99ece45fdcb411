/*
 * Names a manager after its dynamic type and keeps the result; a call during construction would
 * fix a base's name.
 */
#include "framework/Scenes/SceneBusinessManager.h"

#include "framework/Core/TypeName.h"

#include <typeindex>

namespace QuenFramework::Scenes {

const std::string& SceneBusinessManager::Name() const {
    if (_name.empty()) _name = Core::TypeName(std::type_index(typeid(*this)));
    return _name;
}

} // namespace QuenFramework::Scenes
