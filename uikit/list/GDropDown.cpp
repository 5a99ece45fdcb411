/*
 * Runs a drop-down made of a caption toggle, a caption and a recycling list. The toggle's value
 * drives Open and Close; Open hands m_DropData to the list, which calls back OnItemRender to fill
 * each cell through its GItem. A tapped GItem calls SetSelectIndex, which updates the caption,
 * notifies listeners and switches the toggle off, and that closes the list. While open, the list
 * and a full-screen mask sit under the scene's canvas; Close brings them back under the drop-down.
 */
#include "uikit/list/GDropDown.h"

#include "engine/Objects/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateJson.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Screen.h"

#include <algorithm>
#include <charconv>

namespace QuenFramework::UI {

using namespace TesselEngine;

namespace {

// An empty path, a missing child or a missing component all give null, so every part is optional.
// Transform types are cast from the child found instead of being looked up on it as components.
template <typename T>
T* Find(const Transform& from, const std::string& path) {
    if (path.empty()) return nullptr;
    Transform* found = from.Find(path);
    if (found == nullptr) return nullptr;
    if constexpr (std::is_base_of_v<Transform, T>) return dynamic_cast<T*>(found);
    else return found->GetComponent<T>();
}

} // namespace

// ---- GItem.

GDropDown::GItem::GItem(GDropDown& owner, RectTransform& cell) : dropDown(&owner), item(&cell) {
    if (Transform* title = cell.Find("title")) text = title->GetComponent<Text>();
    if (Transform* icon = cell.Find("icon")) image = icon->GetComponent<Image>();
    if (Transform* mark = cell.Find("selected")) selected = mark->gameObject();
    Button* button = cell.GetComponent<Button>();
    if (button == nullptr) {
        // The button is sought on the cell, then on its "btn" child; if neither has one, it is
        // added to that child, or to the cell when there is no such child.
        Transform* holder = cell.Find("btn");
        button = GetOrAddComponent<Button>(holder != nullptr ? *holder->gameObject() : *cell.gameObject());
    }
    btn = button;
    // The listener keeps this pointer, so the item must not move in memory; m_Items holds it by
    // unique_ptr, and one item per cell means one listener per cell.
    button->onClick().AddListener([this] { OnClick(); });
}

// Cells are reused, so text, sprite and mark are all rewritten; a null sprite replaces the one
// left by the previous option.
void GDropDown::GItem::Reset(const std::string& title, const std::shared_ptr<Sprite>& sprite, bool active) {
    if (Text* label = text.Get()) label->SetText(title);
    if (Image* icon = image.Get()) icon->SetSprite(sprite);
    SetActive(active);
}

void GDropDown::GItem::SetActive(bool active) {
    activeSelf = active;
    if (GameObject* mark = selected.Get()) mark->SetActive(active);
}

std::string GDropDown::GItem::m_Text() const { return text ? text->text() : std::string(); }

std::shared_ptr<Sprite> GDropDown::GItem::m_Image() const { return image ? image->sprite() : nullptr; }

// The option's index is read from the name of the cell's object, so the list must name its cells
// by index: "3" selects option 3, while "3a" selects nothing because the whole name must be a
// number. A tap on the item already selected is ignored.
void GDropDown::GItem::OnClick() {
    if (activeSelf || !item) return;
    SetActive(true);
    const std::string& name = item->gameObject()->name();
    int index = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (error != std::errc{} || end != name.data() + name.size()) return;
    dropDown->SetSelectIndex(index);
}

// ---- GDropDown.

GDropDown::GDropDown(const GDropDown& other)
    : Behaviour(other),
      m_CaptionToggle(other.m_CaptionToggle),
      m_CaptionText(other.m_CaptionText),
      m_CaptionImage(other.m_CaptionImage),
      m_Flag(other.m_Flag),
      m_ScrollView(other.m_ScrollView),
      m_SelectIndex(other.m_SelectIndex),
      m_DropData(other.m_DropData),
      _paths(other._paths) {}

void GDropDown::Awake() {
    const Transform& self = *transform();
    // Parts already assigned win; the template's paths only fill the gaps.
    if (!m_CaptionToggle) m_CaptionToggle = Find<Toggle>(self, _paths.captionToggle);
    if (!m_CaptionText) m_CaptionText = Find<Text>(self, _paths.captionText);
    if (!m_CaptionImage) m_CaptionImage = Find<Image>(self, _paths.captionImage);
    if (!m_Flag) m_Flag = Find<Transform>(self, _paths.flag);
    if (!m_ScrollView) m_ScrollView = Find<RecyclerView::ScrollView>(self, _paths.scrollView);
    // The resting angle is read before Open or Close first turns the flag, as both compute their
    // angle from it.
    if (Transform* flag = m_Flag.Get()) m_defaultAngle = flag->localEulerAngles().z;
    if (auto* list = m_ScrollView.Get()) {
        _renderToken = list->onItemRender().AddPersistentListener([this](int index, RectTransform* cell) { OnItemRender(index, cell); });
    }
    SetCaptionButton(m_CaptionToggle.Get());
    if (Toggle* toggle = m_CaptionToggle.Get()) toggle->SetIsOnWithoutNotify(false);
    // Brings an authored index into range and fills the caption; the change callbacks run here
    // too, at wake.
    SetSelectIndex(m_SelectIndex);
    // Called directly, since the toggle was reset above without a notification that would close
    // the list.
    Close();
}

// Moves the listener from the old toggle to the new one, so a replaced toggle no longer opens the
// list. A token of 0 means nothing is registered; a null toggle just detaches.
void GDropDown::SetCaptionButton(Toggle* toggle) {
    if (Toggle* old = m_CaptionToggle.Get(); old != nullptr && _toggleToken != 0) old->onValueChanged().RemoveListener(_toggleToken);
    _toggleToken = 0;
    m_CaptionToggle = toggle;
    if (toggle == nullptr) return;
    _toggleToken = toggle->onValueChanged().AddListener([this](bool on) {
        if (on) Open();
        else Close();
    });
}

void GDropDown::Open() {
    if (!m_PointerMask) {
        GameObject* mask = GameObject::Create("Pointer Mask");
        auto* rect = mask->AddComponent<RectTransform>();
        mask->transform()->SetParent(transform(), false);
        // Fully transparent, the mask is there only to catch taps outside the list.
        mask->AddComponent<Image>()->SetColor({1, 1, 1, 0});
        mask->AddComponent<Button>()->onClick().AddListener([this] {
            // Goes through the toggle instead of calling Close, so the toggle's state and the list
            // stay in step.
            if (Toggle* toggle = m_CaptionToggle.Get()) toggle->SetIsOn(false);
        });
        rect->SetSizeDelta({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
        m_PointerMask = rect;
    }
    // The first canvas found under the active scene's roots is kept for later openings; without
    // one, mask and list stay under their current parent.
    if (!m_Canvas) {
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
            if (auto* canvas = root->GetComponentInChildren<Canvas>()) {
                m_Canvas = canvas->transform();
                break;
            }
        }
    }
    _open = true;
    // The mask moves to the canvas before the list does, so that on opening the list comes after
    // it among the siblings and lies on top, where its items can be tapped.
    if (RectTransform* mask = m_PointerMask.Get()) {
        mask->gameObject()->SetActive(true);
        if (Transform* canvas = m_Canvas.Get()) mask->SetParent(canvas, true);
        mask->SetLocalPosition({0, 0, 0});
    }
    if (auto* list = m_ScrollView.Get()) {
        if (Transform* canvas = m_Canvas.Get()) list->transform()->SetParent(canvas, true);
        list->gameObject()->SetActive(true);
        list->ResetList(m_DropData, 0);
    }
    // Half a turn from rest: a flag resting at 90 degrees goes to 270, and Close sets it back to
    // 90.
    if (Transform* flag = m_Flag.Get()) flag->SetLocalEulerAngles({0, 0, m_defaultAngle + 180});
}

void GDropDown::Close() {
    _open = false;
    // Before the first opening there is no mask yet, as when Awake calls this.
    if (RectTransform* mask = m_PointerMask.Get()) {
        mask->SetParent(transform(), true);
        mask->gameObject()->SetActive(false);
    }
    if (auto* list = m_ScrollView.Get()) {
        list->transform()->SetParent(transform(), true);
        list->gameObject()->SetActive(false);
    }
    if (Transform* flag = m_Flag.Get()) flag->SetLocalEulerAngles({0, 0, m_defaultAngle});
}

// Shows changed options at once if the list is open; a closed list picks them up at its next Open.
void GDropDown::Reopen() {
    if (_open) Open();
}

void GDropDown::OnItemRender(int index, RectTransform* cell) {
    if (cell == nullptr) return;
    // A cell seen for the first time gets an empty slot, filled just below; later renders of that
    // cell reuse its item.
    auto& wrapper = m_Items[cell];
    if (!wrapper) wrapper = std::make_unique<GItem>(*this, *cell);
    if (index < 0 || static_cast<size_t>(index) >= m_DropData.size()) return;
    const GDropData& option = *m_DropData[static_cast<size_t>(index)];
    wrapper->Reset(option.text(), option.image(), index == m_SelectIndex);
}

// Options are copied and appended. The caption is not refreshed, so a drop-down that woke without
// options keeps a blank one until SetSelectIndex is next called.
void GDropDown::AddOptions(const std::vector<GDropData>& options) {
    for (const auto& option : options) m_DropData.push_back(std::make_shared<GDropData>(option));
    Reopen();
}

void GDropDown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& text : texts) m_DropData.push_back(std::make_shared<GDropData>(text));
    Reopen();
}

void GDropDown::AddOptions(const std::vector<std::shared_ptr<Sprite>>& sprites) {
    for (const auto& sprite : sprites) m_DropData.push_back(std::make_shared<GDropData>(sprite));
    Reopen();
}

void GDropDown::RemoveAt(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_DropData.size()) return;
    m_DropData.erase(m_DropData.begin() + index);
    // Removing the selected option selects the one before it: 2 becomes 1. For option 0 the -1 is
    // clamped to 0, the new first option. The erase comes first, so the clamp uses the new count.
    if (index == m_SelectIndex) SetSelectIndex(index - 1);
}

// Removes only the first option with this text; an unknown text changes nothing.
void GDropDown::RemoveValue(const std::string& value) {
    auto it = std::find_if(m_DropData.begin(), m_DropData.end(), [&](const auto& option) { return option->text() == value; });
    if (it != m_DropData.end()) RemoveAt(static_cast<int>(it - m_DropData.begin()));
}

void GDropDown::ClearOptions() {
    m_DropData.clear();
    Reopen();
}

// The single path for changing the selection. Callbacks run on every call, even if the index stays
// the same, and after the caption is updated.
void GDropDown::SetSelectIndex(int p) {
    const int count = static_cast<int>(m_DropData.size());
    // The count itself is allowed and means no option. With three options, -4 gives 0, 2 stays 2
    // and 9 gives 3, which blanks the caption.
    m_SelectIndex = p < 0 ? 0 : std::min(p, count);
    const GDropData* option = m_SelectIndex < count ? m_DropData[static_cast<size_t>(m_SelectIndex)].get() : nullptr;
    if (Text* caption = m_CaptionText.Get()) caption->SetText(option != nullptr ? option->text() : "");
    if (Image* caption = m_CaptionImage.Get()) caption->SetSprite(option != nullptr ? option->image() : nullptr);
    _onValueChanged.Invoke(m_SelectIndex);
    if (OnValueChanged) OnValueChanged(m_SelectIndex);
    // Switching the toggle off closes the list through the listener set in SetCaptionButton.
    if (Toggle* toggle = m_CaptionToggle.Get()) toggle->SetIsOn(false);
}

// Empty text is returned when the index points past the options, as after ClearOptions, which
// leaves m_SelectIndex alone.
std::string GDropDown::selectValue() const {
    if (m_SelectIndex < 0 || static_cast<size_t>(m_SelectIndex) >= m_DropData.size()) return "";
    return m_DropData[static_cast<size_t>(m_SelectIndex)]->text();
}

// With duplicate texts the first one is selected; an unknown text keeps the current selection and
// raises no callback.
void GDropDown::SetSelectValue(const std::string& value) {
    auto it = std::find_if(m_DropData.begin(), m_DropData.end(), [&](const auto& option) { return option->text() == value; });
    if (it != m_DropData.end()) SetSelectIndex(static_cast<int>(it - m_DropData.begin()));
}

void GDropDown::Register(ComponentRegistry& registry) {
    // Lets Register be called repeatedly without registering the type twice.
    if (registry.IsRegistered("GDropDown")) return;
    namespace TJ = TemplateJson;
    registry.Register<GDropDown>("GDropDown", [](GDropDown& d, const ComponentRegistry::Json& j) {
        // Each path keeps its default when the template leaves the key out.
        d._paths.captionToggle = TJ::String(j, "captionToggle", d._paths.captionToggle);
        d._paths.captionText = TJ::String(j, "captionText", d._paths.captionText);
        d._paths.captionImage = TJ::String(j, "captionImage", d._paths.captionImage);
        d._paths.flag = TJ::String(j, "flag", d._paths.flag);
        d._paths.scrollView = TJ::String(j, "scrollView", d._paths.scrollView);
        // Stored as given, since the options are read after it; Awake clamps it.
        d.m_SelectIndex = TJ::Int(j, "selectIndex", d.m_SelectIndex);
        if (j.contains("options") && j["options"].is_array()) {
            for (const auto& option : j["options"]) {
                // Entries that are not strings are skipped, so later options move up: ["A", 5,
                // "B"] puts "B" at index 1.
                if (option.is_string()) d.m_DropData.push_back(std::make_shared<GDropData>(option.get<std::string>()));
            }
        }
    });
}

} // namespace QuenFramework::UI
