/*
 * Fills the registered tables from XML and decides which copy of the file they come from.
 * OnInitData parses the built-in copy, then compares tokens and turns to the cached file or to a
 * download. A download lands in a temporary file, and only a copy with the server's MD5 is moved
 * on to the cache and parsed. Every copy passes through ReadTables, which replaces rows but keeps
 * the table objects. The update check runs only within OnInitData, so the host's token and MD5
 * have to be set before it.
 */
#include "comm/Modules/Foundation/ConfigTableManager.h"

#include "comm/API/Handlers/FeatureRegistry.h"

#include "comm/Modules/Foundation/ConfigTables/NobleLevelTable.h"
#include "comm/Modules/Foundation/ConfigTables/OnlineLevelTable.h"
#include "comm/Modules/Foundation/ConfigTables/PetConfigTable.h"
#include "comm/Modules/Foundation/ConfigTables/WealthLevelTable.h"
#include "engine/Platform/Application.h"
#include "engine/Resources/Resources.h"
#include "framework/Core/Exceptions.h"
#include "framework/Core/TypeName.h"
#include "framework/Extension/StringExtension.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Storage/FileStorage.h"
#include "framework/Utils/CryptoUtils.h"
#include "framework/Utils/XmlUtils.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

namespace Modules::Foundation {

namespace fs = std::filesystem;
using ConfigTables::BaseConfigTable;
using QuenFramework::Log::QuenLogger;

namespace {

// One downloader for all instances, built on first use, so it can be set before a manager exists
// and outlasts a manager that is re-created.
ConfigTableManager::Downloader& CurrentDownloader() {
    static ConfigTableManager::Downloader downloader;
    return downloader;
}

// The document parses its own copy of the bytes, so text need not outlive the call. A syntax error
// becomes an exception carrying the byte offset.
void LoadDocument(pugi::xml_document& document, std::string_view text) {
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw QuenFramework::XmlSyntaxException(std::string(result.description()) + " at offset " + std::to_string(result.offset));
    }
}

// What a failed read or parse leaves: an empty document, which the root check rejects.
void LogLoadError(const std::exception& error, pugi::xml_document& document) {
    QuenLogger::Error(std::string("ConfigTableManager load error: ") + error.what() + ", stack: ");
    document.reset();
}

std::string ToLower(std::string text) {
    // The characters go in as unsigned char because tolower is undefined for negative values,
    // which a plain char above 127 can have.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The file's digest; empty when it cannot be read, which matches no digest.
std::string FileMd5OrEmpty(const fs::path& path) {
    try {
        return QuenFramework::Utils::CryptoUtils::GetFileMD5(path.string());
    } catch (const QuenFramework::IOException&) {
        return {};
    }
}

fs::path TemporaryCacheFolder() {
    if (const auto* directory = QuenFramework::Storage::FileStorage::GetDirectory()) return directory->TemporaryCachePath();
    return TesselEngine::Application::TemporaryCachePath();
}

} // namespace

void ConfigTableManager::SetDownloader(Downloader downloader) { CurrentDownloader() = std::move(downloader); }

fs::path ConfigTableManager::CachedFilePath() { return TemporaryCacheFolder() / CachedFileName; }

fs::path ConfigTableManager::DownloadFilePath() { return TemporaryCacheFolder() / DownloadFileName; }

// The shared cell holding this is the life marker for download callbacks: they keep a weak pointer
// to it, which expires with the manager.
ConfigTableManager::ConfigTableManager() : _lifetime(std::make_shared<ConfigTableManager*>(this)) {
    Register<ConfigTables::NobleLevelTable>();
    Register<ConfigTables::PetConfigTable>();
    Register<ConfigTables::WealthLevelTable>();
    Register<ConfigTables::OnlineLevelTable>();
    // Comes last, so the host handlers can't reach the manager before its tables are registered.
    QuenFramework::API::Handlers::FeatureRegistry<QuenFramework::API::Handlers::ConfigTableManagerHandlers>::Register(this);
}

ConfigTableManager::~ConfigTableManager() {
    QuenFramework::API::Handlers::FeatureRegistry<QuenFramework::API::Handlers::ConfigTableManagerHandlers>::Unregister(this);
}

// Ties a table class to its XML node name, its registered instance and the two functions that
// create and adopt it. ReadTables works from these maps alone, so a new table needs just one more
// Register call in the constructor.
template <typename T>
    requires std::derived_from<T, BaseConfigTable> && std::movable<T>
void ConfigTableManager::Register() {
    const std::string name = QuenFramework::Core::TypeName<T>();
    QuenLogger::Info("ConfigTableManager.Register: " + name);
    auto table = std::make_unique<T>();
    const std::string nodeName = table->GetNodeName();
    _tables.Add(typeid(T), std::move(table));
    _nodeNameToTableType.insert_or_assign(nodeName, std::type_index(typeid(T)));
    // The casts in adopt hold because create, from the same entry, makes the fresh table as the
    // same T.
    _tableTypes.insert_or_assign(typeid(T), TableType{name, [] { return std::make_unique<T>(); },
                                                      [](BaseConfigTable& registered, BaseConfigTable& fresh) {
                                                          static_cast<T&>(registered) = std::move(static_cast<T&>(fresh));
                                                      }});
}

void ConfigTableManager::OnInitData() {
    pugi::xml_document document;
    try {
        const auto asset = TesselEngine::Resources::Load(BuiltInResourcePath);
        if (asset == nullptr) throw QuenFramework::IOException(std::string("Resource not found: ") + BuiltInResourcePath);
        LoadDocument(document, asset->Text());
    } catch (const std::exception& error) {
        LogLoadError(error, document);
    }
    // After a failed load the document is empty and this throws, so the update check below isn't
    // reached.
    ReadTables(document);
    CheckUpdateIfNeed();
}

// Starts no update check, unlike OnInitData, so LoadLocalFile can call it from within one without
// going round again.
void ConfigTableManager::ParseConfigTables(std::string_view text) {
    pugi::xml_document document;
    try {
        LoadDocument(document, text);
    } catch (const std::exception& error) {
        LogLoadError(error, document);
    }
    ReadTables(document);
}

void ConfigTableManager::ReadTables(const pugi::xml_document& document) {
    using QuenFramework::Extension::StringExtension;
    using QuenFramework::Utils::XmlUtils;

    const pugi::xml_node root = document.child("tables");
    if (!root) throw QuenFramework::XmlSyntaxException("Without root node: <tables></tables>");
    // Kept in a local until the tables are adopted, so a throw on the way leaves _localToken
    // describing the rows in use.
    const int32_t token = StringExtension::ToInt32(XmlUtils::GetAttributeValue(root, "token", ""));

    // Read into fresh tables first, so that a file failing half-way leaves the rows in use whole.
    std::vector<std::pair<std::type_index, std::unique_ptr<BaseConfigTable>>> freshTables;
    for (const pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        const auto found = _nodeNameToTableType.find(child.name());
        // Unknown nodes are skipped, so a file may carry tables this module has no class for.
        if (found == _nodeNameToTableType.end()) continue;

        const TableType& tableType = _tableTypes.at(found->second);
        QuenLogger::Info(tableType.name + "(" + found->first + ").OnInitData");
        auto table = tableType.create();
        table->OnInitData(child);

        // When a node name occurs twice, the later node replaces the earlier one whole; their rows
        // are not merged.
        const auto same = std::find_if(freshTables.begin(), freshTables.end(), [&](const auto& entry) { return entry.first == found->second; });
        if (same != freshTables.end()) {
            same->second = std::move(table);
            continue;
        }
        freshTables.emplace_back(found->second, std::move(table));
    }

    // Rows move into the registered objects, so references handed out by Get stay valid and see
    // the new data. A table without a node in this file keeps its old rows.
    for (auto& [type, table] : freshTables) _tableTypes.at(type).adopt(_tables.Get(type), *table);
    _localToken = token;
}

void ConfigTableManager::CheckUpdateIfNeed() {
    // Equal tokens go on to the MD5 check: with local token 12, a server token of 12 or 13
    // continues and 11 stops. An unreported token is 0 and stops here too.
    if (_localToken > _serverToken) return;

    const fs::path cached = CachedFilePath();
    std::error_code error;
    // Without a server MD5 no cached file matches, and the check goes on to the download.
    if (fs::exists(cached, error) && MatchesServerMd5(FileMd5OrEmpty(cached))) {
        LoadLocalFile(cached);
        return;
    }
    DownloadConfigTable();
}

void ConfigTableManager::DownloadConfigTable() {
    const Downloader& downloader = CurrentDownloader();
    // With no downloader wired this counts as a failed download: it is logged and the tables stay
    // as they are.
    if (!downloader) {
        OnConfigTableDownloaded(false);
        return;
    }
    std::weak_ptr<ConfigTableManager*> lifetime = _lifetime;
    downloader(DownloadFilePath().string(), [lifetime](bool successful) {
        const auto self = lifetime.lock();
        if (self == nullptr) return;
        (*self)->OnConfigTableDownloaded(successful);
    });
}

void ConfigTableManager::OnConfigTableDownloaded(bool successful) {
    if (!successful) {
        QuenLogger::Info("configtables download fail");
        return;
    }
    const fs::path target = DownloadFilePath();
    std::error_code error;
    if (!fs::exists(target, error)) {
        QuenLogger::Info("configtables download file save Fail");
        return;
    }

    const std::string digest = ToLower(FileMd5OrEmpty(target));
    if (MatchesServerMd5(digest)) {
        const fs::path cached = CachedFilePath();
        // Loading from the cached path leaves the file there for the next start. A copy cut short
        // fails the digest check then, and on a copy error nothing is loaded now.
        fs::copy_file(target, cached, fs::copy_options::overwrite_existing, error);
        if (!error) LoadLocalFile(cached);
    }
    QuenLogger::Info(" DownloadConfigTable md5 = " + digest + "  ServerMd5=" + _serverMd5.value_or(""));
    // Removed on match and mismatch alike, so that a later download's existence check doesn't find
    // this old file.
    fs::remove(target, error);
}

void ConfigTableManager::LoadLocalFile(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) return;
    // Binary mode hands the parser the same bytes that the MD5 was taken over.
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return;

    // A refreshed copy that does not read keeps the tables already parsed; raising here would
    // also stop the global managers after this one from getting their data.
    try {
        ParseConfigTables(text);
    } catch (const QuenFramework::Exception& failure) {
        QuenLogger::Error("ConfigTableManager load error: " + failure.Message() + ", stack: ");
    }
}

bool ConfigTableManager::MatchesServerMd5(std::string_view digest) const {
    // An empty digest stands for an unreadable file and has to be refused here, as it would equal
    // an empty server MD5.
    if (!_serverMd5.has_value() || digest.empty()) return false;
    return EqualsIgnoreCase(digest, *_serverMd5);
}

} // namespace Modules::Foundation
