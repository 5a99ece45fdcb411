// The notice popup: what others did on the user's farm, paged from the newest.
#pragma once

#include "comm/API/Http/Model/Farm/NoticeModels.h"
#include "farm/QuenGame/Farm/Notice/PagedRecordsViewController.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/SceneGameObjectCache.h"

namespace QuenGame::Farm::Notice {

// Adds to the paged list view only the notice template and its title text.
class NoticeView final : public PagedRecordsView {
public:
    static constexpr const char* Template = "Notice/NoticeUI";

    explicit NoticeView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Ref<TesselEngine::Text> Titletext;

    // Lets the base class reach the title without knowing where this template keeps it; null when
    // the constructor found none.
    [[nodiscard]] TesselEngine::Text* Title() const override { return Titletext.Get(); }
};

// The template arguments name the record type, which NoticeCell casts its rows to, and the list
// type.
class NoticeViewController final : public PagedRecordsViewController<NoticeDetailItemModel, NoticeDetailListModel> {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

protected:
    // The parameter is ignored: the popup opens the same way whatever is passed.
    void OnCreate(const std::any& param) override;
};

} // namespace QuenGame::Farm::Notice
