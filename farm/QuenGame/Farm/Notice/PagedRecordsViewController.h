// The paging both record popups run: the first page (last id 0) when opened, the next page
// whenever the footer asks, each page appended to what is shown until an empty page says there
// is no more. A failed page changes nothing shown and leaves the footer idle, so that dragging
// to the end asks for the same page again; an answer that arrives after the popup closed is
// dropped.
#pragma once

#include "comm/Network/Http/HttpCallbacks.h"
#include "farm/QuenGame/Farm/Notice/PagedRecordsView.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace QuenGame::Farm::Notice {

template <class Item, class Page>
class PagedRecordsViewController : public QuenFramework::Scenes::UI::SceneViewController {
public:
    using PageRequest = std::function<void(int32_t lastID, QuenFramework::HttpResponseCallback<Page> callback)>;

    [[nodiscard]] const std::vector<std::shared_ptr<Item>>& Records() const { return _list; }
    [[nodiscard]] int32_t LastID() const { return _lastID; }

protected:
    void Show(std::unique_ptr<PagedRecordsView> view, const char* titleKey, PageRequest request) {
        _view = view.get();
        _request = std::move(request);
        if (auto* close = _view->CloseButton.Get()) close->onClick().AddListener([this] { Close(); });
        _view->AddTouchEmptyCloseListener([this] { Close(); });
        _view->LoadDataDelegate.Subscribe([this] { RequestPage(); });
        if (auto* list = _view->ScrollView.Get()) list->OnEndDrag().AddListener([this] { AfterDrag(); });
        if (auto* title = _view->Title()) title->SetText(QuenFramework::LocalizedString::Get(titleKey));
        SetContentView(std::move(view));
        RequestPage();
    }

    // Closed: the view goes before this controller does, so a page that arrives now is dropped.
    void OnDestroy() override {
        _alive.reset();
        _view = nullptr;
    }

    int32_t _lastID = 0;
    std::vector<std::shared_ptr<Item>> _list;  // every record loaded so far

private:
    using FooterState = QuenFrameWrok::UI::RefreshControl::RefreshComponent::State;

    void RequestPage() {
        auto* footer = _view->RefreshFooter.Get();
        if (_loading || (footer != nullptr && footer->state() == FooterState::NoMoreData)) return;
        _loading = true;
        _request(_lastID, [this, alive = std::weak_ptr<const char>(_alive)](bool successful, const auto&, std::optional<Page> page, auto) {
            if (alive.expired()) return;
            _loading = false;
            OnPage(successful, page);
        });
    }

    void OnPage(bool successful, const std::optional<Page>& page) {
        auto* footer = _view->RefreshFooter.Get();
        if (!successful || !page || !page->List) {
            // Idle again once the finger that asked has let go, so that a new drag asks again
            // (and a drag in progress does not ask in every frame).
            _retryAfterDrag = footer != nullptr && footer->IsRefreshing();
            if (_retryAfterDrag && !footer->IsDragging()) AfterDrag();
            return;
        }
        _lastID = page->LastID;
        if (page->List->empty()) {
            if (footer != nullptr) footer->EndRefreshingWithNoMoreData();
            return;
        }
        for (const auto& item : *page->List) _list.push_back(std::make_shared<Item>(item));
        if (auto* list = _view->ScrollView.Get()) list->ResetList(_list, 0);
        if (footer != nullptr && footer->IsRefreshing()) footer->EndRefreshing();
    }

    void AfterDrag() {
        if (!_retryAfterDrag) return;
        _retryAfterDrag = false;
        if (auto* footer = _view->RefreshFooter.Get(); footer != nullptr && footer->IsRefreshing()) footer->EndRefreshing();
    }

    PagedRecordsView* _view = nullptr;
    PageRequest _request;
    bool _loading = false;  // one page on the way at a time
    bool _retryAfterDrag = false;  // a page failed while the footer was refreshing
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');
};

} // namespace QuenGame::Farm::Notice
