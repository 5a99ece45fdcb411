// The model of answers whose payload nobody reads.
#pragma once

namespace QuenFramework::API::CppResponse::Model::MaskedBall {

struct CppNullData final {
    template <class V, class Self>
    static void Describe(V&, Self&) {}
};

} // namespace QuenFramework::API::CppResponse::Model::MaskedBall
