// The URI-bound slot over any engine image type: two stored fields, the image's own sprite,
// and the sprite let go when the widget is destroyed. UriImage is it over the plain image; the
// UI kit's UriRoundedImage is it over its rounded image (a layer below cannot name that type,
// so it instantiates this template where the rounded image is visible).
#pragma once

#include "framework/UI/IUriImage.h"

#include <type_traits>

namespace QuenFramework::UI {

template <typename TImage>
class UriImageBase : public TImage, public IUriImage {
    static_assert(std::is_base_of_v<TesselEngine::Image, TImage>, "a URI slot is an engine image");

public:
    UriImageBase() = default;
    UriImageBase(const UriImageBase&) = default;

    [[nodiscard]] const std::any& CustomTag() const override { return _customTag; }
    void SetCustomTag(std::any tag) override { _customTag = std::move(tag); }
    [[nodiscard]] const std::string& Uri() const override { return _uri; }
    void SetUri(std::string uri) override { _uri = std::move(uri); }
    [[nodiscard]] std::shared_ptr<TesselEngine::Sprite> Sprite() const override { return TImage::sprite(); }
    void SetSprite(std::shared_ptr<TesselEngine::Sprite> sprite) override { TImage::SetSprite(std::move(sprite)); }

protected:
    void OnDestroy() override {
        TImage::OnDestroy();
        TImage::SetSprite(nullptr);
    }

private:
    std::any _customTag;
    std::string _uri;
};

} // namespace QuenFramework::UI
