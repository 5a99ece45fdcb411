// An image slot bound to the id whose record is being fetched for it. The record arrives later
// and slots are reused, so the binding holds the slot and its screen only weakly and lets the
// image through only while the slot is alive and still tagged with that id.
//
//   Detail::CheckDisplayCall(context, image, opts);
//   Detail::SlotBinding binding(context, image, id);
//   Fetch(id, [binding, options = *opts](int32_t, const Info& info) { binding.Display(UrlOf(info), options); });
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Object.h"
#include "framework/UI/IUriImage.h"
#include "framework/UI/UIImageDisplayOptions.h"

#include <cstdint>
#include <string>

namespace QuenFramework::Modules::Foundation::Detail {

// The display operations' contract, checked before anything is fetched: the main thread, a
// context, a slot and options. A context destroyed before the call is a dangling pointer, which no
// check can see; one destroyed while the record is on its way is what the binding watches for.
void CheckDisplayCall(const TesselEngine::Behaviour* context, const UI::IUriImage* image, const UI::UIImageDisplayOptions* opts);

// The managers' placeholder: the built-in default image while loading and on failure.
[[nodiscard]] UI::UIImageDisplayOptions PlaceholderDisplayOptions();

class SlotBinding final {
public:
    // Tags the slot with the id.
    SlotBinding(TesselEngine::Behaviour* context, UI::IUriImage* image, int32_t id);

    // The slot while it lives and still carries the id; null otherwise.
    [[nodiscard]] UI::IUriImage* Image() const;
    // Hands the URL to the application's image loader, unless the slot was let go or re-bound or
    // the context was destroyed meanwhile.
    void Display(const std::string& url, const UI::UIImageDisplayOptions& options) const;

private:
    TesselEngine::Ref<TesselEngine::Behaviour> _context;
    UI::IUriImage* _image;                                // read only while the slot lives
    TesselEngine::Ref<TesselEngine::Object> _slotObject;  // the slot as an engine object, if it is one
    bool _slotIsObject;                                   // else its owner keeps it alive, as the loader assumes
    int32_t _id;
};

} // namespace QuenFramework::Modules::Foundation::Detail
