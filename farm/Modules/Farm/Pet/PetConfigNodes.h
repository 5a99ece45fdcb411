// The sections of one pet type in the pet configuration files: tips by action key, model
// templates, travelling and food images and SVGA files by level, the patrol points and the
// pet page's placement by level. Each section reads its own element; the level sections
// remember the level of their last entry as MaxLevel, which lookups fall back to.
#pragma once

#include "engine/Objects/Vector.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace Modules::Farm::Pet {

class PetConfigChildNode {
public:
    virtual ~PetConfigChildNode() = default;

    std::string MaxLevel;  // the level of the section's last entry

    [[nodiscard]] const std::optional<std::map<std::string, std::string>>& Configs() const { return _configs; }

    // The section's element name. NotImplementedException in the base.
    [[nodiscard]] virtual std::string Name() const;
    // Reads the section element. NotImplementedException in the base.
    virtual void OnInitData(const pugi::xml_node& node);
    // A new empty table (absent until the section is read).
    virtual void OnStart();

protected:
    // The element children's "level" and "src" into the table; MaxLevel from the last child.
    void ReadLevelSources(const pugi::xml_node& node);
    // MaxLevel = the "level" of the last child node, when that node is an element.
    void ReadMaxLevel(const pugi::xml_node& node);

    std::optional<std::map<std::string, std::string>> _configs;
};

class PetConfigTips final : public PetConfigChildNode {
public:
    [[nodiscard]] std::string Name() const override { return "tips"; }
    void OnInitData(const pugi::xml_node& node) override;
};

class PetConfigPrefabs final : public PetConfigChildNode {
public:
    [[nodiscard]] std::string Name() const override { return "prefabs"; }
    void OnInitData(const pugi::xml_node& node) override { ReadLevelSources(node); }
};

class PetConfigTraveling final : public PetConfigChildNode {
public:
    [[nodiscard]] std::string Name() const override { return "traveling"; }
    void OnInitData(const pugi::xml_node& node) override { ReadLevelSources(node); }
};

class PetConfigFood final : public PetConfigChildNode {
public:
    [[nodiscard]] std::string Name() const override { return "food"; }
    void OnInitData(const pugi::xml_node& node) override { ReadLevelSources(node); }
};

class PetConfigSvga final : public PetConfigChildNode {
public:
    std::map<std::string, std::string> HungryConfigs;   // level -> file name
    std::map<std::string, std::string> DefaultConfigs;  // level -> file name
    bool HasData = false;

    [[nodiscard]] std::string Name() const override { return "svgas"; }
    void OnInitData(const pugi::xml_node& node) override;
};

class PetConfigPatrol final : public PetConfigChildNode {
public:
    struct LocationInfo {
        TesselEngine::Vector3 Postion;   // world position
        TesselEngine::Vector3 Rotation;  // Euler degrees
        bool IsLookAt = false;
    };

    [[nodiscard]] const LocationInfo& OriginPosInfo() const { return _initInfo; }
    [[nodiscard]] const std::vector<LocationInfo>& PathPosInfos() const { return _infos; }  // the origin first

    [[nodiscard]] std::string Name() const override { return "patrol"; }
    void OnInitData(const pugi::xml_node& node) override;
    void OnStart() override;

private:
    LocationInfo _initInfo;
    std::vector<LocationInfo> _infos;
};

class PetConfigShowPosition final : public PetConfigChildNode {
public:
    struct PositionInfo {
        TesselEngine::Vector3 CameraPos;
        TesselEngine::Vector3 CameraRot;  // Euler degrees
        TesselEngine::Vector3 Position;
    };

    bool HasData = false;
    std::map<std::string, PositionInfo> PositionInfos;  // level -> placement

    [[nodiscard]] std::string Name() const override { return "show-position"; }
    void OnInitData(const pugi::xml_node& node) override;
};

} // namespace Modules::Farm::Pet
