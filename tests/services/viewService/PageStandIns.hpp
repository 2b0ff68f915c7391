/*
 * Lets the web client's branches run without a page by writing each request down as a line of
 * text. RecordingPage replaces the bridge to the page's functions, and RecordingPapi overrides the
 * controller's page requests. The view service creates its own controller, so a test hands it
 * factory() and afterwards reaches the instance through last().
 */
#pragma once
// Stand-ins for a hosting web page, for the web client's branches: a page
// bridge that records every page function called (and answers the window
// mode it is told), and a page-bridge controller that records what the
// view service asks of the page.
#include <memory>
#include <string>
#include <vector>

#include "platform/app/PageBridge.hpp"
#include "platform/json/Json.hpp"
#include "services/viewService/ViewService.hpp"
#include "services/viewService/controllers/PapiController.hpp"

namespace viewtest {

class RecordingPage : public platform::app::IPageBridge {
public:
    platform::base::Value call(const std::string& function, const std::vector<platform::base::Value>& args) override {
        std::string line = function;
        // Arguments follow the function name, separated by spaces, so a call without arguments is
        // recorded as the bare name.
        for (auto& a : args) line += " " + a.toString();
        calls.push_back(line);
        if (function == "getCurrentWMode") return platform::base::Value(directMode);
        return nullptr;
    }
    bool directMode = false;
    std::vector<std::string> calls;
};

class RecordingPapi : public services::viewService::controllers::PapiController {
public:
    using PapiController::PapiController;
    void reloadFrameworkDiv(const platform::base::Value& p) override { calls.push_back("reload " + text(p)); }
    // Only the id is recorded for view loads; the second argument is dropped.
    void loadLegacyView(int id, const platform::base::Value&) override { calls.push_back("legacy " + std::to_string(id)); }
    void setDockDivStatus(const platform::base::Value& r) override { calls.push_back("dock " + text(r)); }
    void performLoadView(int id, const platform::base::Value&) override { calls.push_back("perform " + std::to_string(id)); }
    void loadViewFrame(int id) override { calls.push_back("frame " + std::to_string(id)); }
    void launchSFunction(const platform::base::Value& r) override { calls.push_back("sfunc " + text(r)); }
    bool isSubView(int id) override { return id == subView; }
    bool setRemoteStartGameIDIfArcadeGame(int id) override { return id == arcadeGame; }
    platform::base::Value getActiveView() override {
        return activeView ? platform::base::Value::object({{"result", platform::base::Value(activeView)}})
                          : platform::base::Value(nullptr);
    }
    // JSON text lets a test compare nested parameters as one string.
    static std::string text(const platform::base::Value& v) { return platform::json::stringify(v); }

    std::vector<std::string> calls;
    // With -1 no view of a non-negative id counts as a sub view or arcade game. An activeView of 0
    // makes getActiveView() give null, while 7 gives an object whose result is 7.
    int subView = -1, arcadeGame = -1, activeView = 0;

    // Does not own the controller and is not cleared when it is destroyed, so use it only while
    // the owner of the controller lives. Each run of the factory replaces it.
    static RecordingPapi*& last() {
        static RecordingPapi* p = nullptr;
        return p;
    }
    static services::viewService::ViewService::PapiFactory factory() {
        return [](services::viewService::ViewService* s, core::interfaces::ICore* c) {
            auto papi = std::make_unique<RecordingPapi>(s, c);
            // Taken before the move below, which leaves papi null.
            last() = papi.get();
            return std::unique_ptr<services::viewService::controllers::PapiController>(std::move(papi));
        };
    }
};

}  // namespace viewtest
