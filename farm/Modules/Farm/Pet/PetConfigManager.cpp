/*
 * Fills one table of pet types from two XML files and answers lookups by type and level. OnStart
 * passes each bundle's text through ReadFile to ParseXmlConfig, which stores an entry per pet
 * element and lets the entry's sections read themselves. The getters find the entry, mostly
 * through Info, and pick a level's value with ByLevel. OnCreate empties the table, so the types
 * are there only once OnStart has read the files.
 */
#include "farm/Modules/Farm/Pet/PetConfigManager.h"

#include "engine/Resources/TextAsset.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"
#include "framework/App.h"
#include "framework/Core/Exceptions.h"
#include "framework/Log/QuenLogger.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Utils/ConvertUtils.h"
#include "framework/Utils/Format.h"
#include "framework/Utils/XmlUtils.h"

#include <pugixml.hpp>

namespace Modules::Farm::Pet {

using QuenFramework::Log::QuenLogger;

namespace {

// A missing repository and a framework exception both come out as null, so ReadFile has one case
// to test. Exceptions of other kinds pass through.
std::shared_ptr<QuenFramework::Asset::AssetBundleProxy> Bundle(int32_t type) {
    auto* repository = QuenFramework::App::Current().AssetBundleRepository();
    if (repository == nullptr) return nullptr;
    try {
        return repository->Get(type);
    } catch (const QuenFramework::Exception&) {
        return nullptr;
    }
}

// The entry of the level, else that of the section's last level.
template <class Value>
const Value& ByLevel(const std::map<std::string, Value>& table, int32_t level, const std::string& maxLevel) {
    // Keys are compared as text. With entries "1", "2" and "3" and a last level of "3", level 2
    // gives its own entry and level 7 gives that of "3"; a gap in the middle also goes to the last
    // level, not to the nearest one.
    if (const auto found = table.find(std::to_string(level)); found != table.end()) return found->second;
    if (const auto last = table.find(maxLevel); last != table.end()) return last->second;
    throw QuenFramework::KeyNotFoundException("Pet config has no level " + std::to_string(level) + " and no last level");
}

// A section whose element is absent never gets a table. The shared empty one is static because
// callers keep the reference; with it ByLevel throws and GetTips gives "".
const std::map<std::string, std::string>& Table(const PetConfigChildNode& node) {
    static const std::map<std::string, std::string> none;
    return node.Configs() ? *node.Configs() : none;
}

} // namespace

PetConfigManager& PetConfigManager::Get() { return QuenGame::Farm::FarmSceneManager<PetConfigManager>(); }

std::shared_ptr<QuenFramework::Asset::AssetBundleProxy> PetConfigManager::AssetBundle() { return Bundle(PetBundle); }

std::shared_ptr<QuenFramework::Asset::AssetBundleProxy> PetConfigManager::SvgaAssetBundle() { return Bundle(PetSvgaBundle); }

void PetConfigManager::OnCreate() {
    SceneBusinessManager::OnCreate();
    _configs.clear();
}

void PetConfigManager::OnStart() {
    SceneBusinessManager::OnStart();
    // A broken file stops the reading there (the 3D file waits for the SVGA one) but not the
    // farm: the scene goes on without the pets that were not read.
    try {
        // The order decides who wins: a later entry replaces an earlier one of the same type, so
        // the 3D file has to come second for a type in both to end as a 3D pet.
        ReadFile(SvgaAssetBundle(), QuenGame::PathUtils::PetSvgaConfigXml(), false);
        ReadFile(AssetBundle(), QuenGame::PathUtils::PetConfigXml(), true);
    } catch (const std::exception& e) {
        QuenLogger::Error("Pet config read error: {0}", e.what());
    }
}

void PetConfigManager::ReadFile(const std::shared_ptr<QuenFramework::Asset::AssetBundleProxy>& bundle, const std::string& path, bool is3DPet) {
    std::string text;
    // Without a bundle or an asset the text stays empty. ParseXmlConfig then finds no root and
    // throws, and OnStart catches that.
    const auto asset = bundle != nullptr ? bundle->LoadAsset<TesselEngine::TextAsset>(path) : nullptr;
    if (asset != nullptr) text = asset->Text();
    else QuenLogger::Error("Pet config load error: {0} is not in its bundle, stack: ", path);
    ParseXmlConfig(text, is3DPet, _configs);
}

void PetConfigManager::ParseXmlConfig(std::string_view text, bool is3DPet, std::map<int32_t, PetConfigInfo>& configs) {
    using QuenFramework::Utils::XmlUtils;
    pugi::xml_document document;
    // parse_comments keeps comments as nodes of the tree, which is why the loops here and in the
    // sections skip whatever is not an element.
    const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_comments);
    if (!parsed && !text.empty()) {
        QuenLogger::Error("Pet config load error: {0}, stack: at offset {1}", parsed.description(), parsed.offset);
        // pugixml keeps what it parsed ahead of an error. Dropping it means no pet is taken from a
        // half-read file; the root check below then throws.
        document.reset();
    }
    // The name must match the files' root element letter for letter.
    const auto root = document.child("conifgs");
    if (!root) throw QuenFramework::XmlSyntaxException("Pet config without root node: <conifgs></conifgs>");
    for (const auto& element : root.children()) {
        if (element.type() != pugi::node_element) continue;
        PetConfigInfo info;
        info.is3DPet = is3DPet;
        const auto type = XmlUtils::GetAttributeValue(element, "type", "");
        const auto value = QuenFramework::Utils::ConvertDetail::Convert<int32_t>(type);
        if (!value) throw QuenFramework::FormatException();
        info.Type = *value;
        info.Name = XmlUtils::GetAttributeValue(element, "name", "");
        const int32_t key = info.Type;
        // A repeated type replaces the whole entry; sections are not merged. The move is harmless
        // to ChildNodes, since its pointers lead to heap nodes that change owner but not address.
        // The sections are read only after this, so one that throws leaves its pet in the table
        // with what was read so far.
        auto& stored = configs.insert_or_assign(key, std::move(info)).first->second;
        for (auto* node : stored.ChildNodes()) {
            const auto section = element.child(node->Name().c_str());
            if (!section) continue;
            // OnStart must come first: it makes the table that OnInitData writes into.
            node->OnStart();
            node->OnInitData(section);
        }
    }
}

// The reference points into the table and holds until the type is read again or the table is
// cleared. The operation only heads the message: GetFoodRes for an unknown type 5 reports
// "GetConfigRes Please check pet config type=5".
const PetConfigInfo& PetConfigManager::Info(int32_t type, const char* operation) const {
    const auto found = _configs.find(type);
    if (found == _configs.end()) {
        throw QuenFramework::InvalidOperationException(QuenFramework::Utils::Format(std::string(operation) + " Please check pet config type={0}", type));
    }
    return found->second;
}

bool PetConfigManager::IsSvgaPet(int32_t type) const { return !Info(type, "IsSvgaPet").is3DPet; }

// Only an unknown type or another energy gives "". A known type without SVGA entries, such as a 3D
// pet with no svgas element, still throws from ByLevel.
std::string PetConfigManager::GetSvgaRes(int32_t type, int32_t level, State::Energy energy) const {
    const auto found = _configs.find(type);
    if (found == _configs.end()) return "";
    const auto& svga = found->second.Get<PetConfigSvga>();
    if (energy == State::Energy::Hungry) return ByLevel(svga.HungryConfigs, level, svga.MaxLevel);
    if (energy == State::Energy::Default) return ByLevel(svga.DefaultConfigs, level, svga.MaxLevel);
    return "";
}

// A pet without a patrol element does not throw here; its path is empty.
const PetConfigPatrol& PetConfigManager::GetPatrolConfig(int32_t type) const { return Info(type, "GetPatrolConfig").Get<PetConfigPatrol>(); }

// Fits only sections that keep their entries in the base table. The SVGA and show-position
// sections have maps of their own and are looked up separately.
template <class T>
std::string PetConfigManager::GetConfigRes(int32_t type, int32_t level) const {
    const auto& node = Info(type, "GetConfigRes").Get<T>();
    return ByLevel(Table(node), level, node.MaxLevel);
}

std::string PetConfigManager::GetPrefabRes(int32_t type, int32_t level) const {
    // IsSvgaPet also rejects an unknown type, and the message then names IsSvgaPet instead of
    // GetPrefabRes.
    if (IsSvgaPet(type)) throw QuenFramework::InvalidOperationException(QuenFramework::Utils::Format("GetPrefabRes Please check pet config type={0}", type));
    return GetConfigRes<PetConfigPrefabs>(type, level);
}

std::string PetConfigManager::GetFoodRes(int32_t type, int32_t level) const { return GetConfigRes<PetConfigFood>(type, level); }

std::string PetConfigManager::GetTravelingRes(int32_t type, int32_t level) const { return GetConfigRes<PetConfigTraveling>(type, level); }

std::string PetConfigManager::GetTips(int32_t type, State::Action action) const {
    // Tips are keyed by action, not level, so there is no last entry to fall back to.
    const auto& tips = Table(Info(type, "GetTips").Get<PetConfigTips>());
    const auto found = tips.find(State::GetActionKey(action));
    return found != tips.end() ? found->second : "";
}

// There is no default placement: a known pet without a show-position element gets
// KeyNotFoundException.
PetConfigShowPosition::PositionInfo PetConfigManager::GetShowPostion(int32_t type, int32_t level) const {
    const auto& show = Info(type, "GetShowPostion").Get<PetConfigShowPosition>();
    return ByLevel(show.PositionInfos, level, show.MaxLevel);
}

} // namespace Modules::Farm::Pet
