/*
 * Parses the vegetable XML into plain values that do not depend on the XML document once Parse
 * returns. The number helpers throw on bad input, and Parse catches this row by row, so one bad
 * row costs only itself. Faults in the document's outer structure end the reading early with
 * whatever has been gathered, which is nothing at that stage.
 */
#include "farm/Modules/Farm/FarmVegetableFile.h"

#include "framework/Core/Exceptions.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Utils/XmlUtils.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Modules::Farm {

using QuenFramework::Log::QuenLogger;
using QuenFramework::Utils::XmlUtils;

namespace {

// Returns a view into the given text, not a copy, so it lives no longer than that text.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

int32_t ParseInt(std::string_view text, std::string_view what) {
    auto digits = Trimmed(text);
    // std::from_chars takes a minus sign but neither a plus sign nor leading blanks, hence the
    // trimming and this step: " +12 " reads as 12.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses trailing characters: "12a" stops after 12 and is rejected. Blank text
    // and values outside int32_t are rejected too.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        throw std::invalid_argument(std::string(what) + " \"" + std::string(text) + "\" is not an integer");
    }
    return value;
}

float ParseFloat(std::string_view text) {
    auto digits = Trimmed(text);
    // Unlike in ParseInt, a blank part is valid and means 0, so "0,,90" gives 0, 0, 90.
    if (digits.empty()) return 0;
    if (digits.front() == '+') digits.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // std::from_chars also accepts "inf" and "nan"; the finite check keeps them out of the model's
    // rotation.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
        throw std::invalid_argument("rotation part \"" + std::string(text) + "\" is not a number");
    }
    return value;
}

// Up to three numbers joined by commas; the parts not given are 0.
TesselEngine::Vector3 ParseRotation(std::string_view text) {
    float parts[3] = {0, 0, 0};
    if (Trimmed(text).empty()) return {};
    size_t index = 0;
    while (true) {
        const auto comma = text.find(',');
        // Tested before the write so that a fourth part cannot run past the array. "90" gives 90,
        // 0, 0, while "1,2,3," is refused because the last comma opens a fourth part.
        if (index == 3) throw std::invalid_argument("rotation \"" + std::string(text) + "\" has more than three parts");
        parts[index++] = ParseFloat(text.substr(0, comma));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return {parts[0], parts[1], parts[2]};
}

void Skip(const pugi::xml_node& row, const std::exception& e) {
    QuenLogger::Error("FarmVegetableConfig skips <{0}> at offset {1}: {2}", row.name(), row.offset_debug(), e.what());
}

} // namespace

FarmVegetableFile FarmVegetableFile::Parse(std::string_view text) {
    FarmVegetableFile file;
    pugi::xml_document document;
    const auto parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        QuenLogger::Error("FarmVegetableConfig load error: {0}, at offset {1}", parsed.description(), parsed.offset);
        return file;
    }
    const auto root = document.child("configs");
    if (!root) {
        QuenLogger::Error("FarmVegetableConfig without root node: <configs></configs>");
        return file;
    }
    const auto vegetables = root.child("vegtables");
    if (!vegetables) {
        // Returning here also leaves the growing-random-anim ids unread.
        QuenLogger::Error("FarmVegetableConfig without root node: vegtables");
        return file;
    }
    for (const auto& row : vegetables.children()) {
        // Stray text between the rows shows up as child nodes as well; only elements are rows.
        if (row.type() != pugi::node_element) continue;
        try {
            FarmVegetableRes res;
            res.vegID = ParseInt(XmlUtils::GetAttributeValue(row, "vegID", ""), "vegID");
            res.vegName = XmlUtils::GetAttributeValue(row, "vegName", "");
            res.resName = XmlUtils::GetAttributeValue(row, "resName", "");
            res.rotation = ParseRotation(XmlUtils::GetAttributeValue(row, "rotation", ""));
            // The id is copied out because res is handed over by move in the next statement, while
            // the key and the error text still need it.
            const int32_t id = res.vegID;
            // try_emplace never overwrites: of two rows with vegID 1 the first stays, and the
            // second goes through the catch below to be logged.
            if (!file.vegetables.try_emplace(id, std::move(res)).second) {
                throw std::invalid_argument("vegID " + std::to_string(id) + " is listed twice");
            }
        } catch (const std::exception& e) {
            Skip(row, e);
        }
    }
    const auto disabled = root.child("growing-random-anim");
    // This section is optional, so its absence is not logged.
    if (!disabled) return file;
    for (const auto& row : disabled.children()) {
        if (row.type() != pugi::node_element) continue;
        try {
            file.randomAnimationDisabledIDs.push_back(ParseInt(XmlUtils::GetAttributeValue(row, "id", ""), "id"));
        } catch (const std::exception& e) {
            Skip(row, e);
        }
    }
    return file;
}

} // namespace Modules::Farm
