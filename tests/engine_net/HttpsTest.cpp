/*
 * Runs a local TLS server on its own thread and sends it a POST through the engine's HTTP client.
 * The client must report a certificate error, and the server's handler must never run. The test
 * steps engine frames until the completion callback has filled the outcome or ten seconds pass. It
 * then stops and joins the server before checking results.
 */
#include "support/EngineHarness.h"

#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A key and a certificate signed by itself for 127.0.0.1: a server no trusted authority vouches for.
struct SelfSignedIdentity {
    SelfSignedIdentity()
    {
        key = EVP_EC_gen("P-256");
        certificate = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        // Offsets are in seconds from now, so the certificate is in date for an hour and expiry
        // cannot be what causes the refusal.
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                                   -1, -1, 0);
        // Issuer equals subject, which makes it self-signed. Signing comes last because the
        // signature covers every field set above.
        X509_set_issuer_name(certificate, name);
        X509_sign(certificate, key, EVP_sha256());
    }
    ~SelfSignedIdentity()
    {
        // The certificate holds its own reference to the key, so both are freed here.
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
};

class Outcome : public engine::Ref {
public:
    void onCompleted(engine::HttpClient*, engine::HttpResponse* response)
    {
        done = true;
        succeeded = response->isSucceeded();
        code = response->getResponseCode();
        error = response->getErrorText();
    }
    bool done = false;
    // Starts as true so that the test's false can only come from the callback.
    bool succeeded = true;
    int code = 0;
    std::string error;
};

TEST(HttpsTest, AServerWithAnUntrustedCertificateIsRefused)
{
    testsupport::EngineHarness engine;
    SelfSignedIdentity identity;
    httplib::SSLServer server(identity.certificate, identity.key);
    ASSERT_TRUE(server.is_valid());
    // Written on the listener thread and read only after the join, so a plain int is enough.
    int answered = 0;
    server.Post(".*", [&](const httplib::Request&, httplib::Response& response) {
        ++answered;
        response.set_content("secret reply", "application/octet-stream");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread listener([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);

    auto* outcome = new Outcome();
    {
        engine::HttpClient client;
        auto* request = new engine::HttpRequest();
        request->setMethod(engine::HttpRequest::Method::Post);
        request->setUrl("https://127.0.0.1:" + std::to_string(port) + "/ZirqApp/service.action");
        request->setBody("token", 5);
        request->setCompletion(outcome, static_cast<engine::HttpCompletion>(&Outcome::onCompleted));
        client.send(request);
        // Drops the reference from new; the outcome's is kept to the end because its fields are
        // read after the client is gone.
        request->release();
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!outcome->done && std::chrono::steady_clock::now() < deadline) {
            engine.stepFrame();
            std::this_thread::sleep_for(1ms);
        }
    }
    server.stop();
    listener.join();

    EXPECT_TRUE(outcome->done);
    EXPECT_FALSE(outcome->succeeded);
    EXPECT_EQ(-1, outcome->code);
    EXPECT_NE(std::string::npos, outcome->error.find("certificate")) << outcome->error;
    EXPECT_EQ(0, answered);
    outcome->release();
}

} // namespace
