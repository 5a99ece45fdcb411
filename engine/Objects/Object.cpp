/*
 * Gives each object a shared life flag that handles can still read after the object is gone, and
 * shortens type names.
 */
#include "engine/Objects/Object.h"

#include <cxxabi.h>

#include <cstdlib>

namespace TesselEngine {

Object::Object() : _life(std::make_shared<detail::ObjectLife>()), _constLife(_life) {}

Object::Object(const Object&) : Object() {}

Object::~Object() { _life->alive = false; }

std::string SimpleTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    // Template arguments go first, as a "::" inside them would mislead rfind: "a::B<c::D>" becomes
    // "a::B", then "B".
    if (const auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

} // namespace TesselEngine
