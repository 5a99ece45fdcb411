/*
 * Turns the child elements of each configuration table into the records that
 * MaskedBallConfigManager looks up. Text, Number and Vector read single attributes; each
 * OnInitData fills a local record and enters it in its table as the last step, so a row that
 * raises half-way is not entered. Tables filled through AddOnce or AppendOnce, and the seats and
 * interact actions, refuse a repeated key, while wines, wine times and dice dots let the later row
 * replace the earlier one. Where file order matters, the records sit in a list and the maps hold
 * indices, which stay right when the list reallocates.
 */
#include "ball/world/config/MaskedBallConfigNodes.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/Random.h"
#include "framework/Core/Exceptions.h"
#include "framework/Utils/ConvertUtils.h"
#include "framework/Utils/XmlUtils.h"

#include <pugixml.hpp>

#include <sstream>

namespace Modules::MaskedBall {

namespace {

using QuenFramework::Utils::ConvertUtils;
using QuenFramework::Utils::XmlUtils;

std::string Text(const pugi::xml_node& row, std::string_view name) { return XmlUtils::GetAttributeValue(row, name, ""); }

// The exception leaves the calling OnInitData as well, so one unreadable number ends the reading
// of the whole table, not just of its row.
template <class T>
T Number(const pugi::xml_node& row, std::string_view name) {
    const auto value = QuenFramework::Utils::ConvertDetail::FromText<T>(Text(row, name));
    if (!value) throw QuenFramework::FormatException();
    return *value;
}

TesselEngine::Vector3 Vector(const pugi::xml_node& row, std::string_view name) { return ConvertUtils::StringToV3(Text(row, name), ','); }

template <class Key>
[[noreturn]] void DuplicateKey(const Key& key) {
    std::ostringstream text;
    text << "An item with the same key has already been added. Key: " << key;
    throw QuenFramework::ArgumentException(text.str());
}

// Enters key once: a second row with the same key is a fault of the file.
template <class Key, class Value>
void AddOnce(std::unordered_map<Key, Value>& table, const Key& key, Value value) {
    // emplace does not touch an existing entry, so on a duplicate the first row's value stays in
    // the table.
    if (!table.emplace(key, std::move(value)).second) DuplicateKey(key);
}

// Appends the record to its file-order list and enters its index under the key once.
template <class Key, class Record>
void AppendOnce(std::vector<Record>& list, std::unordered_map<Key, size_t>& index, const Key& key, Record record) {
    // The index is entered first: list.size() is the place the record is about to take, and a
    // duplicate raises here before the list grows. With two records in the list, the third gets
    // index 2.
    AddOnce(index, key, list.size());
    list.push_back(std::move(record));
}

} // namespace

void XmlAudioNode::OnInitData(const pugi::xml_node& node) {
    for (const auto& row : node.children()) {
        AudioInfo info;
        info.ID = Number<int32_t>(row, "id");
        info.Name = Text(row, "name");
        // The key refers into info, which is moved from in the same call. Moving leaves an integer
        // ID unchanged, so the key still holds; a string key passed this way could be empty by the
        // time it is entered.
        AppendOnce(AudioInfos, AudioIndex, info.ID, std::move(info));
    }
}

void XmlActionNode::OnInitData(const pugi::xml_node& node) {
    for (const auto& row : node.children()) {
        ActionInfo info;
        info.ID = Number<uint16_t>(row, "id");
        info.Name = Text(row, "name");
        info.Image = Text(row, "image");
        info.Animaiton = Text(row, "animaiton");
        info.Sms = Text(row, "sms");
        info.Gender = Number<int32_t>(row, "gender");
        // Only the number 1 sets the flag: 0 or 2 gives false, and text that is not a number
        // raises.
        info.ShowInSit = Number<int32_t>(row, "showInSit") == 1;
        AppendOnce(ActionConfigs, ActionDicConfigs, info.ID, std::move(info));
    }
}

void XmlFlowerNode::OnInitData(const pugi::xml_node& node) {
    for (const auto& row : node.children()) {
        FlowerInfo info;
        info.ID = Number<int32_t>(row, "id");
        info.Name = Text(row, "name");
        info.Image = Text(row, "image");
        info.Price = Number<int32_t>(row, "price");
        // The prefix is added whatever the attribute holds: "rose" becomes "Flower/rose", and an
        // empty text becomes "Flower/", so these two fields are never empty.
        info.Models = "Flower/" + Text(row, "models");
        info.Effect = "Flower/" + Text(row, "effect");
        info.Color = Text(row, "color");
        AppendOnce(FlowerConfigs, FlowerDicConfigs, info.ID, std::move(info));
    }
}

void XmlPositionNode::OnInitData(const pugi::xml_node& node) {
    for (const auto& row : node.children()) {
        PositionInfo info;
        info.SeatID = Number<int32_t>(row, "id");
        info.Position = Vector(row, "position");
        info.Rotation = Vector(row, "rotation");
        AddOnce(PositionConfigs, info.SeatID, info);
    }
}

void XmlSeatNode::OnInitData(const pugi::xml_node& node) {
    for (const auto& row : node.children()) {
        SeatInfo info;
        info.ID = Number<uint32_t>(row, "id");
        info.Name = Text(row, "name");
        info.Position = Vector(row, "position");
        info.Rotation = Vector(row, "rotation");
        info.SitAnimaiton = Text(row, "sit");
        info.StandAnimaiton = Text(row, "stand");
        info.KeepAnimaiton = Text(row, "keep");
        // Both keys are tested before either map changes, so every name in the name map leads to
        // an id that has its record.
        if (SeatIDToInfoConfigs.contains(info.ID)) DuplicateKey(info.ID);
        if (SeatNameToInfoConfigs.contains(info.Name)) DuplicateKey(info.Name);
        // The name must be entered before the next line moves info away, which may leave info.Name
        // empty.
        SeatNameToInfoConfigs.emplace(info.Name, info.ID);
        SeatIDToInfoConfigs.emplace(info.ID, std::move(info));
    }
}

void XmlWineNode::OnInitData(const pugi::xml_node& node) {
    for (const auto& row : node.children()) {
        WineInfo wine;
        wine.ID = Number<int32_t>(row, "id");
        wine.Image = Text(row, "image");
        wine.DrinkImage = Text(row, "drink_image");
        wine.Prefab = Text(row, "prefab");
        wine.AnimName = Text(row, "animator");
        wine.MinVersion = Number<int32_t>(row, "min-ver");
        for (const auto& child : row.children()) {
            WineActionInfo action;
            action.ID = Number<int32_t>(child, "id");
            action.Name = Text(child, "name");
            action.Animaiton = Text(child, "animation");
            action.Cd = Number<int32_t>(child, "cd");
            // The index is taken before the push, so it points at this action. Ids 5, 7, 5 give a
            // list of three, with 5 leading to index 2 and 7 to index 1; the first 5 stays in the
            // list but cannot be reached by id.
            wine.ActionDictionary.insert_or_assign(action.ID, wine.ActionList.size());
            wine.ActionList.push_back(std::move(action));
        }
        // The wine is entered after its actions, so a bad action row drops the whole wine; wines
        // read earlier stay.
        WineInfos.insert_or_assign(wine.ID, std::move(wine));
    }
}

void XmlWineTimeNode::OnInitData(const pugi::xml_node& node) {
    for (const auto& genderRow : node.children()) {
        WineInfo info;
        info.Gender = Number<int32_t>(genderRow, "gender");
        for (const auto& wineRow : genderRow.children()) {
            WineActionInfo wine;
            wine.WineID = Number<int32_t>(wineRow, "id");
            // The wine is entered while still empty and then filled through the reference. A
            // repeated wine id under one gender therefore starts again with no actions instead of
            // adding to the earlier ones.
            auto& entered = info.WineTimeInfos.insert_or_assign(wine.WineID, std::move(wine)).first->second;
            for (const auto& actionRow : wineRow.children()) {
                WineTimeInfo time;
                time.ID = Number<int32_t>(actionRow, "id");
                time.WineTime = Number<double>(actionRow, "time");
                entered.ActionDictionary.insert_or_assign(time.ID, time);
            }
        }
        // A second row for the same gender replaces all of the first one's wines; the two are not
        // merged.
        WineInfos.insert_or_assign(info.Gender, std::move(info));
    }
}

void XmlDiceSeatNode::OnInitData(const pugi::xml_node& node) {
    for (const auto& row : node.children()) {
        DiceSeatInfo info;
        info.ID = Number<int32_t>(row, "id");
        info.SeatID = Number<int32_t>(row, "seatId");
        AppendOnce(DiceSeatInfos, DiceSeatIndex, info.ID, info);
    }
}

TesselEngine::Vector3 XmlDiceDotNode::DicDot::Rotation() const {
    // The stored y is ignored and each call draws a new one: a stored (90, 10, 0) may give (90,
    // 217, 0) now and (90, 48, 0) on the next call. Callers that need one steady pose must keep
    // the result.
    return {StoredRotation.x, static_cast<float>(TesselEngine::Random::Range(0, 360)), StoredRotation.z};
}

void XmlDiceDotNode::OnInitData(const pugi::xml_node& node) {
    for (const auto& row : node.children()) {
        DicDot dot;
        dot.Dot = Number<int32_t>(row, "dot");
        dot.StoredRotation = Vector(row, "rotation");
        DiceDots.insert_or_assign(dot.Dot, dot);
    }
}

void XmlInteractActionNode::OnInitData(const pugi::xml_node& node) {
    for (const auto& row : node.children()) {
        InteractActionInfo info;
        info.ID = Number<uint16_t>(row, "id");
        info.PeerId = Number<uint16_t>(row, "peer_id");
        info.AnimName = Text(row, "animation");
        const int32_t hash = TesselEngine::Animator::StringToHash(info.AnimName);
        // Both keys are checked before either is entered, so a refused row leaves no half entry.
        if (InteractActionDicConfigs.contains(info.ID)) DuplicateKey(info.ID);
        // The hash comes from the animation name alone, so two rows that share an animation are
        // refused even when their ids differ.
        if (HashActionDicConfigs.contains(hash)) DuplicateKey(hash);
        InteractActionDicConfigs.emplace(info.ID, InteractActionConfigs.size());
        HashActionDicConfigs.emplace(hash, InteractActionConfigs.size());
        InteractActionConfigs.push_back(std::move(info));
    }
}

} // namespace Modules::MaskedBall
