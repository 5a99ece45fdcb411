// The star-record popup: every change of the user's stars with its reason, paged.
#pragma once

#include "comm/API/Http/Model/FarmWebModels.h"
#include "farm/QuenGame/Farm/Notice/PagedRecordsViewController.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/SceneGameObjectCache.h"

namespace QuenGame::Farm::Notice {

// Adds to the shared paged view only what differs here: the prefab and the place of the title
// text.
class StarDetailView final : public PagedRecordsView {
public:
    // Used both to cache the prefab during scene loading and to fetch it in the constructor, so
    // the two cannot drift apart.
    static constexpr const char* Template = "StarsDetail/StarsDetailUI";

    explicit StarDetailView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Ref<TesselEngine::Text> TitleText;

    // Null when the prefab has no such text; Show then sets no title.
    [[nodiscard]] TesselEngine::Text* Title() const override { return TitleText.Get(); }
};

class StarsDetailViewController final
    : public PagedRecordsViewController<QuenFramework::API::Http::Model::StarDetailItemModel, QuenFramework::API::Http::Model::StartDetailListModel> {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

protected:
    void OnCreate(const std::any& param) override;
};

} // namespace QuenGame::Farm::Notice
