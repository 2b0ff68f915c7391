#pragma once
// Probe sub-applications: compiled-in classes of our own, one per dashed
// name, registered under the name the device looks for
// ("com.pomarly.subApplications.<lowerCamel>::<UpperCamel>"), each writing
// its life-cycle calls into one shared log.
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Graphics.hpp"
#include "platform/display/Shape.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "subApplicationBase/SubApplicationBase.hpp"

namespace viewtest {

struct ProbeLog {
    std::vector<std::string> calls;  // "<view id> <call>"
    static ProbeLog& instance() {
        static ProbeLog log;
        return log;
    }
    int count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }
};

// How a probe of a name behaves; set before the view loads.
struct ProbeSettings {
    int layoutHeight = 0;
    int visualWidth = 0, visualHeight = 0;
    bool unloadsLater = false;  // unload() calls back only when told
    uint32_t fill = 0;          // a panel of the visual size in this colour (0: nothing drawn)
    bool rounded = true;        // the panel's corners
};

inline std::map<std::string, ProbeSettings>& probeSettings() {
    static std::map<std::string, ProbeSettings> s;
    return s;
}

class Probe : public subApplicationBase::SubApplicationBase {
public:
    Probe(const std::string& qualifiedName, std::string dashedName)
        : SubApplicationBase(qualifiedName), dashed_(std::move(dashedName)) {
        auto& s = probeSettings()[dashed_];
        layoutHeight_ = s.layoutHeight;
        visualWidth_ = s.visualWidth;
        visualHeight_ = s.visualHeight;
        unloadsLater_ = s.unloadsLater;
        if (s.fill) paintPanel(s.fill, s.rounded ? 36 : 0);
        all().push_back(this);
    }
    ~Probe() override { std::erase(all(), this); }
    void coreInit() override {
        SubApplicationBase::coreInit();
        log("coreInit");
    }
    void init() override { log("init"); }
    void cleanup() override { log("cleanup"); }
    void cleanupGpuLayer() override { log("cleanupGpuLayer"); }
    void unload() override {
        log("unload");
        if (!unloadsLater_) SubApplicationBase::unload();
    }
    void finishUnload() { SubApplicationBase::unload(); }
    void signalReady() { readyCallback(); }
    void setLayoutHeight(int h) { layoutHeight_ = h; }
    const platform::base::Value& params() const { return paramObject; }
    const std::string& dashedName() const { return dashed_; }

    static std::vector<Probe*>& all() {
        static std::vector<Probe*> probes;
        return probes;
    }
    static Probe* find(int viewId) {
        for (auto* p : all())
            if (p->id() == viewId) return p;
        return nullptr;
    }

    // "probe-a" gives ("probeA", "ProbeA").
    static std::pair<std::string, std::string> camel(const std::string& dashed) {
        std::string lower;
        for (size_t i = 0; i < dashed.size(); ++i) {
            if (dashed[i] == '-' && i + 1 < dashed.size()) lower += char(std::toupper((unsigned char)dashed[++i]));
            else lower += dashed[i];
        }
        std::string upper = lower;
        upper[0] = char(std::toupper((unsigned char)upper[0]));
        return {lower, upper};
    }
    static std::string qualifiedNameOf(const std::string& dashed) {
        auto [lower, upper] = camel(dashed);
        return "com.pomarly.subApplications." + lower + "::" + upper;
    }
    static std::string lookupNameOf(const std::string& dashed) {
        auto [lower, upper] = camel(dashed);
        return "com.pomarly.subApplications." + lower + "." + upper;
    }
    static void registerClass(const std::string& dashed) {
        platform::reflect::ClassInfo c;
        c.qualifiedName = qualifiedNameOf(dashed);
        std::string q = c.qualifiedName;
        c.factory = [q, dashed] { return std::static_pointer_cast<platform::base::Object>(std::make_shared<Probe>(q, dashed)); };
        c.ancestors = {subApplicationBase::SubApplicationBase::QUALIFIED_NAME};
        platform::reflect::ClassRegistry::instance().registerClass(std::move(c));
    }

private:
    // A rounded panel with a lighter band at its top, the size it reports
    // (a child, as a sub-application's content is: a screen blocker goes
    // beneath it).
    void paintPanel(uint32_t rgb, double corner) {
        auto panel = std::make_shared<platform::display::Shape>();
        addChild(panel);
        auto& g = panel->graphics();
        g.beginFill(rgb);
        if (corner > 0) g.drawRoundRect(0, 0, visualWidth_, visualHeight_, corner);
        else g.drawRect(0, 0, visualWidth_, visualHeight_);
        g.endFill();
        g.beginFill(0xFFFFFF, 0.25);
        g.drawRoundRect(12, 10, visualWidth_ - 24, std::min(60, visualHeight_ / 3), 24);
        g.endFill();
    }
    void log(const std::string& call) { ProbeLog::instance().calls.push_back(std::to_string(id()) + " " + call); }
    std::string dashed_;
    bool unloadsLater_ = false;
};

}  // namespace viewtest
