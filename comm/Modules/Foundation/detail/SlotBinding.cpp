#include "comm/Modules/Foundation/detail/SlotBinding.h"

#include "comm/Modules/Foundation/detail/MainThreadHop.h"
#include "framework/App.h"
#include "framework/Core/Exceptions.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/BuiltinSprite.h"
#include "framework/UI/UIImageLoader.h"

#include <any>

namespace QuenFramework::Modules::Foundation::Detail {

void CheckDisplayCall(const TesselEngine::Behaviour* context, const UI::IUriImage* image, const UI::UIImageDisplayOptions* opts) {
    RequireMainThread();
    if (context == nullptr) throw ArgumentNullException("context");
    if (image == nullptr) throw ArgumentNullException("image");
    if (opts == nullptr) throw ArgumentNullException("opts");
}

UI::UIImageDisplayOptions PlaceholderDisplayOptions() {
    UI::UIImageDisplayOptions options;
    options.LoadingSprite = UI::BuiltinSprite::Load(QuenGame::PathUtils::CommonTexture("ui_default_image_placeholder"));
    options.FailureSprite = options.LoadingSprite;
    return options;
}

SlotBinding::SlotBinding(TesselEngine::Behaviour* context, UI::IUriImage* image, int32_t id)
    : _context(context), _image(image), _slotObject(dynamic_cast<TesselEngine::Object*>(image)), _slotIsObject(static_cast<bool>(_slotObject)), _id(id) {
    image->SetCustomTag(id);
}

UI::IUriImage* SlotBinding::Image() const {
    if (_slotIsObject && !_slotObject) return nullptr;
    const auto* tag = std::any_cast<int32_t>(&_image->CustomTag());
    if (tag == nullptr || *tag != _id) return nullptr;
    return _image;
}

void SlotBinding::Display(const std::string& url, const UI::UIImageDisplayOptions& options) const {
    UI::IUriImage* image = Image();
    if (image == nullptr) return;
    TesselEngine::Behaviour* context = _context.Get();
    if (context == nullptr) return;
    UI::UIImageLoader* loader = App::Current().UIImageLoader();
    if (loader == nullptr) return;
    loader->Display(context, image, url, options, false);
}

} // namespace QuenFramework::Modules::Foundation::Detail
