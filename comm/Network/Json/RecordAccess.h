// What makes a type a host record, and the one door through which the decoder builds records,
// including those whose only public constructor takes arguments.
#pragma once

#include "comm/Network/Json/FieldKeys.h"

#include <concepts>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace QuenFramework::Network::Json {

namespace Detail {

struct AnyFieldVisitor {
    template <class F>
    void operator()(std::string_view, const Keys&, F&) {}
    template <class F>
    void operator()(std::string_view, const Keys&, F&, SecretField) {}
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

} // namespace Detail

template <class T>
concept HostRecord = std::is_class_v<T> && requires(Detail::AnyFieldVisitor& v, T& r) { T::Describe(v, r); };

// A record that hides its constructor without arguments names this struct its friend.
struct RecordAccess final {
    template <class T>
    [[nodiscard]] static T Make() { return T(); }
};

} // namespace QuenFramework::Network::Json
