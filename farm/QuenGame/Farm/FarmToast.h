// The farm's toasts: the localized text of a fixed key.
#pragma once

#include "engine/Kits/Toast/Toast.h"
#include "framework/Localization/LocalizedString.h"

#include <string_view>

namespace QuenGame::Farm {

inline void ShowToast(std::string_view key) { TesselEngine::Kits::Toast::Show(QuenFramework::LocalizedString::Get(key)); }

} // namespace QuenGame::Farm
