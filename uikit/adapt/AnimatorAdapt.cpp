/*
 * Turns text entries into typed parameter calls on the animator. ApplyConfig splits an entry,
 * checks its kind and then its number of parts, and parses the value with the helper for that
 * kind, so a value reaches the animator only once it has parsed completely.
 */
#include "uikit/adapt/AnimatorAdapt.h"

#include "engine/Debug/Console.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>

namespace ScreenAdapt {

namespace {

// Keeps empty pieces and returns at least one part, which lets ApplyConfig read parts[0]
// unchecked: "" gives one empty part, "int|Blend|0" gives three, and "int||0" has an empty second
// part.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return parts;
        start = bar + 1;
    }
}

std::string Lower(std::string text) {
    // The character is taken as unsigned because tolower is undefined for negative values other
    // than EOF, which bytes above 127 become where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// from_chars stops at the first character that does not fit, so the comparison with the end is
// what refuses "12px". It skips no leading space and takes no plus sign, so " 3" and "+3" fail
// too, and a number too large for int sets the error.
bool ParseInt(const std::string& text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

bool ParseFloat(const std::string& text, float& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", so isfinite is needed to keep them from the
    // animator.
    return error == std::errc{} && end == text.data() + text.size() && !text.empty() && std::isfinite(value);
}

void Malformed(const std::string& entry) { TesselEngine::Console::LogError("AnimatorAdapt: malformed parameter \"" + entry + "\" skipped"); }

} // namespace

void AnimatorAdapt::ApplyConfig(AnimatorAdaptConfig& config) {
    AdaptBase::ApplyConfig(config);
    TesselEngine::Animator* animator = mComponent();
    if (animator == nullptr) return;
    for (const std::string& entry : config.animParams) {
        const auto parts = Split(entry);
        const std::string kind = Lower(parts[0]);
        const bool known = kind == "int" || kind == "float" || kind == "bool" || kind == "trigger";
        if (!known) {
            TesselEngine::Console::LogError("不支持的类型：" + kind);
            continue;
        }
        // Guards the reads of parts[1] and parts[2] below. A trigger needs a name only, the other
        // kinds a value as well: "trigger|Open" passes, "int|Blend" does not. Further parts are
        // ignored.
        if (parts.size() < 2 || parts[1].empty() || (kind != "trigger" && parts.size() < 3)) {
            Malformed(entry);
            continue;
        }
        const std::string& name = parts[1];
        if (kind == "trigger") {
            animator->SetTrigger(name);
            continue;
        }
        const std::string& value = parts[2];
        if (kind == "int") {
            int number = 0;
            if (!ParseInt(value, number)) {
                Malformed(entry);
                continue;
            }
            animator->SetInteger(name, number);
        } else if (kind == "float") {
            float number = 0;
            if (!ParseFloat(value, number)) {
                Malformed(entry);
                continue;
            }
            animator->SetFloat(name, number);
        } else {
            // Takes just the two words, in upper or lower case; "1" or "yes" counts as malformed.
            const std::string truth = Lower(value);
            if (truth != "true" && truth != "false") {
                Malformed(entry);
                continue;
            }
            animator->SetBool(name, truth == "true");
        }
    }
    // Reached even when entries were skipped, and again each time the configuration is applied.
    if (!config.animName.empty()) animator->Play(config.animName);
}

} // namespace ScreenAdapt
