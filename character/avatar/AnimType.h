// The animation requests of the dress-up avatar, and which end of a clip a listener hears.
#pragma once

#include <cstdint>

namespace Modules::Character {

enum class AnimType : int32_t { Show = -1, Face = 0, Appear = 1, Keep = 2, LookShoes = 3 };

enum class BeginningOrEnd : int32_t { Beginning = 0, End = 1 };

} // namespace Modules::Character
