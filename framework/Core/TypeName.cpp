/*
 * Turns a runtime type into readable text: the ABI's mangled name is demangled, and the short form
 * then drops everything up to the last namespace separator.
 */
#include "framework/Core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace QuenFramework::Core {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so free must release it, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    if (status != 0 || demangled == nullptr) return mangled;
    return demangled.get();
}

} // namespace

std::string FullTypeName(std::type_index type) { return Demangle(type.name()); }

std::string TypeName(std::type_index type) {
    const std::string full = FullTypeName(type);
    // Cut at the last "::" outside template arguments.
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        // For A::B<C::D> only the first separator counts, giving B<C::D>.
        if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

} // namespace QuenFramework::Core
