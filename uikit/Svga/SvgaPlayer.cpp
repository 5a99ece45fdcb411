/*
 * Builds an SVGA movie into child objects and steps them through its frames. Loading is a chain in
 * which each step reads what the one before stored: inflated bytes, parsed message, sprites by
 * image key, then one child per sprite entry. Play starts a coroutine that draws _currentFrame on
 * the children and advances it. Pause stops that coroutine but keeps the frame, so the next Play
 * goes on from there; ClearStage drops the whole movie and returns to frame 0.
 */
#include "uikit/Svga/SvgaPlayer.h"

#include "engine/Assets/ImageConversion.h"
#include "engine/Debug/Console.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Image.h"
#include "uikit/Svga/ShaderPropertyController.h"
#include "uikit/Svga/SvgaFile.h"

#include <span>

using namespace TesselEngine;

namespace Svga {

// A copy takes over only the material. Movie, children and playback state stay with the source, so
// the copy needs a load of its own.
SvgaPlayer::SvgaPlayer(const SvgaPlayer& other) : Behaviour(other), _m(other._m) {}

// The old stage goes first, so a file that fails to decode leaves no movie rather than the former
// one.
void SvgaPlayer::LoadSvgaFileData(std::span<const uint8_t> svgaFileBuffer) {
    ClearStage();
    InflateSvgaFile(svgaFileBuffer);
    GetMovieEntity();
    GetSpritesDic();
    InitialView();
}

void SvgaPlayer::ClearStage() {
    // Any one of these signs calls for clearing: a load that threw partway can leave a parsed
    // movie without children, or only some of its children.
    if (!_isStageInited && _subSpritesList.empty() && !_movieEntity) return;
    // Playback stops before the children go, so that no frame routine carries on over a stage
    // being taken down.
    Pause();
    for (const auto& controller : _subSpritesList) {
        if (controller) Object::DestroyImmediate(controller->gameObject());
    }
    _subSpritesList.clear();
    _spriteImages.clear();
    _inflatedBytes.clear();
    _movieEntity.reset();
    _isStageInited = false;
    _currentFrame = 0;
}

void SvgaPlayer::InflateSvgaFile(std::span<const uint8_t> svgaFileBuffer) { _inflatedBytes = SvgaFile::Inflate(svgaFileBuffer); }

void SvgaPlayer::GetMovieEntity() {
    if (_inflatedBytes.empty()) return;
    _movieEntity = SvgaFile::Parse(_inflatedBytes);
}

void SvgaPlayer::GetSpritesDic() {
    _spriteImages.clear();
    if (!_movieEntity) return;
    for (const auto& [key, bytes] : _movieEntity->images()) {
        std::string error;
        const std::span<const uint8_t> encoded(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        auto texture = ImageConversion::Decode(encoded, error);
        if (texture == nullptr) {
            // The sprite still stands, over the empty texture the image would have filled.
            Console::LogWarning("SVGA image \"" + key + "\" does not decode: " + error);
            // The 1 by 1 texture keeps the key in _spriteImages; without it InitialView would
            // throw for a sprite that uses this image.
            texture = std::make_shared<Texture2D>(1, 1);
        }
        texture->SetName(key);
        // The size has to be read before the next statement moves the texture away.
        const Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
        _spriteImages[key] = Sprite::Create(std::move(texture), whole, {0.5f, 0.5f}, 100, {});
    }
}

void SvgaPlayer::InitialView() {
    if (!_movieEntity || !_movieEntity->has_params()) throw SvgaFileException("SVGA movie has no params");
    auto* rect = gameObject()->AddComponent<RectTransform>();  // the existing one when there is one
    const auto& params = _movieEntity->params();
    rect->SetSizeDelta({params.viewboxwidth(), params.viewboxheight()});

    for (const auto& spriteEntity : _movieEntity->sprites()) {
        const auto sprite = _spriteImages.find(spriteEntity.imagekey());
        // Children built before this throw are already in _subSpritesList, so the next ClearStage
        // removes them.
        if (sprite == _spriteImages.end()) throw SvgaFileException("SVGA sprite \"" + spriteEntity.imagekey() + "\" has no image");

        GameObject* child = GameObject::Create(spriteEntity.imagekey());
        auto* childRect = child->AddComponent<RectTransform>();
        auto* image = child->AddComponent<Image>();
        // Each child gets a material of its own because its controller writes "_Matrix32" into it;
        // with a shared one, all sprites would take the matrix written last.
        image->SetMaterial(_m != nullptr ? std::make_shared<Material>(*_m) : std::make_shared<Material>(nullptr));
        auto* controller = child->AddComponent<ShaderPropertyController>();
        // Parenting comes before the layout below, since anchors, anchored position and local
        // scale are all relative to the parent.
        child->transform()->SetParent(transform(), true);

        image->SetSprite(sprite->second);
        childRect->SetLocalPosition({0, 0, 0});
        childRect->SetAnchorMin({0, 1});
        childRect->SetAnchorMax({0, 1});
        // Anchors and pivot at (0, 1) with a zero offset put the image's top left corner on that
        // of the view box.
        childRect->SetPivot({0, 1});
        childRect->SetAnchoredPosition({0, 0});
        childRect->SetLocalScale(transform()->localScale());
        childRect->SetSizeDelta({sprite->second->rect.width, sprite->second->rect.height});

        controller->frameEntities.reserve(static_cast<size_t>(spriteEntity.frames_size()));
        for (const auto& frame : spriteEntity.frames()) controller->frameEntities.push_back(ShaderPropertyController::FrameOf(frame));
        _subSpritesList.emplace_back(controller);
        _isStageInited = true;
    }
}

// Plays the movie the given number of times, or without end for 0. While a movie is playing, the
// call is ignored together with its callback; Pause first to change the count.
void SvgaPlayer::Play(int times, std::function<void()> callback) {
    if (_isPlaying) return;
    _playedCount = 0;
    _loopCount = times;
    // Set before the coroutine starts, because its loop condition tests this flag and would end at
    // once.
    _isPlaying = true;
    StopAllCoroutines();
    StartCoroutine(FrameRoutine(std::move(callback)));
}

void SvgaPlayer::Pause() {
    _isPlaying = false;
    StopAllCoroutines();
}

void SvgaPlayer::DrawFrame(int currentFrame) {
    for (const auto& controller : _subSpritesList) {
        if (controller) controller->DrawFrame(currentFrame);
    }
}

Routine SvgaPlayer::FrameRoutine(std::function<void()> callback) {
    while ((_loopCount == 0 || _playedCount < _loopCount) && _isPlaying) {
        // Nothing to show: stop rather than count plays without end.
        if (TotalFrame() <= 0) {
            _isPlaying = false;
            co_return;
        }
        // With three frames and one play, the passes draw 0, 1 and 2, each followed by a wait. The
        // fourth finds 3 > 2, rewinds to 0, counts the play and finishes, so the last frame is
        // shown for its full time.
        if (_currentFrame > TotalFrame() - 1) {
            _currentFrame = 0;
            ++_playedCount;
            if (_loopCount != 0 && _playedCount >= _loopCount) {
                // Cleared before the callback, so that a Play called from it is not turned away as
                // already playing.
                _isPlaying = false;
                if (callback) callback();
                co_return;
            }
        }
        DrawFrame(_currentFrame);
        ++_currentFrame;
        if (!_isPlaying) co_return;
        auto wait = WaitForSeconds(FrameSeconds);
        co_await std::move(wait);
    }
}

// Null without a movie. The pointer reaches into _movieEntity and goes stale at the next
// ClearStage, as do those from MovieParams and Sprites.
const ::google::protobuf::Map<std::string, std::string>* SvgaPlayer::Images() const {
    return _movieEntity ? &_movieEntity->images() : nullptr;
}

const ::Svga::MovieParams* SvgaPlayer::MovieParams() const {
    return _movieEntity && _movieEntity->has_params() ? &_movieEntity->params() : nullptr;
}

// Gives 0 without a movie or params, which makes FrameRoutine stop at once.
int SvgaPlayer::TotalFrame() const { return MovieParams() != nullptr ? MovieParams()->frames() : 0; }

const ::google::protobuf::RepeatedPtrField<SpriteEntity>* SvgaPlayer::Sprites() const {
    return _movieEntity ? &_movieEntity->sprites() : nullptr;
}

// Destroyed children are left out, so a position in this list need not match the sprite's position
// in the movie.
std::vector<ShaderPropertyController*> SvgaPlayer::SubSprites() const {
    std::vector<ShaderPropertyController*> live;
    for (const auto& c : _subSpritesList) {
        if (c) live.push_back(c.Get());
    }
    return live;
}

} // namespace Svga
