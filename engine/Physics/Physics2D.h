// The 2D physics settings of the running engine: the gravity every dynamic 2D body falls under.
//
//   TesselEngine::Physics2D::SetGravity({0, -9.81f});
#pragma once

#include "engine/Objects/Vector.h"

namespace TesselEngine {

class Physics2D final {
public:
    static constexpr Vector2 DefaultGravity{0, -9.81f};

    [[nodiscard]] static Vector2 gravity();
    static void SetGravity(Vector2 gravity);
};

} // namespace TesselEngine
