#include "comm/Network/Json/JsonDepth.h"

namespace QuenFramework::Network::Json {

bool NestsAtMost(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;  // the escaped character, a quote included
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '[':
        case '{':
            if (++depth > maxDepth) return false;
            break;
        case ']':
        case '}':
            if (depth > 0) --depth;
            break;
        default: break;
        }
    }
    return true;
}

std::string TooDeepText(int maxDepth) { return "JSON text nests deeper than " + std::to_string(maxDepth) + " levels"; }

} // namespace QuenFramework::Network::Json
