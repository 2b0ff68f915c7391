#pragma once
// The ad server's side of the world, for tests: routes under "/ads/" that a
// loopback server answers. "/ads/config" answers the ad configuration
// (JSON), "/ads/dyk.php" and "/ads/dyk.txt" the did-you-know answer,
// "/ads/img/<name>" a picture set by name and "/ads/seen" the impression
// call. Every request is recorded with its query, in arrival order.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

class LoopbackHttpServer;

class AdRoutes {
public:
    struct Hit {
        std::string path;   // "/ads/config"
        std::string query;  // the raw text after "?", as it came
    };

    // Adds the routes to a server; before it starts.
    void install(LoopbackHttpServer& server);

    // What the routes answer from now on (a status other than 200 goes with
    // an empty body).
    void setConfig(std::string json, int status = 200);
    void setAnswer(std::string text, int status = 200);
    void setPicture(const std::string& name, std::vector<uint8_t> bytes);
    void setImpressionStatus(int status);

    std::vector<Hit> hits() const;
    // Hits of one path.
    std::vector<Hit> hitsOf(const std::string& path) const;
    size_t countOf(const std::string& path) const { return hitsOf(path).size(); }

private:
    mutable std::mutex mutex_;
    std::string config_ = R"({"fcConfig": {"enabled": true}})";
    int configStatus_ = 200;
    std::string answer_;
    int answerStatus_ = 200;
    std::map<std::string, std::vector<uint8_t>> pictures_;
    int impressionStatus_ = 200;
    std::vector<Hit> hits_;
};

}  // namespace testsupport
