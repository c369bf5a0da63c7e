// A game server whose certificate does not verify is refused before anything is sent.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "net/torvo_fixture.h"
#include "platform/system/scratch_folder.h"

namespace gb {
namespace {

// A certificate for 127.0.0.1 signed by itself, so that no trusted authority vouches for it.
void write_self_signed(const std::filesystem::path& cert_path, const std::filesystem::path& key_path) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from now for an hour, so the dates give no reason for a refusal.
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    // This is the certificate's own name, not a copy, so the entry added next lands in the
    // certificate directly.
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same, which makes the certificate self-issued.
    X509_set_issuer_name(cert, name);
    // Signing comes last because the signature covers all the fields set above.
    X509_sign(cert, key, EVP_sha256());
    FILE* out = std::fopen(cert_path.c_str(), "wb");
    PEM_write_X509(out, cert);
    std::fclose(out);
    out = std::fopen(key_path.c_str(), "wb");
    PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(out);
    // X509_set_pubkey took a reference of its own, so certificate and key are each freed here.
    X509_free(cert);
    EVP_PKEY_free(key);
}

using TorvoCertificate = TorvoFixture;

TEST_F(TorvoCertificate, AServerWhoseCertificateDoesNotVerifyIsRefused) {
    testing::ScratchFolder folder;
    write_self_signed(folder.path() / "cert.pem", folder.path() / "key.pem");
    httplib::SSLServer tls((folder.path() / "cert.pem").c_str(), (folder.path() / "key.pem").c_str());
    ASSERT_TRUE(tls.is_valid());
    // The handlers run on the server's threads, hence the atomic counter.
    std::atomic<int> answered = 0;
    tls.Get(".*", [&](const httplib::Request&, httplib::Response& out) {
        ++answered;
        out.set_content("{}", "application/json");
    });
    tls.Put(".*", [&](const httplib::Request&, httplib::Response& out) {
        ++answered;
        out.set_content("success", "text/plain");
    });
    // Binding before the thread starts makes the port known here, while listen_after_bind blocks
    // in the thread.
    const int port = tls.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { tls.listen_after_bind(); });
    while (!tls.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    // Requests to the game server's local name now go to the TLS server.
    Http::set_address(std::string(Torvo::kLocalHost), "https://127.0.0.1:" + std::to_string(port));
    std::vector<HttpReply> failures;
    int granted = 0;
    start(Torvo::GetMeInfor("1001", {}, [&](const HttpReply& reply) { failures.push_back(reply); }));
    start(Torvo::DeleteSendRequest("1001", "22", [&](const std::string&) { ++granted; }));
    settle();
    // stop() lets listen_after_bind return so that join can finish. Both precede the ASSERT below,
    // because leaving the test with a joinable thread would end the process.
    tls.stop();
    serving.join();

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].network_error);
    EXPECT_NE(failures[0].error.find("certificate"), std::string::npos) << failures[0].error;
    // The delete request was given no failure callback, so its refusal shows only in the count
    // staying at 0.
    EXPECT_EQ(granted, 0);
    // Neither handler ran: the connection ended in the handshake, before a request could be read.
    EXPECT_EQ(answered, 0);
}

}  // namespace
}  // namespace gb
