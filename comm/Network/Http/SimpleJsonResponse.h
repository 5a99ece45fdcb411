// Base of every JSON reply model: the server's result code, 0 for success. The HTTP service
// never reads it; callers do.
#pragma once

#include <cstdint>

namespace QuenFramework {

struct SimpleJsonResponse {
    int32_t Code = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("Code", "code", r.Code);
    }
};

} // namespace QuenFramework
