// The vocabulary of a record's field list: the keys a field is read from and the secret marker.
//
//   template <class V, class Self> static void Describe(V& v, Self& r) {
//       v("MasterID", "master_id", r.MasterID);
//       v("SessionID", "session_id", r.SessionID, Json::Secret);        // never in log text
//       v("MaskedID", Json::Keys("masked_id", "_maskedID"), r.MaskedID); // read from either key
//   }
//
// Fields without a key are filled by the module after decoding and are not listed.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace QuenFramework::Network::Json {

// One key, or a key and its alias. The first key is the one written when the record is sent;
// when the object holds both, the one that comes later wins.
class Keys final {
public:
    constexpr Keys(const char* key) : _keys{key, {}}, _count(1) {}  // NOLINT: a plain key reads as Keys
    constexpr Keys(const char* key, const char* alias) : _keys{key, alias}, _count(2) {}

    [[nodiscard]] constexpr std::string_view Primary() const { return _keys[0]; }
    [[nodiscard]] constexpr std::span<const std::string_view> All() const { return {_keys.data(), _count}; }
    [[nodiscard]] constexpr bool Matches(std::string_view key) const {
        for (auto k : All()) {
            if (k == key) return true;
        }
        return false;
    }

private:
    std::array<std::string_view, 2> _keys;
    std::size_t _count;
};

// Marks a field whose value must never appear in log text (session ids).
struct SecretField final {
    explicit constexpr SecretField() = default;
};
inline constexpr SecretField Secret{};

} // namespace QuenFramework::Network::Json
