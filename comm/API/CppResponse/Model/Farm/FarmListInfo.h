// A plain list answer of the farm: friends, tasks, backpack rows or lottery results.
#pragma once

#include <optional>
#include <vector>

namespace QuenFramework::API::CppResponse::Model::Farm {

template <class T>
struct FarmListInfo final {
    std::optional<std::vector<T>> List;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("List", "_list", r.List);
    }
};

} // namespace QuenFramework::API::CppResponse::Model::Farm
