#pragma once
#include <memory>
#include <string>
#include <vector>

namespace platform::app {

// The tracker through which screen views are sent.
class IAnalyticsTracker {
public:
    virtual ~IAnalyticsTracker() = default;
    virtual void sendScreenView(const std::string& screenName) = 0;
};

// One analytics instance, made with the property identifier that names
// the account and property receiving the views.
class IAnalyticsInstance {
public:
    virtual ~IAnalyticsInstance() = default;
    virtual IAnalyticsTracker* defaultTracker() = 0;
};

// The mobile analytics extension. The installed desktop application has
// none (analyticsExtension() is null); a platform that has one installs it
// with setAnalyticsExtension at start.
class IAnalyticsExtension {
public:
    virtual ~IAnalyticsExtension() = default;
    // Null when no instance can be made here; must not throw.
    virtual std::shared_ptr<IAnalyticsInstance> createInstance(const std::string& propertyIdentifier) = 0;
    // Whether analytics works on this device.
    virtual bool isSupported() const = 0;
};

// The process's extension, or nullptr (the default: absent).
IAnalyticsExtension* analyticsExtension();
void setAnalyticsExtension(std::shared_ptr<IAnalyticsExtension> extension);

// An extension that keeps every screen view instead of sending it (tests,
// and a place to look while developing). Held by shared_ptr: the instances
// it makes share its life.
class RecordingAnalyticsExtension : public IAnalyticsExtension,
                                    public IAnalyticsInstance,
                                    public IAnalyticsTracker,
                                    public std::enable_shared_from_this<RecordingAnalyticsExtension> {
public:
    explicit RecordingAnalyticsExtension(bool supported = true) : supported_(supported) {}

    std::shared_ptr<IAnalyticsInstance> createInstance(const std::string& propertyIdentifier) override;
    bool isSupported() const override { return supported_; }
    IAnalyticsTracker* defaultTracker() override { return this; }
    void sendScreenView(const std::string& screenName) override { screenViews.push_back(screenName); }

    void setSupported(bool s) { supported_ = s; }

    std::vector<std::string> propertyIdentifiers;  // one per instance made
    std::vector<std::string> screenViews;          // in the order sent

private:
    bool supported_;
};

}  // namespace platform::app
