// The vegetable file of the farm's crop bundle ("Assets/Bundles/Farm/Crop/configs.xml"): per
// vegetable id its name, model and icon base name and the model's rotation on its land, and the
// ids whose growing crops play no random idle animation. Reading it never throws: what is wrong
// is logged and left out.
//
//   <configs>
//     <vegtables><veg vegID="1" vegName="Carrot" resName="farm_crop_carrot" rotation="0,90,0"/></vegtables>
//     <growing-random-anim><veg id="1"/></growing-random-anim>
//   </configs>
#pragma once

#include "engine/Objects/Vector.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Modules::Farm {

struct FarmVegetableRes {
    int32_t vegID = 0;
    std::string vegName;
    std::string resName;
    TesselEngine::Vector3 rotation;  // Euler angles in degrees
};

struct FarmVegetableFile {
    std::map<int32_t, FarmVegetableRes> vegetables;
    std::vector<int32_t> randomAnimationDisabledIDs;  // in file order, repeats kept

    // Reads the file's text. A text that does not parse or lacks its root elements yields an
    // empty file; a row with a missing attribute, a bad number or a repeated vegID is skipped;
    // each with an error line.
    [[nodiscard]] static FarmVegetableFile Parse(std::string_view text);
};

} // namespace Modules::Farm
