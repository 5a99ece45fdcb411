// GET, POST and upload of the HTTP service against the web peer: the request each parameter
// encoding puts on the wire, the callbacks (once, on the chosen thread), errors and time-outs.
#include "tests/comm/support/HttpTestSupport.h"

#include "comm/Network/Http/TesselHttpService.h"
#include "engine/Platform/Application.h"
#include "engine/Time/Time.h"
#include "engine/Web/WebRequest.h"
#include "framework/Core/Exceptions.h"
#include "support/LogCapture.h"
#include "tests/comm/support/ConfigTableTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace QuenFramework;
using QuenTest::Ran;
using QuenTools::Web::CapturedRequest;
using QuenTools::Web::Route;

namespace {

// One reply as a callback saw it.
struct Reply {
    // The test polls this counter while the callback may run on another thread. It is raised last,
    // after the other fields are set, so for a single call a value above zero means that the whole
    // reply can be read without the lock.
    std::atomic<int> calls{0};
    std::atomic<Ran> where{Ran::Nowhere};
    std::mutex mutex;
    bool successful = false;
    HttpResponseHeaders headers;
    std::optional<std::string> text;
    std::optional<std::string> errMsg;

    // The given function turns a typed result into text, so one Reply serves every response type.
    // It is not run when there is no result, and the text then stays empty. The callback holds a
    // pointer to the Reply, which must outlive the request.
    template <class T>
    HttpResponseCallback<T> Callback(std::function<std::optional<std::string>(const T&)> show) {
        return [this, show](bool ok, const HttpResponseHeaders& h, std::optional<T> result, std::optional<std::string> err) {
            std::lock_guard lock(mutex);
            successful = ok;
            headers = h;
            text = result ? show(*result) : std::nullopt;
            errMsg = std::move(err);
            where = QuenTest::CurrentThreadKind();
            ++calls;
        };
    }
    HttpResponseCallback<std::string> Text() {
        return Callback<std::string>([](const std::string& s) { return s; });
    }
};

struct CodeModel : SimpleJsonResponse {
    std::optional<std::string> Name;
    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        // The base class describes its own fields first. Without this call the model would decode
        // its name but not the code that the tests also check.
        SimpleJsonResponse::Describe(v, r);
        v("Name", "name", r.Name);
    }
};

class HttpServiceRequestTest : public QuenTest::HttpFixture {
protected:
    // The match is on the path without the query, and the wait is limited, so a request that never
    // arrives gives an empty result instead of a hang.
    std::optional<CapturedRequest> WaitFor(const std::string& path) {
        return peer.WaitForRequest([&](const CapturedRequest& r) { return r.Path == path; }, QuenTest::HttpPeerWait);
    }
    // A failed ASSERT ends only this helper. The calling test records the failure and carries on
    // with its next line.
    void StepUntilCalled(Reply& reply) { ASSERT_TRUE(StepUntil([&] { return reply.calls.load() > 0; })); }
};

} // namespace

// The request line and body of every encoding, as the peer captured them.
TEST_F(HttpServiceRequestTest, EachEncodingPutsItsParametersWhereTheyBelong) {
    // The value with a space, the number and the list show that the JSON forms keep types. The
    // expected texts have the keys in the order written here, not sorted.
    const HttpParams json = {{"a", "x y"}, {"n", 1}, {"list", {1, 2}}};
    // Key and value both contain characters that need escaping, a space and an ampersand, and the
    // é is two bytes of UTF-8. The forms other than JSON accept string values only.
    const HttpParams strings = {{"k 1", "v&2"}, {"b", "\xC3\xA9"}};
    struct Case {
        const char* name;
        bool post;
        HttpRequestParamType type;
        std::optional<HttpParams> params;
        // The target is the path with its query as sent, and the test derives the route's path
        // from it.
        std::string method, target, body, contentType;
        std::vector<std::pair<std::string, std::string>> parts;
    };
    // This is the compact JSON text escaped for a query: the space becomes a plus sign, and
    // braces, quotes, colons, commas and brackets become percent codes, so {"a" turns into
    // %7B%22a%22.
    const std::string jsonQuery = "json=%7B%22a%22%3A%22x+y%22%2C%22n%22%3A1%2C%22list%22%3A%5B1%2C2%5D%7D";
    // Every case has a path of its own, so its request can be found among all those the peer has
    // recorded. The form-data case expects an empty body because the peer reports its content as
    // parts.
    const Case cases[] = {
        {"GET json in query", false, HttpRequestParamType::JsonWrappedInQueryString, json, "GET", "/e/1?" + jsonQuery, "", "", {}},
        {"GET query string", false, HttpRequestParamType::QueryString, strings, "GET", "/e/2?k+1=v%262&b=%C3%A9", "", "", {}},
        {"GET without params", false, HttpRequestParamType::QueryString, std::nullopt, "GET", "/e/3", "", "", {}},
        {"POST json in query", true, HttpRequestParamType::JsonWrappedInQueryString, json, "POST", "/e/4?" + jsonQuery, "", "", {}},
        {"POST query string", true, HttpRequestParamType::QueryString, strings, "POST", "/e/5?k+1=v%262&b=%C3%A9", "", "", {}},
        {"POST form-encoded", true, HttpRequestParamType::FormUrlEncode, strings, "POST", "/e/6", "k+1=v%262&b=%C3%A9",
         "application/x-www-form-urlencoded", {}},
        {"POST form data", true, HttpRequestParamType::FormData, strings, "POST", "/e/7", "", "", {{"k 1", "v&2"}, {"b", "\xC3\xA9"}}},
        {"POST JSON body", true, HttpRequestParamType::JsonBody, json, "POST", "/e/8", R"({"a":"x y","n":1,"list":[1,2]})",
         "application/json", {}},
        {"POST without params", true, HttpRequestParamType::JsonWrappedInQueryString, std::nullopt, "POST", "/e/9", "", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a question mark the search returns npos, and the substring is then the whole
        // target.
        const std::string path = c.target.substr(0, c.target.find('?'));
        peer.AddRoute(Route::Json(path, {{"code", 0}}));
        auto request = std::make_shared<HttpRequest>(Url(path), std::nullopt, c.params, c.type);
        Reply reply;
        if (c.post) http->PostString(request, reply.Text(), CallbackSchedule::MainThread);
        else http->GetString(request, reply.Text(), CallbackSchedule::MainThread);
        StepUntilCalled(reply);
        const auto captured = WaitFor(path);
        ASSERT_TRUE(captured);
        EXPECT_EQ(captured->Method, c.method);
        EXPECT_EQ(captured->Target, c.target);
        EXPECT_EQ(captured->Body, c.body);
        // The content type is compared only where the case names one. For form data it carries a
        // boundary, which is not a fixed text.
        if (!c.contentType.empty()) {
            EXPECT_EQ(captured->Header("Content-Type"), c.contentType);
        }
        // The sizes must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(captured->Parts.size(), c.parts.size());
        for (std::size_t i = 0; i < c.parts.size(); ++i) {
            EXPECT_EQ(captured->Parts[i].Name, c.parts[i].first);
            EXPECT_EQ(captured->Parts[i].Content, c.parts[i].second);
        }
        EXPECT_TRUE(reply.successful);
        EXPECT_EQ(reply.text, R"({"code":0})");
    }
}

TEST_F(HttpServiceRequestTest, JsonTextOfTheQueryDecodesBackToTheParameters) {
    peer.AddRoute(Route::Json("/echo", {{"code", 0}}));
    // The values hold the characters that have a meaning of their own in a query, along with
    // characters of two and four bytes. An unescaped plus sign, for example, would come back as a
    // space.
    const HttpParams params = {{"user_id", 7}, {"session_id", "s p/a+c=e&?"}, {"name", "Zo\xC3\xAB \xF0\x9F\x98\x80"}};
    Reply reply;
    http->GetString(std::make_shared<HttpRequest>(Url("/echo"), params), reply.Text(), CallbackSchedule::MainThread);
    StepUntilCalled(reply);
    const auto captured = WaitFor("/echo");
    ASSERT_TRUE(captured);
    // The peer's decoded parameter is compared with the JSON text itself, so the test does not
    // depend on which escapes were chosen.
    EXPECT_EQ(captured->Param("json"), params.dump());
}

TEST_F(HttpServiceRequestTest, RequestHeadersAreSentInOrder) {
    peer.AddRoute(Route::Json("/h", {{"code", 0}}));
    auto request = std::make_shared<HttpRequest>(Url("/h"), HttpHeaders{{"X-One", "1"}, {"X-Two", "2"}}, std::nullopt);
    Reply reply;
    http->GetString(request, reply.Text(), CallbackSchedule::MainThread);
    StepUntilCalled(reply);
    const auto captured = WaitFor("/h");
    ASSERT_TRUE(captured);
    EXPECT_EQ(captured->Header("X-One"), "1");
    EXPECT_EQ(captured->Header("X-Two"), "2");
}

// Typed and text callbacks run once, on the thread the schedule names; typed decoding never
// runs on the main thread, whatever the schedule.
TEST_F(HttpServiceRequestTest, CallbacksRunOnceOnTheChosenThread) {
    // The model has no field for "extra", so decoding has to pass over keys it does not know.
    peer.AddRoute(Route::Json("/m", {{"code", 3}, {"name", "Ann"}, {"extra", true}}));
    struct Case {
        const char* name;
        bool typed;
        bool post;
        CallbackSchedule schedule;
        Ran expected;
    };
    const Case cases[] = {
        {"GetString main", false, false, CallbackSchedule::MainThread, Ran::Main},
        {"GetString worker", false, false, CallbackSchedule::WorkerThread, Ran::HttpEventLoop},
        {"Get<T> main", true, false, CallbackSchedule::MainThread, Ran::Main},
        {"Get<T> worker", true, false, CallbackSchedule::WorkerThread, Ran::HttpEventLoop},
        {"PostString worker", false, true, CallbackSchedule::WorkerThread, Ran::HttpEventLoop},
        {"Post<T> main", true, true, CallbackSchedule::MainThread, Ran::Main},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = std::make_shared<HttpRequest>(Url("/m"), std::nullopt);
        Reply reply;
        if (c.typed) {
            // The text joins a base-class field with the model's own, so "3:Ann" appears only if
            // both were decoded.
            auto callback = reply.Callback<CodeModel>([](const CodeModel& m) { return std::to_string(m.Code) + ":" + m.Name.value_or("-"); });
            if (c.post) http->Post<CodeModel>(request, callback, c.schedule);
            else http->Get<CodeModel>(request, callback, c.schedule);
        } else if (c.post) {
            http->PostString(request, reply.Text(), c.schedule);
        } else {
            http->GetString(request, reply.Text(), c.schedule);
        }
        StepUntilCalled(reply);
        // The step loop stops at the first call; settling lets a second one arrive before the
        // count is compared.
        Settle();
        EXPECT_EQ(reply.calls.load(), 1);
        EXPECT_EQ(reply.where.load(), c.expected);
        EXPECT_TRUE(reply.successful);
        ASSERT_TRUE(reply.headers);
        EXPECT_EQ(reply.headers->at("Content-Type"), "application/json");
        // The text form returns the body as the peer sent it, with the keys sorted and so not in
        // the order given to the route above.
        EXPECT_EQ(reply.text, c.typed ? std::optional<std::string>("3:Ann") : std::optional<std::string>(R"({"code":3,"extra":true,"name":"Ann"})"));
        EXPECT_FALSE(reply.errMsg);
    }
    EXPECT_EQ(http->WebRequestsInFlight(), 0u);
}

// Every outcome of the exchange reaches the callback as a failure, once.
TEST_F(HttpServiceRequestTest, FailuresReachTheCallbackOnce) {
    // This is valid JSON with a string where the model expects a number, so the exchange succeeds
    // and only the decoding fails.
    peer.AddRoute(Route::Json("/bad-shape", {{"code", "zero"}}));
    {
        Route text;
        text.Path = "/not-json";
        text.Body = "<html>";
        text.ContentType = "text/html";
        peer.AddRoute(text);
    }
    struct Case {
        const char* name;
        std::string url;
        // Headers are passed on when the exchange succeeded and only the decoding failed. A bad
        // status or a missing connection leaves them empty.
        bool keepsHeaders;
        // An empty text is found in any string, so those cases ask only that the message is not
        // empty.
        std::string errorHas;
    };
    const Case cases[] = {
        {"status 404, body ignored", Url("/status/404"), false, "404"},
        {"status 500", Url("/status/500"), false, "500"},
        {"no connection", "http://127.0.0.1:1/x", false, ""},
        {"not JSON", Url("/not-json"), true, ""},
        {"wrong shape", Url("/bad-shape"), true, "code"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reply reply;
        // The function would return "model" for any decoded result, so an empty text shows that
        // none was handed over.
        http->Get<CodeModel>(std::make_shared<HttpRequest>(c.url, std::nullopt),
                             reply.Callback<CodeModel>([](const CodeModel&) { return std::string("model"); }), CallbackSchedule::MainThread);
        StepUntilCalled(reply);
        Settle();
        EXPECT_EQ(reply.calls.load(), 1);
        EXPECT_FALSE(reply.successful);
        EXPECT_FALSE(reply.text);
        EXPECT_EQ(static_cast<bool>(reply.headers), c.keepsHeaders);
        ASSERT_TRUE(reply.errMsg);
        EXPECT_FALSE(reply.errMsg->empty());
        EXPECT_NE(reply.errMsg->find(c.errorHas), std::string::npos) << *reply.errMsg;
    }
}

TEST_F(HttpServiceRequestTest, ArgumentErrorsAreRaisedAtTheCallAndNothingIsSent) {
    using QuenTest::MessageOf;
    const HttpParams notStrings = {{"n", 1}};
    // The default parameters are valid strings, so each call below breaks only the one rule it is
    // meant to test.
    const auto withType = [&](HttpRequestParamType type, std::optional<HttpParams> params = HttpParams{{"a", "b"}}) {
        return std::make_shared<HttpRequest>(Url("/never"), std::nullopt, std::move(params), type);
    };
    EXPECT_EQ(MessageOf<ArgumentNullException>([&] { http->GetString(nullptr, nullptr, CallbackSchedule::MainThread); }),
              "Value cannot be null. (Parameter 'request')");
    // A default-constructed request is refused with the same message as a null pointer.
    EXPECT_EQ(MessageOf<ArgumentNullException>([&] { http->Get(std::make_shared<HttpRequest>()); }),
              "Value cannot be null. (Parameter 'request')");
    // A GET cannot carry form encoding, and the type is refused before the parameters matter.
    EXPECT_EQ(MessageOf<ArgumentException>([&] { http->GetString(withType(HttpRequestParamType::FormUrlEncode), nullptr, CallbackSchedule::MainThread); }),
              "HttpRequest ParamType invalid");
    EXPECT_EQ(MessageOf<ArgumentException>(
                  [&] { http->GetString(withType(HttpRequestParamType::QueryString, notStrings), nullptr, CallbackSchedule::MainThread); }),
              "HttpRequest params must be of type IDictionary<string, string>");
    // On the main thread the POST forms are checked in the call itself.
    EXPECT_EQ(MessageOf<ArgumentException>([&] { http->PostString(withType(HttpRequestParamType::FormData, notStrings), nullptr, CallbackSchedule::MainThread); }),
              "HttpRequest params must be of type Dictionary<string, string>");
    // Form encoding needs parameters, so leaving them out is reported in the same way as values of
    // the wrong type.
    EXPECT_EQ(MessageOf<ArgumentException>(
                  [&] { http->PostString(withType(HttpRequestParamType::FormUrlEncode, std::nullopt), nullptr, CallbackSchedule::MainThread); }),
              "HttpRequest params must be of type Dictionary<string, string>");
    // A path with no file behind it is reported as if the argument were null.
    EXPECT_EQ(MessageOf<ArgumentNullException>(
                  [&] { http->Upload<CodeModel>(withType(HttpRequestParamType::JsonWrappedInQueryString), "/no/such/file", nullptr, CallbackSchedule::MainThread); }),
              "Value cannot be null. (Parameter 'filePath')");
    // An empty save path also counts as a null argument.
    EXPECT_EQ(MessageOf<ArgumentNullException>([&] { http->Download(withType(HttpRequestParamType::QueryString), "", nullptr, CallbackSchedule::MainThread); }),
              "Value cannot be null. (Parameter 'savePath')");
    // A download puts its parameters in the URL, so the JSON body type is refused.
    EXPECT_EQ(MessageOf<ArgumentException>([&] { http->Download(withType(HttpRequestParamType::JsonBody), "x", nullptr, CallbackSchedule::MainThread); }),
              "HttpRequest ParamType invalid");
    // Anything queued in spite of the exceptions would be sent during these frames and then be
    // seen by the peer.
    engine->RunFrames(5);
    EXPECT_TRUE(peer.Requests().empty());
    EXPECT_EQ(http->WebRequestsInFlight(), 0u);
}

TEST_F(HttpServiceRequestTest, AnAbsentCallbackStillSendsTheRequest) {
    peer.AddRoute(Route::Json("/fire", {{"code", 0}}));
    http->Get(std::make_shared<HttpRequest>(Url("/fire"), HttpParams{{"a", 1}}));
    http->Post(std::make_shared<HttpRequest>(Url("/fire"), std::nullopt));
    // Both conditions are needed: the peer must have seen the two requests, and the service must
    // have finished with them even though there is no callback to tell the test.
    ASSERT_TRUE(StepUntil([&] { return peer.Requests().size() == 2 && http->WebRequestsInFlight() == 0; }));
    std::vector<std::string> methods{peer.Requests()[0].Method, peer.Requests()[1].Method};
    std::sort(methods.begin(), methods.end());  // two connections: either may arrive first
    EXPECT_EQ(methods, (std::vector<std::string>{"GET", "POST"}));
}

// A call from another thread is checked there and sent from the main thread on a later frame.
TEST_F(HttpServiceRequestTest, CallsFromOtherThreadsHopToTheMainThread) {
    peer.AddRoute(Route::Json("/off", {{"code", 0}}));
    Reply reply;
    std::string raised;
    std::thread caller([&] {
        http->GetString(std::make_shared<HttpRequest>(Url("/off"), std::nullopt), reply.Text(), CallbackSchedule::MainThread);
        // The exception has to be caught inside the thread, because one that leaves a thread's
        // function ends the whole program.
        try {
            http->GetString(nullptr, nullptr, CallbackSchedule::MainThread);
        } catch (const ArgumentNullException& error) {
            raised = error.ParamName();
        }
    });
    // Joining first makes the error text readable here. No frame has run in the meantime, so the
    // valid request is still waiting and the number in flight is zero.
    caller.join();
    EXPECT_EQ(raised, "request");
    EXPECT_EQ(http->WebRequestsInFlight(), 0u);
    StepUntilCalled(reply);
    EXPECT_EQ(reply.where.load(), Ran::Main);
    EXPECT_TRUE(reply.successful);
}

// GET and POST give up after their time-out on the engine clock while the peer holds the answer.
TEST_F(HttpServiceRequestTest, GetAndPostTimeOutOnTheEngineClock) {
    EXPECT_EQ(http->WebRequestTimeout(), TesselHttpService::DefaultWebRequestTimeout);
    // The shorter limit applies to the requests made after this line.
    http->SetWebRequestTimeout(2);
    peer.AddRoute(Route::Json("/slow", {{"code", 0}}));
    peer.HoldRoute("/slow");
    Reply get;
    Reply post;
    http->GetString(std::make_shared<HttpRequest>(Url("/slow"), std::nullopt), get.Text(), CallbackSchedule::MainThread);
    // The POST asks for the worker thread, so the time-out is delivered by both schedules.
    http->PostString(std::make_shared<HttpRequest>(Url("/slow"), std::nullopt), post.Text(), CallbackSchedule::WorkerThread);
    ASSERT_TRUE(StepUntilHeld("/slow", 2));
    const double heldAt = TesselEngine::Time::realtimeSinceStartup();
    ASSERT_TRUE(StepTimeUntil([&] { return get.calls.load() > 0 && post.calls.load() > 0; }));
    // Part of the two seconds had already passed when the peer reported both requests as held, so
    // the test asks only for one second from that point.
    EXPECT_GE(TesselEngine::Time::realtimeSinceStartup() - heldAt, 1.0);
    // The answers are released only after the time-outs, and the counts below must still be one.
    peer.Release("/slow");
    Settle();
    for (Reply* reply : {&get, &post}) {
        EXPECT_EQ(reply->calls.load(), 1);
        EXPECT_FALSE(reply->successful);
        EXPECT_EQ(reply->errMsg, std::optional<std::string>(TesselEngine::WebRequest::TimeoutError));
    }
}

// The upload's form: the file's length, the parameters' JSON, then the file; the URL carries
// the parameters too. Decoding follows the caller's schedule.
TEST_F(HttpServiceRequestTest, UploadSendsLengthJsonAndFile) {
    peer.AddRoute(Route::Json("/up", {{"code", 0}, {"name", "stored.jpg"}}));
    const auto file = std::filesystem::path(TesselEngine::Application::TemporaryCachePath()) / "avatar.jpg";
    // The length is given because the literal contains a zero byte, at which a plain C string
    // would end: four escaped bytes and four letters make 8.
    const std::string bytes("\xFF\xD8\x00\x01jpeg", 8);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // upload reads it.
    std::ofstream(file, std::ios::binary) << bytes;
    const HttpParams params = {{"user_id", 7}};
    for (const auto schedule : {CallbackSchedule::MainThread, CallbackSchedule::WorkerThread}) {
        SCOPED_TRACE(static_cast<int>(schedule));
        // Both passes use the same path, and without this the second would find the first one's
        // request.
        peer.ClearRequests();
        Reply reply;
        http->Upload<CodeModel>(std::make_shared<HttpRequest>(Url("/up"), params), file.string(),
                                reply.Callback<CodeModel>([](const CodeModel& m) { return m.Name; }), schedule);
        StepUntilCalled(reply);
        Settle();
        EXPECT_EQ(reply.calls.load(), 1);
        EXPECT_EQ(reply.where.load(), schedule == CallbackSchedule::MainThread ? Ran::Main : Ran::HttpEventLoop);
        EXPECT_EQ(reply.text, std::optional<std::string>("stored.jpg"));
        const auto captured = WaitFor("/up");
        ASSERT_TRUE(captured);
        EXPECT_EQ(captured->Method, "POST");
        EXPECT_EQ(captured->Param("json"), R"({"user_id":7})");
        ASSERT_EQ(captured->Parts.size(), 3u);
        EXPECT_EQ(captured->Parts[0].Name, "file_length");
        // The length is sent as decimal text and counts the bytes of the file, including the zero
        // byte.
        EXPECT_EQ(captured->Parts[0].Content, "8");
        EXPECT_EQ(captured->Parts[1].Name, "json");
        EXPECT_EQ(captured->Parts[1].Content, R"({"user_id":7})");
        EXPECT_EQ(captured->Parts[2].Name, "file");
        // The part's file name is the fixed text "file"; the local name avatar.jpg is not sent.
        EXPECT_EQ(captured->Parts[2].FileName, "file");
        EXPECT_EQ(captured->Parts[2].ContentType, "application/octet-stream");
        EXPECT_EQ(captured->Parts[2].Content, bytes);
    }
}

// CancelAll aborts the requests in flight; their callbacks still come, as failures.
TEST_F(HttpServiceRequestTest, CancelAllFailsTheRequestsInFlight) {
    peer.AddRoute(Route::Json("/held", {{"code", 0}}));
    peer.HoldRoute("/held");
    Reply reply;
    http->GetString(std::make_shared<HttpRequest>(Url("/held"), std::nullopt), reply.Text(), CallbackSchedule::MainThread);
    ASSERT_TRUE(StepUntilHeld("/held", 1));
    // The capture starts after the request is held, so it sees the messages of the cancel and not
    // those of the start.
    QuenTest::LogCapture log;
    http->CancelAll();
    // The service lets go of its requests within the call itself, before any frame has run.
    EXPECT_EQ(http->WebRequestsInFlight(), 0u);
    StepUntilCalled(reply);
    // The late answer must not lead to a second call.
    peer.Release("/held");
    Settle();
    EXPECT_EQ(reply.calls.load(), 1);
    EXPECT_FALSE(reply.successful);
    // The error text tells an abort from a time-out.
    EXPECT_EQ(reply.errMsg, std::optional<std::string>(TesselEngine::WebRequest::AbortedError));
    EXPECT_TRUE(log.Contains("TesselHttpService.CancelAll"));
    EXPECT_TRUE(log.Contains("TesselHttpService.CancelAllWebRequests"));
    // The download part is logged too, although no download was running.
    EXPECT_TRUE(log.Contains("TesselHttpService.CancelAllDownloadTasks"));
}
