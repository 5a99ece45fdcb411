// The server's configuration tables (noble, online-time and wealth levels, pet profile tips):
// the copy shipped among the built-in resources, replaced by a cached or downloaded newer copy
// when the host reports a token not older than the shipped one and the copy's MD5 matches.
//
//   ConfigTableManager::SetDownloader(fetchConfigTables);   // start-up wiring, once
//   auto& wealth = GlobalManagerCenter::Get<ConfigTableManager>().Get<WealthLevelTable>();
//   const WealthLevel* level = wealth.GetLevelByValue(honor.Wealth());
#pragma once

#include "comm/Modules/Foundation/ConfigTables/BaseConfigTable.h"
#include "framework/Core/ServiceLocator.h"
#include "framework/GlobalManagerCenter.h"

#include <pugixml.hpp>

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include "comm/API/Handlers/FoundationHandlers.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace Modules::Foundation {

// The host's init operation reaches it through the handlers interface while it exists.
class ConfigTableManager final : public QuenFramework::GlobalManagerCenter::GlobalManager,
                                 public QuenFramework::API::Handlers::ConfigTableManagerHandlers {
public:
    static constexpr const char* BuiltInResourcePath = "Configs/configtables";
    static constexpr const char* CachedFileName = "tessel_configtables.xml";
    static constexpr const char* DownloadFileName = "tessel_configtables_tmp.xml";

    // Reports once, on the main thread, whether the body was saved to the file.
    using DownloadCallback = std::function<void(bool successful)>;
    // Fetches the content server's copy of the tables into filePath. Wired at start-up to the
    // HTTP service's download of the config-table address.
    using Downloader = std::function<void(const std::string& filePath, DownloadCallback callback)>;
    static void SetDownloader(Downloader downloader);

    ConfigTableManager();
    ~ConfigTableManager() override;
    ConfigTableManager(const ConfigTableManager&) = delete;
    ConfigTableManager& operator=(const ConfigTableManager&) = delete;

    // Parses the built-in copy, then looks for a newer one.
    void OnInitData() override;

    // KeyNotFoundException for a table type that was never registered.
    template <typename T>
        requires std::derived_from<T, ConfigTables::BaseConfigTable>
    [[nodiscard]] T& Get() const {
        return static_cast<T&>(_tables.Get(typeid(T)));
    }

    // From the host's "initConfigTableInfo"; 0 and absent until the host reports.
    [[nodiscard]] int32_t ServerToken() const { return _serverToken; }
    void SetServerToken(int32_t value) override { _serverToken = value; }
    [[nodiscard]] const std::optional<std::string>& ServerMd5() const { return _serverMd5; }
    void SetServerMd5(const std::optional<std::string>& value) override { _serverMd5 = value; }

    // The token of the table file parsed last.
    [[nodiscard]] int32_t LocalToken() const { return _localToken; }

    // Reads a whole table file into fresh tables and swaps them in only when every table read;
    // on failure the tables and the token stay as they were. Malformed XML is logged and read as
    // an empty document, so it fails with the missing-root syntax error.
    void ParseConfigTables(std::string_view text);

    [[nodiscard]] static std::filesystem::path CachedFilePath();
    [[nodiscard]] static std::filesystem::path DownloadFilePath();

private:
    struct TableType {
        std::string name;  // short type name, for log lines
        std::function<std::unique_ptr<ConfigTables::BaseConfigTable>()> create;
        // Moves a freshly read table's rows into the registered one, which callers hold.
        std::function<void(ConfigTables::BaseConfigTable& registered, ConfigTables::BaseConfigTable& fresh)> adopt;
    };

    template <typename T>
        requires std::derived_from<T, ConfigTables::BaseConfigTable> && std::movable<T>
    void Register();

    void ReadTables(const pugi::xml_document& document);
    void CheckUpdateIfNeed();
    void DownloadConfigTable();
    void OnConfigTableDownloaded(bool successful);
    void LoadLocalFile(const std::filesystem::path& path);
    [[nodiscard]] bool MatchesServerMd5(std::string_view digest) const;

    QuenFramework::Core::ServiceLocator<ConfigTables::BaseConfigTable> _tables;
    std::map<std::string, std::type_index> _nodeNameToTableType;
    int32_t _localToken = 0;
    int32_t _serverToken = 0;
    std::optional<std::string> _serverMd5;

    std::unordered_map<std::type_index, TableType> _tableTypes;
    // A download callback that outlives the manager (a re-load while it ran) finds this gone.
    std::shared_ptr<ConfigTableManager*> _lifetime;
};

} // namespace Modules::Foundation
