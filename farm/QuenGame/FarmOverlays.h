// The flat widgets that float over the farm's lands, placed once after every frame by the
// farm's per-frame component. The widgets and their placement join with the land overlays;
// until then there is nothing to place.
#pragma once

namespace QuenGame {

namespace Farm::Pet {
class PetAvatarView;
}

class FarmOverlays final {
public:
    // Keeps the pet badge over the farm (null forgets it).
    void SavePetView(Farm::Pet::PetAvatarView* petAvatarView) { _petAvatarView = petAvatarView; }

    // Places every widget over its land (after the frame's updates).
    void UpdatePosition() {}

private:
    Farm::Pet::PetAvatarView* _petAvatarView = nullptr;
};

} // namespace QuenGame
