// The web peer on its own, through httplib's client: scenario routes and their file format,
// served files and their MD5s, the built-in routes, parked and delayed answers, and capture.
#include "tools/web_peer/Md5.h"
#include "tools/web_peer/WebPeer.h"

#include <httplib.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <unistd.h>

namespace WebPeerTest {
namespace {

using namespace QuenTools::Web;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// An upper bound for the blocking waits below, not a pause: they go on as soon as their condition
// holds, so the full ten seconds pass only when a test is about to fail.
constexpr auto Wait = 10s;

// Gives each test its own peer and its own temporary folder. The peer is not started here, so that
// a test can first set a scenario, hold a route or install an observer and then call Start.
class WebPeerFixture : public ::testing::Test {
protected:
    WebPeerFixture() {
        // The counter separates fixtures within one process and the process id separates test
        // processes running side by side, so no two live fixtures share a folder.
        static int counter = 0;
        folder = fs::temp_directory_path() / ("web-peer-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(folder);
    }
    ~WebPeerFixture() override {
        // Stopped before the folder goes, so no request is still being served from files that are
        // being deleted.
        peer.Stop();
        // With an error code remove_all reports a failed deletion here instead of throwing, and an
        // exception leaving a destructor would end the whole test run.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    void Write(const fs::path& relative, const std::string& bytes) const {
        fs::create_directories((folder / relative).parent_path());
        // Binary mode keeps line feeds and zero bytes as given, which the MD5 checks depend on.
        // The temporary stream closes at the end of the statement, so the file is complete on
        // return.
        std::ofstream(folder / relative, std::ios::binary) << bytes;
    }
    // Sends targets as written, without escaping them again.
    [[nodiscard]] httplib::Client Client() const {
        // The port is read when the client is made: call this after Start, and make a new client
        // after a restart.
        httplib::Client client("127.0.0.1", peer.Port());
        client.set_url_encode(false);
        return client;
    }

    fs::path folder;
    WebPeer peer;
};

TEST_F(WebPeerFixture, ScenarioRoutesAnswerByPathMethodAndJsonQuery) {
    // The two /user routes are told apart by order and by their json condition: the first needs
    // both keys, the second has no condition and catches the rest.
    peer.SetScenario(Scenario::Parse(R"({"routes": [
        {"path": "/user", "json": {"user_id": 7, "c_type": 1}, "reply": {"code": 0, "name": "seven"}},
        {"path": "/user", "reply": {"code": 1}, "headers": {"X-Route": "fallback"}},
        {"path": "/only-post", "method": "POST", "text": "posted", "status": 201},
        {"path": "/page", "text": "<p/>", "content_type": "text/html"}
    ]})"));
    peer.Start();
    auto client = Client();
    struct Case {
        const char* name;
        std::function<httplib::Result(httplib::Client&)> send;
        int status;
        std::string body;
        std::string contentType;
    };
    // The first query decodes to c_type 1, user_id 7 and x 2: both wanted keys match and the extra
    // x does no harm, so "seven" answers. With user_id 7 alone, c_type is missing and the request
    // falls through to code 1.
    const Case cases[] = {
        {"json matches", [](auto& c) { return c.Get("/user?json=%7B%22c_type%22%3A1%2C%22user_id%22%3A7%2C%22x%22%3A2%7D"); }, 200,
         R"({"code":0,"name":"seven"})", "application/json"},
        {"json lacks a key", [](auto& c) { return c.Get("/user?json=%7B%22user_id%22%3A7%7D"); }, 200, R"({"code":1})", "application/json"},
        {"json not an object", [](auto& c) { return c.Get("/user?json=7"); }, 200, R"({"code":1})", "application/json"},
        {"no query", [](auto& c) { return c.Get("/user"); }, 200, R"({"code":1})", "application/json"},
        {"method matches", [](auto& c) { return c.Post("/only-post", "", "text/plain"); }, 201, "posted", "text/plain"},
        {"other method", [](auto& c) { return c.Get("/only-post"); }, 404, "no route", "text/plain"},
        {"text route", [](auto& c) { return c.Get("/page"); }, 200, "<p/>", "text/html"},
        {"unknown path", [](auto& c) { return c.Get("/nothing"); }, 404, "no route", "text/plain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = c.send(client);
        // A result is empty when the connection itself failed, and reading its status would then
        // dereference nothing.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(result->body, c.body);
        EXPECT_EQ(result->get_header_value("Content-Type"), c.contentType);
    }
    EXPECT_EQ(client.Get("/user")->get_header_value("X-Route"), "fallback");
}

TEST_F(WebPeerFixture, ScenarioFileErrorsAreNamed) {
    // Each entry breaks one rule, in order: valid JSON, an object at the root, routes as an array,
    // a leading slash, a status in range, a single kind of body, json as an object, header values
    // as strings, and a folder for every prefix.
    const char* bad[] = {
        "not json",
        "[]",
        R"({"routes": {}})",
        R"({"routes": [{"path": "no-slash"}]})",
        R"({"routes": [{"path": "/a", "status": 99}]})",
        R"({"routes": [{"path": "/a", "reply": {}, "text": "x"}]})",
        R"({"routes": [{"path": "/a", "json": 7}]})",
        R"({"routes": [{"path": "/a", "headers": {"X": 1}}]})",
        R"({"files": [{"prefix": "/cdn"}]})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)Scenario::Parse(text), std::runtime_error);
    }
    EXPECT_THROW((void)Scenario::Load((folder / "missing.json").string()), std::runtime_error);
}

TEST_F(WebPeerFixture, ServesFilesWithTheirMd5s) {
    Write("cdn/hello.txt", "hello\n");
    // The length is passed because the content starts with a zero byte; as a plain C string it
    // would be empty.
    Write("cdn/bundles/farm.bundle", std::string("\x00\x01\x02", 3));
    // It really exists beside the served folder, so a 404 for it below means the path was refused
    // and not that the file was absent.
    Write("secret.txt", "secret");
    Write("scenario.json", R"({"files": [{"prefix": "/cdn", "folder": "cdn"}]})");
    // The scenario names its folder as plain "cdn", which is found beside the scenario file.
    peer.SetScenario(Scenario::Load((folder / "scenario.json").string()));
    peer.Start();

    const auto md5s = peer.FileMd5s("/cdn");
    // Keys are paths relative to the prefix, subfolders included. The second sum is a literal, so
    // Md5Hex is also checked against a value it did not compute.
    EXPECT_EQ(md5s, (std::map<std::string, std::string>{{"bundles/farm.bundle", Md5Hex(std::string("\x00\x01\x02", 3))},
                                                         {"hello.txt", "b1946ac92492d2347c6235b4d2611184"}}));
    EXPECT_THROW((void)peer.FileMd5s("/other"), std::invalid_argument);

    auto client = Client();
    EXPECT_EQ(client.Get("/cdn/hello.txt")->body, "hello\n");
    EXPECT_EQ(client.Get("/cdn/bundles/farm.bundle")->body, std::string("\x00\x01\x02", 3));
    // Dot segments are tried plain and percent-escaped; a folder, with or without a trailing
    // slash, is no file and gives 404 too.
    for (const char* outside : {"/cdn/../secret.txt", "/cdn/%2E%2E/secret.txt", "/cdn/", "/cdn/bundles", "/cdn/missing"}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(client.Get(outside)->status, 404);
    }
}

TEST_F(WebPeerFixture, BuiltInRoutesFailAndServeLargeBodies) {
    peer.Start();
    auto client = Client();
    for (int code : {404, 500, 503}) {
        SCOPED_TRACE(code);
        const auto result = client.Get("/status/" + std::to_string(code));
        EXPECT_EQ(result->status, code);
        EXPECT_EQ(result->body, "status " + std::to_string(code));
    }
    EXPECT_EQ(client.Get("/status/abc")->status, 404);
    EXPECT_EQ(client.Get("/status/42")->status, 404);

    const auto large = client.Get("/large/1000001");
    EXPECT_EQ(large->get_header_value("Content-Length"), "1000001");
    EXPECT_EQ(large->body, WebPeer::LargeBody(1000001));
    // 28 letters are enough to show the wrap: z is the 26th, then a and b follow.
    EXPECT_EQ(large->body.substr(0, 28), "abcdefghijklmnopqrstuvwxyzab");
    EXPECT_EQ(client.Get("/delay/0")->body, "delayed 0");
}

TEST_F(WebPeerFixture, ParkedAndDelayedAnswersDoNotBlockOthers) {
    peer.HoldRoute("/status/200");
    peer.Start();
    auto held = std::async(std::launch::async, [&] { return Client().Get("/status/200"); });
    auto delayed = std::async(std::launch::async, [&] { return Client().Get("/delay/600000"); });
    // Both requests must have reached the peer before the next one is sent, or its answer would
    // not prove that it was served beside them.
    ASSERT_TRUE(peer.WaitUntilHeld("/status/200", 1, Wait));
    ASSERT_TRUE(peer.WaitForRequest([](const CapturedRequest& r) { return r.Path == "/delay/600000"; }, Wait));

    EXPECT_EQ(Client().Get("/status/404")->status, 404);  // served meanwhile
    // A zero wait only polls; a timeout means the held request still has no answer.
    EXPECT_EQ(held.wait_for(0s), std::future_status::timeout);

    peer.Release("/status/200");
    EXPECT_EQ(held.get()->status, 200);
    peer.Stop();  // ends the delay at once
    EXPECT_EQ(delayed.get()->status, 503);
}

TEST_F(WebPeerFixture, LargeBodyParksAfterItsFirstHalf) {
    peer.HoldRoute("/large/200000");
    peer.Start();
    std::promise<std::size_t> firstHalf;
    std::size_t received = 0;
    // Later chunks also satisfy the size test, and setting a promise twice throws, so the flag
    // limits it to once.
    bool reported = false;
    auto download = std::async(std::launch::async, [&] {
        return Client().Get("/large/200000", [&](const char*, std::size_t size) {
            received += size;
            if (received >= 100000 && !reported) {
                reported = true;
                firstHalf.set_value(received);
            }
            return true;
        });
    });
    auto half = firstHalf.get_future();
    ASSERT_EQ(half.wait_for(Wait), std::future_status::ready);
    // Exactly half: a larger count would mean that bytes of the second half were sent before the
    // release.
    EXPECT_EQ(half.get(), 100000u);
    ASSERT_TRUE(peer.WaitUntilHeld("/large/200000", 1, Wait));
    peer.Release("/large/200000");
    EXPECT_EQ(download.get()->status, 200);
    // Reading the plain counter is free of a race here, because get() has waited for the download
    // thread to finish.
    EXPECT_EQ(received, 200000u);
}

TEST_F(WebPeerFixture, CapturesEveryRequestWithItsMultipartSections) {
    std::vector<std::size_t> observed;
    std::mutex observedMutex;
    peer.SetRequestObserver([&](const CapturedRequest& r) {
        // The observer runs on the peer's side while the test thread sends, so both take the lock
        // to touch the list.
        std::lock_guard lock(observedMutex);
        observed.push_back(r.Sequence);
    });
    peer.Start();
    auto client = Client();
    client.Get("/a?json=%7B%22k%22%3A%22v+w%22%7D&x=1", {{"X-Token", "abc"}});
    client.Post("/b", "raw body", "text/plain");
    const httplib::MultipartFormDataItems items = {
        {"zeta", "1", "", ""}, {"json", "{}", "", ""}, {"file", std::string("\x00z", 2), "file", "application/octet-stream"}};
    client.Post("/c", items);

    ASSERT_TRUE(peer.WaitForRequestCount(3, Wait));
    const auto requests = peer.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].Sequence, 1u);
    EXPECT_EQ(requests[0].Method, "GET");
    EXPECT_EQ(requests[0].Target, "/a?json=%7B%22k%22%3A%22v+w%22%7D&x=1");
    EXPECT_EQ(requests[0].Path, "/a");
    EXPECT_EQ(requests[0].Query, "json=%7B%22k%22%3A%22v+w%22%7D&x=1");
    // Target and Query keep the escapes as sent, while Param decodes them: %22 becomes a quote and
    // the plus in v+w a space.
    EXPECT_EQ(requests[0].Param("json"), "{\"k\":\"v w\"}");
    EXPECT_EQ(requests[0].Param("x"), "1");
    EXPECT_EQ(requests[0].Header("x-token"), "abc");
    // httplib's server adds this entry to the headers itself; the capture holds only what the
    // client sent.
    EXPECT_EQ(requests[0].Header("REMOTE_ADDR"), "");
    EXPECT_EQ(requests[1].Body, "raw body");
    EXPECT_EQ(requests[1].Header("Content-Type"), "text/plain");
    ASSERT_EQ(requests[2].Parts.size(), 3u);
    // A multipart request leaves Body empty; its content is found in Parts.
    EXPECT_EQ(requests[2].Body, "");
    const std::vector<std::string> names = {requests[2].Parts[0].Name, requests[2].Parts[1].Name, requests[2].Parts[2].Name};
    EXPECT_EQ(names, (std::vector<std::string>{"zeta", "json", "file"}));  // sent order, not sorted
    EXPECT_EQ(requests[2].Parts[2].FileName, "file");
    EXPECT_EQ(requests[2].Parts[2].ContentType, "application/octet-stream");
    EXPECT_EQ(requests[2].Parts[2].Content, std::string("\x00z", 2));

    EXPECT_FALSE(peer.WaitForRequest([](const CapturedRequest& r) { return r.Path == "/never"; }, 1ms));
    {
        std::lock_guard lock(observedMutex);
        EXPECT_EQ(observed, (std::vector<std::size_t>{1, 2, 3}));
    }
    peer.ClearRequests();
    EXPECT_TRUE(peer.Requests().empty());
}

TEST_F(WebPeerFixture, RestartsOnAFreshPort) {
    peer.Start();
    EXPECT_THROW(peer.Start(), std::runtime_error);
    // The refused second Start leaves the running server answering.
    EXPECT_EQ(Client().Get("/status/200")->status, 200);
    peer.Stop();
    peer.Start();
    EXPECT_NE(peer.Port(), 0);
    EXPECT_EQ(Client().Get("/status/200")->status, 200);
}

// A kept-alive connection would hold a server thread through Stop until its time-out.
TEST_F(WebPeerFixture, AnswersCloseTheirConnectionUnlessConnectionsAreKept) {
    peer.Start();
    auto client = Client();
    // The client asks to keep the connection, so the "close" in the answer is the peer's own
    // decision.
    client.set_keep_alive(true);
    EXPECT_EQ(client.Get("/status/200")->get_header_value("Connection"), "close");
    peer.KeepConnections(true);
    auto keeping = Client();
    keeping.set_keep_alive(true);
    const auto kept = keeping.Get("/status/200");
    EXPECT_EQ(kept->status, 200);
    // Only "close" is ruled out, since HTTP/1.1 connections persist by default and the header may
    // be absent.
    EXPECT_NE(kept->get_header_value("Connection"), "close");
}

} // namespace
} // namespace WebPeerTest
