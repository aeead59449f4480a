/*
 * Tests the curl web client against a server on the same machine, whose replies are chosen by path
 * in Route. Requests are started on the client and answered by callbacks from Poll, so the fixture
 * polls until the one answer is there and then a little longer to catch a second. Further tests
 * cover limits, refused addresses, cancelling and requests started inside a callback. The last
 * test uses its own server and clients to check TLS certificates.
 */
#include "LoopbackServer.h"
#include "PollUntil.h"
#include "TempFolder.h"
#include "platform/CurlWebClient.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tartlet;
using namespace tartlet::testing;
using namespace std::chrono_literals;

namespace {

// Both strings contain zero bytes, so the length is given; without it the text would end at the
// first zero. Here that is 8 signature bytes, 4 for the length and 4 for the name.
const std::string kPngBody("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
const std::string kBinary("a\0b\xff\r\n", 6);

// The two /big paths send the same 100000 bytes and differ in the last flag, so the size limit is
// tested in both ways of sending.
LoopbackServer::Reply Route(const LoopbackServer::Request& request) {
    const std::string& target = request.target;
    if (target == "/text") return {200, "hello"};
    if (target == "/missing") return {404, "no such page"};
    if (target == "/bytes") return {200, kBinary, "application/octet-stream"};
    if (target == "/echo") return {200, request.contentType + "|" + request.body};
    if (target == "/slow") return {200, "late", "text/plain", true, 2000};
    if (target == "/big") return {200, std::string(100000, 'x')};
    if (target == "/big-unsized") return {200, std::string(100000, 'x'), "text/plain", false};
    if (target == "/picture.png") return {200, kPngBody, "image/png"};
    return {500, "unknown route"};
}

class WebClientTest : public ::testing::Test {
protected:
    CurlWebClient::Config Config() {
        CurlWebClient::Config config;
        config.timeoutSeconds = 5;
        // Ten times smaller than the /big replies and far larger than the others.
        config.maxBytes = 10000;
        return config;
    }

    // Starts a request, checks that it does not answer inside the call, then polls for its one answer.
    std::optional<WebResponse> Answer(const std::function<WebRequestId(WebCallback)>& start) {
        // The callback writes to these locals by reference, so the request must be finished before
        // this function returns; the pending count of 0 checks that.
        int calls = 0;
        std::optional<WebResponse> answer;
        start([&](const WebResponse& response) {
            ++calls;
            answer = response;
        });
        EXPECT_EQ(calls, 0) << "answered inside the starting call";
        EXPECT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return calls > 0; }));
        // Extra Polls give a wrongly repeated answer the chance to show up in the count.
        for (int frame = 0; frame < 20; ++frame) client.Poll();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(client.pendingCount(), 0u);
        return answer;
    }

    std::optional<WebResponse> Get(const std::string& target, WebRequestOptions options = {}) {
        return Answer([&](WebCallback done) { return client.Get(server.Url(target), std::move(done), options); });
    }

    // Declared before the client, so the client is destroyed first, while its server still exists.
    LoopbackServer server{Route};
    CurlWebClient client{Config()};
};

TEST_F(WebClientTest, GetGivesTextBytesOrAnErrorWithTheBodyKept) {
    auto text = Get("/text");
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->ok()) << text->error;
    EXPECT_EQ(text->status, 200);
    EXPECT_EQ(text->body, "hello");
    EXPECT_EQ(text->contentType, "text/plain");

    auto bytes = Get("/bytes");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->body, kBinary);

    auto missing = Get("/missing");
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->ok());
    EXPECT_EQ(missing->status, 404);
    EXPECT_NE(missing->error.find("404"), std::string::npos) << missing->error;
    // An HTTP error status makes the answer fail but keeps the body, unlike the limit errors
    // further down.
    EXPECT_EQ(missing->body, "no such page");
}

TEST_F(WebClientTest, PostSendsTheFieldsUrlEncodedAsAForm) {
    // The values hold characters that need encoding: a space must become %20, not +, and é its two
    // UTF-8 bytes, %C3%A9.
    FormFields fields{{"ver", "11.01"}, {"mail", "ann marie@example.com"}, {"data", "a&b=c+d/é"}};
    auto echo = Answer([&](WebCallback done) { return client.PostForm(server.Url("/echo"), fields, std::move(done)); });
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->body,
              "application/x-www-form-urlencoded|ver=11.01&mail=ann%20marie%40example.com&data=a%26b%3Dc%2Bd%2F%C3%A9");
}

TEST_F(WebClientTest, TimeOutsAndSizeLimitsEndInErrors) {
    // Empty options leave the client's limit of 10000 in force, while {0, 1000} lowers it for that
    // request alone.
    struct Case {
        const char* target;
        WebRequestOptions options;
        const char* errorPart;
    };
    const Case cases[] = {
        {"/slow", {0.3, 0}, "timed out"},
        {"/big", {}, "larger than 10000"},
        {"/big-unsized", {}, "larger than 10000"},
        {"/big", {0, 1000}, "larger than 1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        auto started = std::chrono::steady_clock::now();
        auto answer = Get(c.target, c.options);
        ASSERT_TRUE(answer);
        EXPECT_NE(answer->error.find(c.errorPart), std::string::npos) << answer->error;
        // What had arrived before the limit was hit is dropped, so callers do not mistake a part
        // for the whole.
        EXPECT_TRUE(answer->body.empty());
        // Well under the client's own 5 seconds, so /slow passes if the request's limit of 0.3
        // seconds is the one that ended it.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 1500ms);
    }
}

TEST_F(WebClientTest, OnlyHttpAndHttpsAreSpoken) {
    // A refused address, even text that is no address, is answered through Poll like other errors;
    // Answer checks that it does not happen inside Get.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "not a url"}) {
        SCOPED_TRACE(url);
        auto answer = Answer([&](WebCallback done) { return client.Get(url, std::move(done)); });
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->ok());
        EXPECT_TRUE(answer->body.empty());
    }
}

TEST_F(WebClientTest, AnImageMustBePictureData) {
    auto picture = Answer([&](WebCallback done) { return client.GetImage(server.Url("/picture.png"), done); });
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->ok()) << picture->error;
    EXPECT_EQ(picture->body, kPngBody);

    // The reply itself is a good one with status 200, so the error comes from the check of its
    // content.
    auto text = Answer([&](WebCallback done) { return client.GetImage(server.Url("/text"), done); });
    ASSERT_TRUE(text);
    EXPECT_NE(text->error.find("not an image"), std::string::npos) << text->error;
}

TEST_F(WebClientTest, ARefusedConnectionIsAnError) {
    std::string closedUrl;
    {
        // The server lives just for this block. Its address is kept, and nothing listens there
        // afterwards.
        LoopbackServer gone{Route};
        closedUrl = gone.Url("/text");
    }
    auto answer = Answer([&](WebCallback done) { return client.Get(closedUrl, std::move(done)); });
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok());
    // No HTTP reply was received, so there is no status to report.
    EXPECT_EQ(answer->status, 0);
}

TEST_F(WebClientTest, ACancelledRequestNeverAnswers) {
    int answers = 0;
    // Its own limit of 0.2 seconds would run out during the 500 ms of polling below, so a cancel
    // that did not hold would be seen as an extra answer.
    WebRequestId slow = client.Get(server.Url("/slow"), [&](const WebResponse&) { ++answers; }, {0.2, 0});
    client.Poll();
    EXPECT_TRUE(client.Cancel(slow));
    // The first Cancel removed the request, so the id is no longer known.
    EXPECT_FALSE(client.Cancel(slow));

    // Two answers ready in one Poll: the first one's callback cancels the second.
    WebRequestId second = 0;
    // file: addresses fail without any traffic, so both answers are ready together. The callback
    // takes `second` by reference because its id is assigned after this call.
    client.Get("file:///first", [&](const WebResponse&) {
        ++answers;
        client.Cancel(second);
    });
    // Adding 100 makes a wrong answer stand out: 101 instead of 1.
    second = client.Get("file:///second", [&](const WebResponse&) { answers += 100; });
    for (auto end = std::chrono::steady_clock::now() + 500ms; std::chrono::steady_clock::now() < end;) client.Poll();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(WebClientTest, ARequestStartedInACallbackAnswersOnALaterPoll) {
    int inner = 0;
    bool innerStartedInThisPoll = false;
    client.Get(server.Url("/text"), [&](const WebResponse&) {
        // This request fails without traffic, so its answer could be ready at once; it must still
        // wait for the next Poll, or a callback that restarts its request could keep one Poll
        // running forever.
        client.Get("file:///x", [&](const WebResponse&) { ++inner; });
        innerStartedInThisPoll = true;
    });
    ASSERT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return innerStartedInThisPoll; }));
    EXPECT_EQ(inner, 0);
    client.Poll();
    EXPECT_EQ(inner, 1);
}

TEST(WebClientTls, TheServerIsVerifiedAgainstTheNamedAuthority) {
    TempFolder folder;
    TlsIdentity identity(folder / "server.pem");
    TlsIdentity stranger(folder / "stranger.pem");
    // The server shows the certificate in `identity`; `stranger` is a second one that it does not
    // use.
    LoopbackServer server{Route, &identity};

    // The authority file is part of the client's configuration, so each try builds a new client.
    auto fetch = [&](std::string caFile) {
        CurlWebClient client({caFile, 5, 5, 10000, "Tartlet"});
        std::optional<WebResponse> answer;
        client.Get(server.Url("/text"), [&](const WebResponse& response) { answer = response; });
        EXPECT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return answer.has_value(); }));
        return answer.value_or(WebResponse{});
    };

    WebResponse trusted = fetch(identity.certificateFile());
    EXPECT_TRUE(trusted.ok()) << trusted.error;
    EXPECT_EQ(trusted.body, "hello");

    // Tries no named authority and then the wrong one; in both cases the request must fail without
    // handing over any of the body.
    for (const std::string& untrusted : {std::string(), stranger.certificateFile().string()}) {
        SCOPED_TRACE(untrusted);
        WebResponse refused = fetch(untrusted);
        EXPECT_FALSE(refused.ok());
        EXPECT_TRUE(refused.body.empty());
    }
}

}  // namespace
