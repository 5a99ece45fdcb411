// The engine's UI image as a slot of the image loader.
#pragma once

#include "engine/UI/Image.h"
#include "framework/UI/UriImageBase.h"

namespace QuenFramework::UI {

class UriImage final : public UriImageBase<TesselEngine::Image> {
public:
    UriImage() = default;
    UriImage(const UriImage&) = default;
};

} // namespace QuenFramework::UI
