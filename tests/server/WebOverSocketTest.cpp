// The web endpoints share the game port: plain HTTPS requests, checked against the certificate.
#include "ServerFixture.h"
#include "server/Certificate.h"

#include <curl/curl.h>

#include <fstream>

using namespace tartlet::testing;

namespace {

// Sends real HTTPS requests through libcurl to a test server and checks what comes back. Fetch
// makes one blocking request per call and returns an Answer: code tells whether the transfer
// itself worked, status and body what the server replied. The test reads a few pages, posts one
// upload, then asks again with a foreign certificate as its only trust anchor.
struct Answer {
    long status = 0;
    std::string body;
    CURLcode code = CURLE_OK;
};

// libcurl may hand over a body in several pieces, so each is appended. Returning anything but the
// byte count would make it abort the transfer.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

Answer Fetch(const TestServer& server, const std::string& path, const std::string& post = {},
             const std::string& caFile = {}) {
    Answer answer;
    CURL* curl = curl_easy_init();
    const std::string url = "https://localhost:" + std::to_string(server.Port()) + path;
    const std::string ca = caFile.empty() ? (server.Dir() / "cert.pem").string() : caFile;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CAINFO, ca.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 5L);
    // Setting the fields turns the request into a POST. libcurl keeps only the pointer, so post
    // must live until the perform call returns.
    if (!post.empty()) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, post.c_str());
    answer.code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
    curl_easy_cleanup(curl);
    return answer;
}

}  // namespace

TEST(ServerWeb, RequestsOnTheGamePortOverTls) {
    TestServer server({{"country", "DE"}, {"content_version", "7"}});
    auto country = Fetch(server, "/");
    EXPECT_EQ(country.code, CURLE_OK);
    EXPECT_EQ(country.body, "DE");
    EXPECT_EQ(Fetch(server, "/tolv/abs1/version.php").body, "7");
    // An HTTP error is still a completed transfer, so the 404 shows in status and not in code.
    EXPECT_EQ(Fetch(server, "/vantor/11.01level.txt?u=42").status, 404);
    auto upload = Fetch(server, "/vantor/mail.php", "ver=11.01&mail=me&data=QUJD");
    EXPECT_EQ(upload.status, 200);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(server.Dir() / "inbox"), {}), 1);

    // A caller that does not trust the certificate gets no answer.
    auto other = TestServer::MakeDir();
    auto stranger = tartlet::server::MakeSelfSignedCertificate(other);
    EXPECT_NE(Fetch(server, "/", {}, stranger.cert.string()).code, CURLE_OK);
    std::filesystem::remove_all(other);
}
