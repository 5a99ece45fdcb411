/*
 * Turns the section elements of one pet into tables keyed by level or action, and into patrol
 * points. For each section present the caller runs OnStart, which makes a fresh base table, and
 * then OnInitData, which fills it or the section's own members. Levels stay text throughout, so
 * lookups must use the same spelling.
 */
#include "farm/Modules/Farm/Pet/PetConfigNodes.h"

#include "framework/Core/Exceptions.h"
#include "framework/Utils/ConvertUtils.h"
#include "framework/Utils/XmlUtils.h"

#include <pugixml.hpp>

#include <cmath>

namespace Modules::Farm::Pet {

using QuenFramework::Utils::ConvertUtils;
using QuenFramework::Utils::XmlUtils;

namespace {

std::string Attribute(const pugi::xml_node& node, const char* name) { return XmlUtils::GetAttributeValue(node, name, ""); }

// A part that is not a finite number (an overflow, "NaN") reads 0 like one that does not parse:
// the pet walks to these points and the page places its camera by them.
TesselEngine::Vector3 Vector(const pugi::xml_node& node, const char* name) {
    auto v = ConvertUtils::StringToV3(Attribute(node, name), ',');
    // Each part is checked alone, so one bad part does not cost the other two.
    for (float* part : {&v.x, &v.y, &v.z}) {
        if (!std::isfinite(*part)) *part = 0;
    }
    return v;
}

// An optional vector attribute: absent gives the fallback, present but empty (0, 0, 0).
TesselEngine::Vector3 OptionalVector(const pugi::xml_node& node, const char* name, TesselEngine::Vector3 fallback) {
    if (!node.attribute(name)) return fallback;
    return Vector(node, name);
}

} // namespace

// ParseXmlConfig asks each registered section for its name, so a section without an override would
// end the reading with this exception.
std::string PetConfigChildNode::Name() const { throw QuenFramework::NotImplementedException(); }

void PetConfigChildNode::OnInitData(const pugi::xml_node&) { throw QuenFramework::NotImplementedException(); }

// Replaces an earlier table with an empty one; MaxLevel is not touched.
void PetConfigChildNode::OnStart() { _configs.emplace(); }

// A level given twice keeps the later source.
void PetConfigChildNode::ReadLevelSources(const pugi::xml_node& node) {
    for (const auto& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        (*_configs)[Attribute(child, "level")] = Attribute(child, "src");
    }
    ReadMaxLevel(node);
}

void PetConfigChildNode::ReadMaxLevel(const pugi::xml_node& node) {
    // Last means last in the file, not highest: levels 1, 2, 3 give "3", but 1, 3, 2 give "2".
    // When the last node is a comment, MaxLevel keeps its former value.
    const auto last = node.last_child();
    if (last.type() == pugi::node_element) MaxLevel = Attribute(last, "level");
}

void PetConfigTips::OnInitData(const pugi::xml_node& node) {
    for (const auto& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        (*_configs)[Attribute(child, "key")] = Attribute(child, "text");
    }
}

// Fills two maps of its own, and the base table stays empty. HasData is set at the end, so on a
// first read that throws midway it stays false.
void PetConfigSvga::OnInitData(const pugi::xml_node& node) {
    for (const auto& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        const auto level = Attribute(child, "level");
        DefaultConfigs[level] = Attribute(child, "default");
        HungryConfigs[level] = Attribute(child, "hungry");
    }
    ReadMaxLevel(node);
    HasData = true;
}

void PetConfigPatrol::OnStart() {
    PetConfigChildNode::OnStart();
    // OnInitData appends to the path, so without this a second read would add its points behind
    // the old ones.
    _infos.clear();
    _initInfo = {};
}

void PetConfigPatrol::OnInitData(const pugi::xml_node& node) {
    _initInfo.Postion = Vector(node, "originPos");
    _initInfo.Rotation = Vector(node, "rotation");
    _initInfo.IsLookAt = ConvertUtils::ToInt32(Attribute(node, "isLookAt"), 0) == 1;
    // The origin is also point 0 of the path: a patrol element with two points gives three
    // entries. Only the origin can carry IsLookAt; the others get false.
    _infos.push_back(_initInfo);
    for (const auto& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        _infos.push_back({Vector(child, "position"), Vector(child, "rotation"), false});
    }
}

void PetConfigShowPosition::OnInitData(const pugi::xml_node& node) {
    // The base OnStart renews only the base table, so this map has to be emptied here.
    PositionInfos.clear();
    for (const auto& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        PositionInfo info;
        const auto level = Attribute(child, "level");
        info.Position = Vector(child, "position");
        // Each level falls back on its own, so one entry may set its camera while the next uses
        // these values.
        info.CameraPos = OptionalVector(child, "cameraPos", {-0.01f, -6.723f, 1.22f});
        info.CameraRot = OptionalVector(child, "cameraRot", {0, 180, 0});
        PositionInfos[level] = info;
    }
    ReadMaxLevel(node);
    HasData = true;
}

} // namespace Modules::Farm::Pet
