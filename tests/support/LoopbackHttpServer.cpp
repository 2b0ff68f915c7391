/*
 * Runs an httplib server on a thread of its own and logs each routed request before its handler
 * answers. Every start makes a new server object and installs the stored routes in it, so a route
 * added while it runs counts only from the next start. One mutex guards the request log and the
 * hold state, which handler threads share with the test. Stopping first frees the held handlers,
 * then joins the thread and drops the server, while the port, routes and log stay.
 */
#include "support/LoopbackHttpServer.hpp"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace testsupport {

// An absent header and an empty one both give an empty string. The lookup ignores case, as
// httplib's header map does.
std::string LoopbackHttpServer::Recorded::header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

LoopbackHttpServer::~LoopbackHttpServer() { stop(); }

LoopbackHttpServer& LoopbackHttpServer::get(std::string pattern, Handler h) {
    routes_.push_back({false, std::move(pattern), std::move(h)});
    return *this;
}

LoopbackHttpServer& LoopbackHttpServer::post(std::string pattern, Handler h) {
    routes_.push_back({true, std::move(pattern), std::move(h)});
    return *this;
}

void LoopbackHttpServer::install(httplib::Server& s) {
    for (const Route& r : routes_) {
        // The wrapper owns a copy of the handler, so later growth of routes_ cannot leave it with
        // a dangling reference.
        Handler h = r.handler;
        auto wrapped = [this, h](const httplib::Request& req, httplib::Response& res) {
            {
                // The lock ends before the handler runs, because a handler may call
                // waitForRelease(), which takes the same non-recursive mutex. Logging first also
                // lets a test see a request that is still held.
                std::lock_guard<std::mutex> lock(mutex_);
                requests_.push_back({req.method, req.path, req.body, req.headers});
            }
            h(req, res);
        };
        if (r.post) s.Post(r.pattern, wrapped);
        else s.Get(r.pattern, wrapped);
    }
}

int LoopbackHttpServer::start(int port) {
    // A running server keeps its port, and the argument is ignored.
    if (running()) return port_;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // stop() leaves the flag set, so without this the handlers of a restarted server would not
        // wait.
        released_ = false;
    }
    if (certFile_.empty()) server_ = std::make_unique<httplib::Server>();
    else server_ = std::make_unique<httplib::SSLServer>(certFile_.c_str(), keyFile_.c_str());
    server_->set_keep_alive_timeout(1);
    server_->set_tcp_nodelay(tcpNoDelay_);
    install(*server_);
    // The default of -1 stands for port_, which is 0 before the first start: the first start()
    // picks a free port, and a start() after stop() returns to it.
    if (port < 0) port = port_;
    if (port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else {
        // Right after a stop the port can be briefly unavailable.
        bool bound = false;
        // Up to 1000 tries with 10 ms between them allow about ten seconds for the port.
        for (int attempt = 0; attempt < 1000 && !bound; ++attempt) {
            bound = server_->bind_to_port("127.0.0.1", port);
            if (!bound) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!bound) throw std::runtime_error("loopback server: port busy");
        port_ = port;
    }
    if (port_ <= 0) throw std::runtime_error("loopback server: cannot bind");
    // The thread uses a raw pointer, which holds because stop() joins the thread before it resets
    // server_.
    httplib::Server* s = server_.get();
    thread_ = std::thread([s] { s->listen_after_bind(); });
    // stop() only takes effect once the server runs: wait for that.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!s->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    if (!s->is_running()) throw std::runtime_error("loopback server: did not start listening");
    return port_;
}

void LoopbackHttpServer::stop() {
    if (!server_) return;
    // A handler still in waitForRelease() would hold up the join below, so it is let go first.
    release();
    server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return (certFile_.empty() ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(port_) + path;
}

std::vector<LoopbackHttpServer::Recorded> LoopbackHttpServer::requests() const {
    // The caller gets a copy made under the lock and can walk it while handlers add more.
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

size_t LoopbackHttpServer::requestCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_.size();
}

void LoopbackHttpServer::waitForRelease(int maxMs) {
    std::unique_lock<std::mutex> lock(mutex_);
    ++held_;
    // The wait gives up the mutex, so release() and held() can get in. If the flag is already set,
    // it returns at once.
    cv_.wait_for(lock, std::chrono::milliseconds(maxMs), [this] { return released_; });
    --held_;
}

size_t LoopbackHttpServer::held() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return held_;
}

void LoopbackHttpServer::release() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The flag stays set, so later waits pass too until hold() or the next start.
        released_ = true;
    }
    cv_.notify_all();
}

void LoopbackHttpServer::hold() {
    std::lock_guard<std::mutex> lock(mutex_);
    released_ = false;
}

bool writeSelfSignedCertificate(const std::string& folder) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    bool ok = key && cert;
    if (ok) {
        // X.509 versions count from zero, so 2 means version 3, which extensions need.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from an hour before now to an hour after, so a certificate should be written fresh
        // for each run.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                                   -1, -1, 0);
        // Issuer and subject are the same name, which makes the certificate self-signed.
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        // Clients that check an IP address look for it in the subject alternative name rather than
        // in the common name.
        if (X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1")) {
            X509_add_ext(cert, san, -1);
            X509_EXTENSION_free(san);
        }
        // The signature covers all the fields above, so any change to them must come before it.
        ok = X509_sign(cert, key, EVP_sha256()) > 0;
    }
    if (ok) {
        FILE* c = std::fopen((folder + "/cert.pem").c_str(), "w");
        FILE* k = std::fopen((folder + "/key.pem").c_str(), "w");
        ok = c && k && PEM_write_X509(c, cert) && PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
        if (c) std::fclose(c);
        if (k) std::fclose(k);
    }
    X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
}

}  // namespace testsupport
