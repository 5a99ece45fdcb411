// Choosing between the shipped, the cached and a downloaded copy of the configuration tables.
// The content server is played by a downloader that answers from a file of the test's own.
#include "comm/Modules/Foundation/ConfigTableManager.h"
#include "comm/Modules/Foundation/ConfigTables/NobleLevelTable.h"
#include "comm/Modules/Foundation/ConfigTables/PetConfigTable.h"
#include "engine/Engine.h"
#include "framework/Core/Exceptions.h"
#include "framework/Storage/FileStorage.h"
#include "framework/Utils/CryptoUtils.h"
#include "support/LogCapture.h"
#include "tests/comm/support/ConfigTableTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

using namespace Modules::Foundation;
using namespace Modules::Foundation::ConfigTables;
using QuenFramework::Utils::CryptoUtils;
using QuenTest::TablesFile;
namespace fs = std::filesystem;

namespace {

using TipsType = Model::PetTipsConfig::TipsType;

// A copy of the tables whose first noble level is titled after the copy.
std::string Copy(const std::string& title, const std::string& token, bool withPetTips = true) {
    // The title goes into the noble row and, when asked for, into the pet tip, so a test can tell
    // for each of the two tables which copy its rows came from. Without pet tips the whole element
    // is left out, which is a table absent from the file and not an empty one.
    std::string body = "<noble-levels><n level=\"1\" title=\"" + title +
                       "\" startInclude=\"0\" endNotInclude=\"\" guaranteed=\"\" privilege=\"1\"/></noble-levels>";
    if (withPetTips) body += "<pet-page-profile-tips><p type=\"1\" name=\"Cat\"><t text=\"" + title + " tip\"/></p></pet-page-profile-tips>";
    return TablesFile(body, token);
}

// The tokens 100, 200 and 300 differ so that LocalToken() alone tells which copy was read last.
const std::string Shipped = Copy("shipped", "100");
const std::string Cached = Copy("cached", "200");
const std::string Served = Copy("served", "300");

std::string Upper(std::string text) {
    // The lambda takes unsigned char because std::toupper is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // anything reads it. Binary mode keeps the bytes as they are, which the digests depend on.
    std::ofstream(path, std::ios::binary) << text;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file gives nullopt and an empty file an empty string, so a test can expect that no
    // file is there.
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The content server: copies its file into the download target, or answers a failure.
struct ContentServer {
    std::optional<std::string> file;  // absent: the download fails
    bool saveFile = true;             // false: reports success without a file
    bool deferred = false;            // true: the answer waits for Answer()
    int requests = 0;
    std::string lastTarget;
    // The callback of the latest request, held until Answer() hands it over; a second deferred
    // request would overwrite it.
    ConfigTableManager::DownloadCallback pending;

    void Serve(const std::string& target, ConfigTableManager::DownloadCallback callback) {
        ++requests;
        lastTarget = target;
        // The file is written before the callback can run, because the callback is what tells the
        // manager to look for it at the target.
        if (file && saveFile) WriteFile(target, *file);
        pending = std::move(callback);
        // Unless deferred, the answer comes inside the request itself, so the outcome can be
        // checked as soon as OnInitData returns.
        if (!deferred) Answer();
    }
    void Answer() {
        // The callback is taken out before it is called, so a second Answer() does nothing, and a
        // request made from within the callback can store its own without losing it. A moved-from
        // std::function has no specified content, hence the explicit reset.
        auto callback = std::move(pending);
        pending = nullptr;
        // Success depends only on file, not on saveFile. That is how a test gets a reported
        // success with nothing at the target.
        if (callback) callback(file.has_value());
    }
};

class ConfigTableRefresh : public ::testing::Test {
protected:
    // The folder name holds the process id and the test name, so tests running in parallel
    // processes do not share files.
    ConfigTableRefresh()
        : _root(fs::temp_directory_path() / ("config-refresh-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Process ids are reused, so a folder left by an earlier run could have the same name.
        fs::remove_all(_root);
        WriteFile(_root / "builtin" / "Configs" / "configtables.xml", Shipped);
        fs::create_directories(_root / "cache");
        TesselEngine::LaunchSettings settings;
        settings.rootFolder = _root.string();
        settings.temporaryCachePath = (_root / "cache").string();
        settings.builtinResourcesFolder = (_root / "builtin").string();
        _engine = std::make_unique<TesselEngine::Engine>(settings);
        QuenFramework::Storage::FileStorage::Init();
        // The downloader is static and outlives this fixture, while the lambda captures the
        // fixture. The destructor therefore has to take it out again.
        ConfigTableManager::SetDownloader([this](const std::string& target, ConfigTableManager::DownloadCallback callback) {
            _server.Serve(target, std::move(callback));
        });
    }
    ~ConfigTableRefresh() override {
        // Were the downloader left in place, a manager in a later test would call into a destroyed
        // fixture.
        ConfigTableManager::SetDownloader(nullptr);
        _engine.reset();
        std::error_code ignored;
        // The overload with an error code does not throw for file system errors; an exception
        // leaving a destructor would end the whole test run.
        fs::remove_all(_root, ignored);
    }

    [[nodiscard]] fs::path CachedPath() const { return _root / "cache" / "tessel_configtables.xml"; }
    [[nodiscard]] fs::path TargetPath() const { return _root / "cache" / "tessel_configtables_tmp.xml"; }

    static std::string Title(const ConfigTableManager& manager) {
        const auto& rows = manager.Get<NobleLevelTable>().NobleLevels();
        // The first row's title names the copy in use; an empty string means that no noble rows
        // were read.
        return rows.empty() ? "" : rows[0].Title();
    }

    fs::path _root;
    std::unique_ptr<TesselEngine::Engine> _engine;
    ContentServer _server;
};

} // namespace

TEST_F(ConfigTableRefresh, ChoosesTheCopyByTokenAndDigest) {
    const std::string cachedMd5 = CryptoUtils::GetStringMD5(Cached);
    const std::string servedMd5 = CryptoUtils::GetStringMD5(Served);
    struct Case {
        const char* name;
        int32_t serverToken;
        std::optional<std::string> serverMd5;
        std::optional<std::string> cachedBefore;
        std::optional<std::string> served;
        const char* title;  // of the copy in use afterwards
        int32_t token;
        int requests;
        std::optional<std::string> cachedAfter;
    };
    // A shipped token above the server token ends the choice: 100 against 99 makes no request.
    // With 100 against 100 or 101 the digests decide: a cached copy that matches is used without a
    // download, otherwise one request is made and its file is used only if it matches. A cached
    // copy that does not match stays on disk, but the shipped rows are used.
    const Case cases[] = {
        {"shipped copy newer than the host's", 99, cachedMd5, Cached, Served, "shipped", 100, 0, Cached},
        {"no report from the host", 0, std::nullopt, std::nullopt, Served, "shipped", 100, 0, std::nullopt},
        {"same token, cached digest matches", 100, cachedMd5, Cached, Served, "cached", 200, 0, Cached},
        {"cached digest matches in upper case", 101, Upper(cachedMd5), Cached, Served, "cached", 200, 0, Cached},
        {"cached digest differs, download matches", 100, servedMd5, Cached, Served, "served", 300, 1, Served},
        {"no cached copy, download matches", 100, servedMd5, std::nullopt, Served, "served", 300, 1, Served},
        {"host sends the download's digest in upper case", 100, Upper(servedMd5), std::nullopt, Served, "served", 300, 1, Served},
        {"download digest differs", 100, cachedMd5, std::nullopt, Served, "shipped", 100, 1, std::nullopt},
        {"download digest differs, cached copy kept", 100, std::string(32, '0'), Cached, Served, "shipped", 100, 1, Cached},
        {"host digest absent", 100, std::nullopt, Cached, Served, "shipped", 100, 1, Cached},
        {"download fails", 100, servedMd5, Cached, std::nullopt, "shipped", 100, 1, Cached},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        // The cases share one fixture and so one cache folder; a copy saved by an earlier case
        // would change the choice in the next.
        fs::remove(CachedPath(), ignored);
        if (c.cachedBefore) WriteFile(CachedPath(), *c.cachedBefore);
        // Assigning to the member resets the counters and keeps the object the installed
        // downloader calls.
        _server = ContentServer{};
        _server.file = c.served;

        ConfigTableManager manager;
        // The host's token and digest have to be set before OnInitData, which makes its choice
        // from them.
        manager.SetServerToken(c.serverToken);
        manager.SetServerMd5(c.serverMd5);
        manager.OnInitData();

        EXPECT_EQ(Title(manager), c.title);
        EXPECT_EQ(manager.LocalToken(), c.token);
        EXPECT_EQ(_server.requests, c.requests);
        EXPECT_EQ(ReadFile(CachedPath()), c.cachedAfter);
        // The temporary download must be gone after each outcome, whether it was accepted, refused
        // or never arrived.
        EXPECT_FALSE(fs::exists(TargetPath()));
        if (c.requests > 0) {
            EXPECT_EQ(fs::path(_server.lastTarget), TargetPath());
        }
    }
}

TEST_F(ConfigTableRefresh, LogsTheDownloadOutcome) {
    const std::string servedMd5 = CryptoUtils::GetStringMD5(Served);
    struct Case { const char* name; std::optional<std::string> served; bool saveFile; std::string serverMd5; std::string line; };
    // The computed digest is logged in lower case and the host's as it was sent, so the first line
    // shows both spellings although they count as equal. In the last case the server reports
    // success without writing a file, which has its own message.
    const Case cases[] = {
        {"digests compared", Served, true, Upper(servedMd5), " DownloadConfigTable md5 = " + servedMd5 + "  ServerMd5=" + Upper(servedMd5)},
        {"failed", std::nullopt, true, servedMd5, "configtables download fail"},
        {"no file saved", Served, false, servedMd5, "configtables download file save Fail"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        fs::remove(CachedPath(), ignored);
        _server = ContentServer{};
        _server.file = c.served;
        _server.saveFile = c.saveFile;
        QuenTest::LogCapture log;
        ConfigTableManager manager;
        manager.SetServerToken(100);
        manager.SetServerMd5(c.serverMd5);
        manager.OnInitData();
        EXPECT_TRUE(log.Contains(c.line));
    }
}

TEST_F(ConfigTableRefresh, ADownloadWithoutATableKeepsTheShippedRowsOfIt) {
    const std::string served = Copy("served", "300", false);
    _server.file = served;
    ConfigTableManager manager;
    manager.SetServerToken(300);
    // The digest is taken from this shorter copy, so the download is accepted and only the missing
    // table is under test.
    manager.SetServerMd5(CryptoUtils::GetStringMD5(served));
    manager.OnInitData();
    EXPECT_EQ(Title(manager), "served");
    // The shipped copy is read first and the download over it, so a table the download lacks keeps
    // its shipped rows.
    EXPECT_EQ(manager.Get<PetConfigTable>().GetTip(1, TipsType::Obtain), "shipped tip");
}

// A refreshed copy that does not read is dropped whole: the shipped rows and token stay and the
// failure is logged, not raised to the manager registry.
TEST_F(ConfigTableRefresh, ARefreshedCopyThatDoesNotReadLeavesTheShippedTables) {
    // The first row is complete and the second has only a level, so the read fails on the missing
    // title after one good row.
    const std::string brokenRows = TablesFile(
        R"(<noble-levels><n level="9" title="partial" startInclude="0" endNotInclude="" guaranteed="" privilege="1"/><n level="8"/></noble-levels>)",
        "300");
    struct Case { const char* name; std::string text; bool cached; std::string error; };
    const Case cases[] = {
        {"cached copy missing an attribute", brokenRows, true, "ConfigTableManager load error: Without title attribute, stack: "},
        {"downloaded copy missing an attribute", brokenRows, false, "ConfigTableManager load error: Without title attribute, stack: "},
        {"downloaded copy malformed", "<tables token=\"300\"><noble-levels>", false,
         "ConfigTableManager load error: Without root node: <tables></tables>, stack: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        fs::remove(CachedPath(), ignored);
        _server = ContentServer{};
        if (c.cached) WriteFile(CachedPath(), c.text);
        // In the cached case the server has no file, so the broken text can only have come from
        // the cache.
        if (!c.cached) _server.file = c.text;
        QuenTest::LogCapture log;
        ConfigTableManager manager;
        manager.SetServerToken(300);
        // The digest belongs to the broken text itself, so the copy passes the digest check and
        // fails only when it is read.
        manager.SetServerMd5(CryptoUtils::GetStringMD5(c.text));
        EXPECT_NO_THROW(manager.OnInitData());
        EXPECT_EQ(Title(manager), "shipped");
        EXPECT_EQ(manager.Get<NobleLevelTable>().NobleLevels().size(), 1u);
        EXPECT_EQ(manager.LocalToken(), 100);
        EXPECT_TRUE(log.Contains(c.error));
    }
}

TEST_F(ConfigTableRefresh, AnAnswerAfterTheManagerIsGoneIsIgnored) {
    _server.file = Served;
    _server.deferred = true;
    {
        // The inner block destroys the manager while its callback still waits in the server. The
        // callback must find out by itself that the manager is gone and leave the cache alone.
        ConfigTableManager manager;
        manager.SetServerToken(100);
        manager.SetServerMd5(CryptoUtils::GetStringMD5(Served));
        manager.OnInitData();
        ASSERT_EQ(_server.requests, 1);
    }
    _server.Answer();
    EXPECT_FALSE(fs::exists(CachedPath()));
}

TEST_F(ConfigTableRefresh, TheAnswerArrivesLaterAndIsAppliedThen) {
    _server.file = Served;
    _server.deferred = true;
    ConfigTableManager manager;
    manager.SetServerToken(100);
    manager.SetServerMd5(CryptoUtils::GetStringMD5(Served));
    manager.OnInitData();
    // Until the answer comes the manager already works with the shipped rows, so OnInitData does
    // not wait for the download.
    EXPECT_EQ(Title(manager), "shipped");
    _server.Answer();
    EXPECT_EQ(Title(manager), "served");
    EXPECT_EQ(ReadFile(CachedPath()), Served);
}

TEST_F(ConfigTableRefresh, WithoutADownloaderTheDownloadFails) {
    // This removes the downloader the fixture installed; the missing one must count as a failed
    // download and not be called.
    ConfigTableManager::SetDownloader(nullptr);
    QuenTest::LogCapture log;
    ConfigTableManager manager;
    manager.SetServerToken(100);
    manager.SetServerMd5(CryptoUtils::GetStringMD5(Served));
    manager.OnInitData();
    EXPECT_EQ(Title(manager), "shipped");
    EXPECT_TRUE(log.Contains("configtables download fail"));
}

TEST_F(ConfigTableRefresh, AMissingShippedCopyIsLoggedThenASyntaxError) {
    fs::remove_all(_root / "builtin" / "Configs");
    QuenTest::LogCapture log;
    ConfigTableManager manager;
    // A shipped copy that cannot be read does raise out of OnInitData, unlike a broken refreshed
    // copy, because there are no earlier rows to fall back on.
    EXPECT_EQ(QuenTest::MessageOf<QuenFramework::XmlSyntaxException>([&] { manager.OnInitData(); }), "Without root node: <tables></tables>");
    EXPECT_TRUE(log.Contains("ConfigTableManager load error: Resource not found: Configs/configtables, stack: "));
    // The exception comes before the refresh step, so the server is not asked.
    EXPECT_EQ(_server.requests, 0);
}
