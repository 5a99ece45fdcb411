#include "comm/Bridge/BridgeJson.h"

#include <string_view>

namespace QuenFramework::Bridge {

std::string WriteJson(const Json& value) {
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    // The three line-break characters are multi-byte in UTF-8 and can only occur inside texts,
    // so replacing their byte sequences escapes exactly those characters.
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest(text.data() + i, text.size() - i);
        if (rest.starts_with("\xC2\x85")) {
            out += "\\u0085";
            i += 1;
        } else if (rest.starts_with("\xE2\x80\xA8")) {
            out += "\\u2028";
            i += 2;
        } else if (rest.starts_with("\xE2\x80\xA9")) {
            out += "\\u2029";
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace QuenFramework::Bridge
