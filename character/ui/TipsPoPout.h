// The buttons of an action sheet, top to bottom: each a text, its colour and an optional action.
//
//   TipsPoPout tips;
//   tips.Add(LocalizedString::Get("character_go_buy"), [] { OpenBag(); });
//   tips.Add(LocalizedString::Get("character_not_buy_exit"), E_btnTextColor::Red, [] { Leave(); });
//   tips.Add(LocalizedString::Get("character_cancel"));
#pragma once

#include "engine/UI/Color.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace QuenGame::Character {

enum class E_btnTextColor : int32_t { Black = 0, Red = 1 };

// Black (0, 0, 0, 1); red 249, 80, 81 of 255.
[[nodiscard]] inline TesselEngine::Color ColorOf(E_btnTextColor color) {
    if (color == E_btnTextColor::Red) return {0.9764706f, 0.3137255f, 0.31764707f, 1};
    return {0, 0, 0, 1};
}

struct TipsPoPoutParams final {
    std::string _btnText;
    TesselEngine::Color _btnTextColor;
    std::function<void()> _btnAction;  // may be empty
};

class TipsPoPout final {
public:
    std::vector<TipsPoPoutParams> info;

    void Add(std::string text) { Add(std::move(text), E_btnTextColor::Black, {}); }
    void Add(std::string text, std::function<void()> action) { Add(std::move(text), E_btnTextColor::Black, std::move(action)); }
    void Add(std::string text, E_btnTextColor color, std::function<void()> action) {
        info.push_back({std::move(text), ColorOf(color), std::move(action)});
    }
};

} // namespace QuenGame::Character
