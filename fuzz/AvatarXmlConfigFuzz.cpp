// The avatar's XML config readers on arbitrary text: each section either reads or throws one of
// the readers' own errors, and every row is filed under its own key.
#include "character/avatar/CharacterXmlConfigReader.h"

#include "framework/Core/Exceptions.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

template <class Reader>
void Read(Reader reader, std::string_view text, Modules::Character::CharacterXmlConfigTables& tables) {
    try {
        reader(text, tables);
    } catch (const QuenFramework::XmlSyntaxException&) {
    } catch (const QuenFramework::FormatException&) {
    } catch (const QuenFramework::ArgumentException&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Modules::Character::CharacterXmlConfigReader;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Modules::Character::CharacterXmlConfigTables tables;
    Read(&CharacterXmlConfigReader::ReadAnimator, text, tables);
    Read(&CharacterXmlConfigReader::ReadCameraPos, text, tables);
    Read(&CharacterXmlConfigReader::ReadShoeType, text, tables);
    Read(&CharacterXmlConfigReader::ReadSpecialPart, text, tables);
    Read(&CharacterXmlConfigReader::ReadRepel, text, tables);
    for (const auto& [id, repel] : tables._characterRepelConfig) {
        if (repel.OutfitId != id || repel.RepelIdList.empty()) std::abort();
    }
    return 0;
}
