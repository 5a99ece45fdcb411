// A drop-down selector: its caption is a toggle; open, the option list (a list view) and a
// full-screen transparent pointer mask move to the top canvas, the list above the mask; choosing
// an option or tapping outside closes it. The options are the list's records, so the list makes
// one cell per visible option; the drop-down fills each cell ("title" text, "icon" image,
// "selected" mark, optional "btn" button) from its own item-render listener.
//
//   dropDown->AddOptions(std::vector<std::string>{"Today", "This week"});
//   dropDown->onValueChanged().AddListener([](int index) { ... });
#pragma once

#include "engine/Assets/Sprite.h"
#include "engine/Objects/Behaviour.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/UIEvent.h"
#include "comm/UI/RecyclerView/ItemData.h"
#include "uikit/list/ScrollView.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TesselEngine {
class ComponentRegistry;
}

namespace QuenFramework::UI {

class GDropDown final : public TesselEngine::Behaviour {
public:
    // One option.
    class GDropData final : public RecyclerView::ItemData {
    public:
        GDropData() = default;
        explicit GDropData(std::string text) : m_Text(std::move(text)) {}
        explicit GDropData(std::shared_ptr<TesselEngine::Sprite> image) : m_Image(std::move(image)) {}
        GDropData(std::string text, std::shared_ptr<TesselEngine::Sprite> image) : m_Text(std::move(text)), m_Image(std::move(image)) {}

        [[nodiscard]] const std::string& text() const { return m_Text; }
        [[nodiscard]] const std::shared_ptr<TesselEngine::Sprite>& image() const { return m_Image; }

    private:
        std::string m_Text;
        std::shared_ptr<TesselEngine::Sprite> m_Image;
    };

    // The drop-down's hold on one option cell.
    class GItem final {
    public:
        GItem(GDropDown& owner, TesselEngine::RectTransform& cell);
        void Reset(const std::string& text, const std::shared_ptr<TesselEngine::Sprite>& sprite, bool active);
        void SetActive(bool active);
        [[nodiscard]] std::string m_Text() const;
        [[nodiscard]] std::shared_ptr<TesselEngine::Sprite> m_Image() const;
        [[nodiscard]] bool isSelected() const { return activeSelf; }

    private:
        void OnClick();

        GDropDown* dropDown;
        TesselEngine::Ref<TesselEngine::RectTransform> item;
        TesselEngine::Ref<TesselEngine::Button> btn;
        TesselEngine::Ref<TesselEngine::Text> text;
        TesselEngine::Ref<TesselEngine::Image> image;
        TesselEngine::Ref<TesselEngine::GameObject> selected;
        bool activeSelf = false;
    };

    GDropDown() = default;
    // A copy is the same drop-down, closed, with no cell wrappers yet.
    GDropDown(const GDropDown& other);

    void AddOptions(const std::vector<GDropData>& options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<std::shared_ptr<TesselEngine::Sprite>>& sprites);
    void RemoveAt(int index);
    void RemoveValue(const std::string& value);
    void ClearOptions();

    [[nodiscard]] int selectIndex() const { return m_SelectIndex; }
    void SetSelectIndexProperty(int index) { SetSelectIndex(index); }
    void SetSelectIndex(int p);
    [[nodiscard]] std::string selectValue() const;
    void SetSelectValue(const std::string& value);

    [[nodiscard]] TesselEngine::Toggle* CaptionToggle() const { return m_CaptionToggle.Get(); }
    void SetCaptionToggle(TesselEngine::Toggle* toggle) { SetCaptionButton(toggle); }
    void SetCaptionButton(TesselEngine::Toggle* toggle);
    [[nodiscard]] TesselEngine::Text* CaptionText() const { return m_CaptionText.Get(); }
    void SetCaptionText(TesselEngine::Text* text) { m_CaptionText = text; }
    [[nodiscard]] TesselEngine::Image* CaptionImage() const { return m_CaptionImage.Get(); }
    void SetCaptionImage(TesselEngine::Image* image) { m_CaptionImage = image; }

    std::function<void(int)> OnValueChanged;
    [[nodiscard]] TesselEngine::UIEvent<int>& onValueChanged() { return _onValueChanged; }
    [[nodiscard]] const std::vector<std::shared_ptr<GDropData>>& options() const { return m_DropData; }
    [[nodiscard]] bool isOpen() const { return _open; }

    template <typename T>
    static T* GetOrAddComponent(TesselEngine::GameObject& o) {
        if (T* found = o.GetComponent<T>()) return found;
        return o.AddComponent<T>();
    }

    // Template fields: paths of "captionToggle", "captionText", "captionImage", "flag",
    // "scrollView" from the drop-down, "options" (texts) and "selectIndex".
    static void Register(TesselEngine::ComponentRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override { Close(); }

private:
    friend class GItem;
    void Open();
    void Close();
    void OnItemRender(int index, TesselEngine::RectTransform* cell);
    void Reopen();

    TesselEngine::Ref<TesselEngine::Toggle> m_CaptionToggle;
    TesselEngine::Ref<TesselEngine::Text> m_CaptionText;
    TesselEngine::Ref<TesselEngine::Image> m_CaptionImage;
    TesselEngine::Ref<TesselEngine::Transform> m_Flag;
    float m_defaultAngle = 0;
    TesselEngine::Ref<RecyclerView::ScrollView> m_ScrollView;
    int m_SelectIndex = 0;
    std::vector<std::shared_ptr<GDropData>> m_DropData;
    TesselEngine::UIEvent<int> _onValueChanged;
    std::map<const TesselEngine::RectTransform*, std::unique_ptr<GItem>> m_Items;
    TesselEngine::Ref<TesselEngine::RectTransform> m_PointerMask;
    TesselEngine::Ref<TesselEngine::Transform> m_Canvas;
    uint64_t _toggleToken = 0;
    uint64_t _renderToken = 0;
    bool _open = false;

    struct PartPaths {
        std::string captionToggle, captionText, captionImage, flag, scrollView;
    } _paths;
};

} // namespace QuenFramework::UI
