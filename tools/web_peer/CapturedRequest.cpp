/*
 * Finds headers and query entries by a linear search in stored order, returning an empty string
 * both for an absent name and for an empty value.
 */
#include "tools/web_peer/CapturedRequest.h"

#include <algorithm>
#include <cctype>

namespace QuenTools::Web {

namespace {

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    // The size check comes first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::string CapturedRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : Headers) {
        if (EqualsIgnoreCase(key, name)) return value;
    }
    return {};
}

std::string CapturedRequest::Param(const std::string& name) const {
    for (const auto& [key, value] : Params) {
        if (key == name) return value;
    }
    return {};
}

} // namespace QuenTools::Web
