// The engine's web requests against the web peer: what goes out on the wire, what comes back,
// and when an exchange counts as a failure.
#include "tests/web_peer/support/WebRequestFixture.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace WebRequestTest {
namespace {

using namespace TesselEngine;
using QuenTools::Web::CapturedRequest;
using QuenTools::Web::Route;

// Follows one GET both ways: the fixture steps the engine until the completion is raised, then the
// request's view of the reply is checked, and last what the peer recorded.
TEST_F(WebRequestFixture, GetSendsHeadersAndReadsJsonReply) {
    Route route = Route::Json("/user/info", {{"code", 0}, {"nickname", "Ann Lee"}});
    route.Headers = {{"X-Reply", "yes"}, {"Set-Cookie", "a=1"}};
    peer.AddRoute(route);

    // The caller has already percent-encoded the query. Target must arrive exactly as written
    // here, while Param gives the decoded text: %7B, %22, %3A and %7D turn back into the braces,
    // quotes and colon of {"user_id":7}.
    auto request = WebRequest::Get(Url("/user/info?json=%7B%22user_id%22%3A7%7D"));
    request->SetRequestHeader("X-Token", "abc 123");
    request->SetRequestHeader("Accept", "text/plain");
    request->SetRequestHeader("accept", "application/json");  // replaces, whatever the case
    const auto sent = SendAndWait(request);

    EXPECT_EQ(*sent.completions, 1);
    EXPECT_TRUE(sent.operation->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(nlohmann::json::parse(request->downloadHandler().text()), (nlohmann::json{{"code", 0}, {"nickname", "Ann Lee"}}));
    // Looked up in lower case although the route wrote X-Reply: reply header names match whatever
    // their case.
    EXPECT_EQ(request->GetResponseHeader("x-reply"), "yes");
    EXPECT_EQ(request->GetResponseHeader("Content-Type"), "application/json");
    EXPECT_EQ(request->GetResponseHeaders().at("X-Reply"), "yes");
    EXPECT_EQ(request->downloadProgress(), 1.0f);

    const auto seen = peer.WaitForRequest([](const CapturedRequest& r) { return r.Path == "/user/info"; }, PeerWait);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->Method, "GET");
    EXPECT_EQ(seen->Target, "/user/info?json=%7B%22user_id%22%3A7%7D");
    EXPECT_EQ(seen->Param("json"), "{\"user_id\":7}");
    EXPECT_EQ(seen->Header("X-Token"), "abc 123");
    EXPECT_EQ(seen->Header("Accept"), "application/json");
    EXPECT_EQ(seen->Header("Expect"), "");
}

TEST_F(WebRequestFixture, PostBodiesReachThePeerExactly) {
    // The length is given because the data starts with a zero byte, which would end a plain C
    // string at once. The line break and dashes resemble multipart delimiters and must still
    // arrive as plain content.
    const std::string binary("\x00\x01\xFFpng\r\n--x", 10);
    struct Case {
        const char* name;
        std::function<std::shared_ptr<WebRequest>(const std::string& url)> make;
        std::function<void(const CapturedRequest&)> check;
    };
    const Case cases[] = {
        {"no body", [](const std::string& url) { return WebRequest::Post(url); },
         [](const CapturedRequest& r) {
             EXPECT_EQ(r.Body, "");
             // A POST without a body still has to announce a length of zero.
             EXPECT_EQ(r.Header("Content-Length"), "0");
         }},
        {"raw JSON", [](const std::string& url) { return WebRequest::PostRaw(url, "{\"a\":[1,2]}", "application/json"); },
         [](const CapturedRequest& r) {
             EXPECT_EQ(r.Body, "{\"a\":[1,2]}");
             EXPECT_EQ(r.Header("Content-Type"), "application/json");
         }},
        {"raw bytes without a type", [&](const std::string& url) { return WebRequest::PostRaw(url, binary, ""); },
         [&](const CapturedRequest& r) {
             EXPECT_EQ(r.Body, binary);
             EXPECT_EQ(r.Header("Content-Type"), "");
         }},
        {"form fields in order",
         [](const std::string& url) {
             return WebRequest::PostForm(url, {{"user id", "7"}, {"q", "a&b=c"}, {"name", "Zoë ~x"}, {"empty", ""}});
         },
         [](const CapturedRequest& r) {
             // A space becomes +, & and = inside a value become %26 and %3D, ë becomes its two
             // UTF-8 bytes %C3%AB, and ~ stays. A field with an empty value keeps its name and
             // equals sign.
             EXPECT_EQ(r.Body, "user+id=7&q=a%26b%3Dc&name=Zo%C3%AB+~x&empty=");
             EXPECT_EQ(r.Header("Content-Type"), "application/x-www-form-urlencoded");
         }},
        {"multipart fields and a file",
         [&](const std::string& url) {
             return WebRequest::PostMultipart(url, {MultipartSection::Field("file_length", "10"),
                                                    MultipartSection::Field("json", "{\"user_id\":7}"),
                                                    MultipartSection::File("file", "file", binary)});
         },
         [&](const CapturedRequest& r) {
             // Only the start is compared, because the boundary text is the engine's choice. The
             // peer has already split the body into Parts.
             EXPECT_TRUE(r.Header("Content-Type").starts_with("multipart/form-data; boundary="));
             ASSERT_EQ(r.Parts.size(), 3u);
             EXPECT_EQ(r.Parts[0].Name, "file_length");
             EXPECT_EQ(r.Parts[0].FileName, "");
             EXPECT_EQ(r.Parts[0].Content, "10");
             EXPECT_EQ(r.Parts[1].Name, "json");
             EXPECT_EQ(r.Parts[1].Content, "{\"user_id\":7}");
             EXPECT_EQ(r.Parts[2].Name, "file");
             EXPECT_EQ(r.Parts[2].FileName, "file");
             EXPECT_EQ(r.Parts[2].ContentType, "application/octet-stream");
             EXPECT_EQ(r.Parts[2].Content, binary);
         }},
    };
    peer.AddRoute(Route::Json("/upload", {{"code", 0}}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases post to the same path, so without this the wait below could return the request
        // of an earlier case.
        peer.ClearRequests();
        auto request = c.make(Url("/upload"));
        SendAndWait(request);
        EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
        EXPECT_EQ(request->downloadHandler().text(), "{\"code\":0}");
        const auto seen = peer.WaitForRequest([](const CapturedRequest& r) { return r.Path == "/upload"; }, PeerWait);
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->Method, "POST");
        c.check(*seen);
    }
}

TEST_F(WebRequestFixture, FailuresCarryTheirStatusAndErrorText) {
    Route forbidden = Route::Json("/forbidden", {{"code", 9}});
    forbidden.Status = 403;
    peer.AddRoute(forbidden);
    Route moved = Route::Json("/moved", {});
    moved.Status = 302;
    // The request follows the redirect, so its code is the 404 of this target and not 302.
    moved.Headers = {{"Location", "/status/404"}};
    peer.AddRoute(moved);

    struct Case {
        const char* path;
        long status;
        const char* error;
    };
    const Case cases[] = {
        {"/status/404", 404, "HTTP/1.1 404 Not Found"},
        {"/status/500", 500, "HTTP/1.1 500 Internal Server Error"},
        {"/status/399", 399, ""},  // below 400 is a success
        {"/forbidden", 403, "HTTP/1.1 403 Forbidden"},
        {"/moved", 404, "HTTP/1.1 404 Not Found"},  // the final reply decides
        {"/no/such/route", 404, "HTTP/1.1 404 Not Found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = WebRequest::Get(Url(c.path));
        const auto sent = SendAndWait(request);
        EXPECT_EQ(*sent.completions, 1);
        EXPECT_EQ(request->responseCode(), c.status);
        EXPECT_EQ(request->error(), c.error);
        // The limit is 400: 399 still counts as Success with an empty error, while 403 is a
        // ProtocolError with its status line as the text.
        EXPECT_EQ(request->result(), c.status < 400 ? WebRequestResult::Success : WebRequestResult::ProtocolError);
    }
}

TEST_F(WebRequestFixture, NoListenerIsAConnectionError) {
    // Built before Stop, while the peer still has its address.
    const std::string url = Url("/user/info");
    peer.Stop();
    auto request = WebRequest::Get(url);
    const auto sent = SendAndWait(request);
    EXPECT_EQ(*sent.completions, 1);
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    // No reply arrived, so there is no status to report; the wording of the error is left open.
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_FALSE(request->error().empty());
}

TEST_F(WebRequestFixture, MisuseIsRejectedAtTheCall) {
    auto request = WebRequest::Get(Url("/status/200"));
    // A line break in a value would start a header line of its own on the wire, so it is refused
    // before anything is sent.
    EXPECT_THROW(request->SetRequestHeader("X-Bad", "a\r\nInjected: 1"), std::invalid_argument);
    EXPECT_THROW(request->SetRequestHeader("Bad Name", "a"), std::invalid_argument);
    EXPECT_THROW(request->SetRequestHeader("", "a"), std::invalid_argument);
    EXPECT_THROW(request->SetTimeout(-1), std::invalid_argument);
    EXPECT_THROW(request->SetDownloadHandler(nullptr), std::invalid_argument);
    request->Abort();  // not running: nothing happens
    EXPECT_FALSE(request->isDone());

    // The same request still succeeds, which shows that the refused calls and the early Abort left
    // it usable.
    SendAndWait(request);
    EXPECT_EQ(request->result(), WebRequestResult::Success);
    // Once finished, a request can be neither sent again nor changed. The arguments here are
    // valid, so the request's state alone is the reason for the refusal.
    EXPECT_THROW(request->SendWebRequest(), std::logic_error);
    EXPECT_THROW(request->SetRequestHeader("X-Late", "1"), std::logic_error);
    EXPECT_THROW(request->SetTimeout(5), std::logic_error);
}

TEST_F(WebRequestFixture, TextureDownloadKeepsBytesAndContentType) {
    // The length is given because of the zero bytes. This is only the beginning of an image, so
    // the test is about keeping bytes, not about decoding them.
    const std::string png("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR", 16);
    Route image;
    image.Path = "/avatar/7.png";
    image.Body = png;
    image.ContentType = "image/png";
    peer.AddRoute(image);

    auto request = WebRequest::Get(Url("/avatar/7.png"));
    request->SetDownloadHandler(std::make_unique<DownloadHandlerTexture>());
    SendAndWait(request);

    ASSERT_EQ(request->result(), WebRequestResult::Success) << request->error();
    // A cast to a reference throws std::bad_cast if the request did not keep the handler it was
    // given.
    const auto& texture = dynamic_cast<const DownloadHandlerTexture&>(request->downloadHandler());
    EXPECT_EQ(texture.data(), png);
    EXPECT_EQ(texture.contentType(), "image/png");
}

} // namespace
} // namespace WebRequestTest
