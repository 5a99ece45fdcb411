// HTTP reply decoding into the typed reply models from arbitrary bytes: the first byte picks a
// family of models, the rest is the reply body. Every decode must end as a model or an error
// text; whatever decodes must survive a round trip.
#include "fuzz/support/RecordRoundTrip.h"
#include "comm/API/Http/FarmHttpAPI.h"
#include "comm/API/Http/MaskedBallHttpAPI.h"
#include "comm/API/Http/Model/AssetBundleModels.h"
#include "comm/API/Http/Model/DecorationModels.h"
#include "comm/API/Http/Model/OutfitWebModels.h"
#include "comm/Network/Json/HostJson.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

namespace Model = QuenFramework::API::Http::Model;
using Ball = QuenFramework::API::Http::MaskedBallHttpAPI;

using QuenFuzz::ExerciseAll;
using QuenFuzz::Family;

constexpr Family kFamilies[] = {
    ExerciseAll<QuenFramework::SimpleJsonResponse, Model::AssetBundleConfigList, Model::BubbleInfo, Model::OrnamentInfo,
                Model::GiftProductInfo>,
    ExerciseAll<Model::StartDetailListModel, Model::VegetableWebConfig, QuenGame::Farm::Shop::ShopListModel,
                QuenGame::Farm::Shop::BackpackConfigInfo, QuenGame::Farm::Notice::NoticeDetailListModel>,
    ExerciseAll<Model::OutfitConfigList, Model::OutfitFaceSuitConfigList, Model::OutfitStyleConfigListInfo>,
    ExerciseAll<Ball::FileInfo, Ball::NameInfo, Ball::WinInfo>,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto family = kFamilies[data[0] % std::size(kFamilies)];
    family(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
}
