// A template (or a component's JSON) that cannot be read: malformed JSON, a wrong field type,
// an unknown component type. The text says what and where ("root/Panel/Icon: ...").
#pragma once

#include <stdexcept>

namespace TesselEngine {

class TemplateException final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace TesselEngine
