#include "uikit/AnnularSlider.h"

#include "engine/EventSystem/PointerEventData.h"
#include "engine/UI/RectTransformUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using namespace TesselEngine;

namespace {

bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

} // namespace

AnnularSlider::AnnularSlider(const AnnularSlider& other)
    : Selectable(other), _fillImage(other._fillImage), _fillOrigin(other._fillOrigin), _clockwise(other._clockwise),
      _wholeNumbers(other._wholeNumbers), _minValue(other._minValue), _maxValue(other._maxValue), _maxAngle(other._maxAngle),
      _value(other._value), _handleRect(other._handleRect), _radius(other._radius), _towardCenter(other._towardCenter),
      _onValueChanged(other._onValueChanged), _onBeginDragged(other._onBeginDragged), _onDragging(other._onDragging),
      _onEndDragged(other._onEndDragged), _fillImagePath(other._fillImagePath), _handleRectPath(other._handleRectPath) {}

void AnnularSlider::Awake() {
    _onValueChanged.Bind(*this);
    _onBeginDragged.Bind(*this);
    _onDragging.Bind(*this);
    _onEndDragged.Bind(*this);
    if (!_fillImagePath.empty()) {
        TesselEngine::Transform* fill = transform()->Find(_fillImagePath);
        _fillImage = fill != nullptr ? fill->GetComponent<TesselEngine::Image>() : nullptr;
    }
    if (!_handleRectPath.empty()) _handleRect = dynamic_cast<TesselEngine::RectTransform*>(transform()->Find(_handleRectPath));
}

void AnnularSlider::SetFillImage(Image* image) {
    if (image == _fillImage.Get()) return;
    _fillImage = image;
    UpdateFillImage();
    UpdateVisuals();
}

void AnnularSlider::SetFillOrigin(FillOrigin origin) {
    if (origin == _fillOrigin) return;
    _fillOrigin = origin;
    UpdateFillImage();
    UpdateVisuals();
}

void AnnularSlider::SetClockwise(bool clockwise) {
    if (clockwise == _clockwise) return;
    _clockwise = clockwise;
    UpdateFillImage();
    UpdateVisuals();
}

void AnnularSlider::SetWholeNumbers(bool whole) {
    if (whole == _wholeNumbers) return;
    _wholeNumbers = whole;
    UpdateValue(_value, true);
    UpdateVisuals();
}

void AnnularSlider::SetMinValue(float value) {
    if (value == _minValue) return;
    _minValue = value;
    UpdateValue(_value, true);
    UpdateVisuals();
}

void AnnularSlider::SetMaxValue(float value) {
    if (value == _maxValue) return;
    _maxValue = value;
    UpdateValue(_value, true);
    UpdateVisuals();
}

void AnnularSlider::SetMaxAngle(float degrees) {
    if (degrees == _maxAngle) return;
    _maxAngle = degrees;
    UpdateVisuals();
}

void AnnularSlider::SetHandleRect(RectTransform* handle) {
    if (handle == _handleRect.Get()) return;
    _handleRect = handle;
    UpdateVisuals();
}

void AnnularSlider::SetRadius(float radius) {
    if (radius == _radius) return;
    _radius = radius;
    UpdateVisuals();
}

void AnnularSlider::SetTowardCenter(bool toward) {
    if (toward == _towardCenter) return;
    _towardCenter = toward;
    UpdateVisuals();
}

float AnnularSlider::Value() const { return _wholeNumbers ? std::nearbyint(_value) : _value; }

float AnnularSlider::NormalizedValue() const {
    if (Approximately(_minValue, _maxValue)) return 0;
    return std::clamp((Value() - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void AnnularSlider::SetNormalizedValue(float value) { UpdateValue(_minValue + std::clamp(value, 0.0f, 1.0f) * (_maxValue - _minValue), true); }

void AnnularSlider::UpdateValue(float value, bool notify) {
    // A range given the wrong way round still clamps, between its two ends.
    float v = std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    if (_wholeNumbers) v = std::nearbyint(v);
    if (v == _value) return;
    _value = v;
    UpdateVisuals();
    if (notify) _onValueChanged.Invoke(v);
}

void AnnularSlider::OnEnable() {
    UpdateFillImage();
    UpdateValue(_value, false);
    UpdateVisuals();
}

void AnnularSlider::Update() {
    if (_delayedUpdateVisuals) {
        _delayedUpdateVisuals = false;
        UpdateVisuals();
    }
}

void AnnularSlider::UpdateFillImage() {
    Image* image = _fillImage.Get();
    if (image == nullptr) return;
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(static_cast<int>(_fillOrigin));
    image->SetFillClockwise(_clockwise);
}

void AnnularSlider::UpdateVisuals() {
    const float a = NormalizedValue() * _maxAngle;
    if (Image* image = _fillImage.Get()) image->SetFillAmount(a / 360);
    RectTransform* handle = _handleRect.Get();
    if (handle == nullptr) return;
    const float turned = _clockwise ? -a : a;
    float theta = 0;
    switch (_fillOrigin) {
    case FillOrigin::Bottom: theta = _clockwise ? 270 - a : a - 90; break;
    case FillOrigin::Right: theta = turned; break;
    case FillOrigin::Top: theta = turned + 90; break;
    case FillOrigin::Left: theta = turned + 180; break;
    }
    handle->SetLocalPosition({_radius * std::cos(Radians(theta)), _radius * std::sin(Radians(theta)), 0});
    if (_towardCenter) handle->SetLocalEulerAngles({0, 0, theta});
}

bool AnnularSlider::MayDrag(const PointerEventData& eventData) const {
    return IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void AnnularSlider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    _onBeginDragged.Invoke();
}

void AnnularSlider::OnPointerUp(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    _onEndDragged.Invoke();
}

void AnnularSlider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    _onDragging.Invoke();
    Image* image = _fillImage.Get();
    const RectTransform* rect = image != nullptr ? image->rectTransform() : nullptr;
    Vector2 local;
    if (rect == nullptr || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.position, local)) return;
    const float phi = std::atan2(local.y, local.x) * 180.0f / std::numbers::pi_v<float>;
    float angle = 0;
    switch (_fillOrigin) {
    case FillOrigin::Bottom: angle = _clockwise ? 270 - phi : phi + 90; break;
    case FillOrigin::Right: angle = _clockwise ? -phi : phi; break;
    case FillOrigin::Top: angle = _clockwise ? 90 - phi : phi + 270; break;
    case FillOrigin::Left: angle = _clockwise ? 180 - phi : phi + 180; break;
    }
    if (angle > 360) angle -= 360;
    if (angle < 0) angle += 360;
    if (angle > _maxAngle) angle = angle - _maxAngle < 360 - angle ? _maxAngle : 0;
    // An arc of no angle has no fraction to give: the value goes to the range's start.
    const float fraction = _maxAngle > 0 ? std::clamp(angle / _maxAngle, 0.0f, 1.0f) : 0.0f;
    UpdateValue(_minValue + (_maxValue - _minValue) * fraction, true);
    UpdateVisuals();
}
