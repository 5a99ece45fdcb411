// The rounded image as a slot of the framework's image loader: the framework's URI slot
// (framework/UI/UriImageBase.h) made over the UI kit's RoundedImage, here where that type is
// visible. The loader sees it only as an IUriImage.
#pragma once

#include "framework/UI/UriImageBase.h"
#include "uikit/UI/UIImage/RoundedImage.h"

namespace QuenFramework::UI {

class UriRoundedImage final : public UriImageBase<UIImage::RoundedImage> {
public:
    UriRoundedImage() = default;
    UriRoundedImage(const UriRoundedImage&) = default;
};

} // namespace QuenFramework::UI
