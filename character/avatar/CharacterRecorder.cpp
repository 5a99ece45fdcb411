#include "character/avatar/CharacterRecorder.h"

namespace Modules::Character {

CharacterRecorder::CharacterRecorder() = default;
CharacterRecorder::~CharacterRecorder() = default;

void CharacterRecorder::StartRecording() {}

} // namespace Modules::Character
