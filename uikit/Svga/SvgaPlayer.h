// Shows one SVGA movie in the UI: one sprite per movie image, one child object with a UI image
// per movie sprite, and a frame routine at 25 frames a second that hands each child its frame's
// opacity and transform (as the material matrix "_Matrix32", through ShaderPropertyController).
//
//   player->LoadSvgaFileData(bytes);        // throws SvgaFileException on a bad file
//   player->Play(1, [] { /* 0.04 s after the last frame */ });
//
// A second movie loaded into a player replaces the first: its sprite objects go and play stops.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Rendering/Material.h"
#include "engine/UI/Sprite.h"
#include "uikit/Svga/svga.pb.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class ShaderPropertyController;

namespace Svga {

class SvgaPlayer final : public TesselEngine::Behaviour {
public:
    static constexpr double FrameSeconds = 0.04;

    SvgaPlayer() = default;
    SvgaPlayer(const SvgaPlayer& other);

    // The file's bytes: inflate, parse, sprites from images, stage. Errors propagate.
    void LoadSvgaFileData(std::span<const uint8_t> svgaFileBuffer);
    void InflateSvgaFile(std::span<const uint8_t> svgaFileBuffer);
    void GetMovieEntity();
    void GetSpritesDic();
    void InitialView();

    // Ignored while playing. times 0: without end.
    void Play(int times, std::function<void()> callback);
    void Pause();
    void DrawFrame(int currentFrame);

    [[nodiscard]] const std::vector<uint8_t>& InflatedBytes() const { return _inflatedBytes; }
    void SetInflatedBytes(std::vector<uint8_t> bytes) { _inflatedBytes = std::move(bytes); }
    // Null without a movie.
    [[nodiscard]] const ::Svga::MovieEntity* MovieEntity() const { return _movieEntity ? &*_movieEntity : nullptr; }
    void SetMovieEntity(std::optional<::Svga::MovieEntity> movie) { _movieEntity = std::move(movie); }
    [[nodiscard]] const ::google::protobuf::Map<std::string, std::string>* Images() const;
    [[nodiscard]] const ::Svga::MovieParams* MovieParams() const;
    [[nodiscard]] int TotalFrame() const;
    [[nodiscard]] const ::google::protobuf::RepeatedPtrField<SpriteEntity>* Sprites() const;
    [[nodiscard]] int PlayedCount() const { return _playedCount; }
    void SetPlayedCount(int count) { _playedCount = count; }
    [[nodiscard]] int LoopCount() const { return _loopCount; }
    void SetLoopCount(int count) { _loopCount = count; }
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }
    [[nodiscard]] int CurrentFrame() const { return _currentFrame; }

    [[nodiscard]] const std::map<std::string, std::shared_ptr<TesselEngine::Sprite>>& SpriteImages() const { return _spriteImages; }
    [[nodiscard]] std::vector<ShaderPropertyController*> SubSprites() const;
    // The sprite material every child copies (the template's "m").
    [[nodiscard]] const std::shared_ptr<TesselEngine::Material>& m() const { return _m; }
    void SetM(std::shared_ptr<TesselEngine::Material> material) { _m = std::move(material); }

private:
    TesselEngine::Routine FrameRoutine(std::function<void()> callback);
    void ClearStage();

    std::vector<uint8_t> _inflatedBytes;
    std::optional<::Svga::MovieEntity> _movieEntity;
    std::map<std::string, std::shared_ptr<TesselEngine::Sprite>> _spriteImages;
    bool _isStageInited = false;
    std::vector<TesselEngine::Ref<ShaderPropertyController>> _subSpritesList;
    std::shared_ptr<TesselEngine::Material> _m;
    int _currentFrame = 0;
    int _playedCount = 0;
    int _loopCount = 0;
    bool _isPlaying = false;
};

} // namespace Svga
