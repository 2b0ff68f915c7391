#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/interfaces/ICore.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace core::coreBootstrap {

// Reports the end of one start-up stage.
class ContentStageEvent : public platform::events::ClonedEvent<ContentStageEvent, platform::events::Event> {
public:
    static constexpr const char* STAGE_INITIALIZED = "STAGE_INITIALIZED";
    ContentStageEvent(std::string type, int stageIndex = 0, std::string stageType = "")
        : ClonedEvent(std::move(type)), stageIndex_(stageIndex), stageType_(std::move(stageType)) {}
    std::string qualifiedClassName() const override { return "com.pomarly.core.coreBootstrap::ContentStageEvent"; }
    int stageIndex() const { return stageIndex_; }
    const std::string& stageType() const { return stageType_; }

private:
    int stageIndex_;
    std::string stageType_;
};

// Starts the members of one stage and counts their ready signals; the stage
// ends when the count reaches the number of members (a member that signals
// twice counts twice; a late signal counts toward the running stage).
// A stage still waiting after STAGE_WAIT_TRACE_MS on the runtime's clock is
// traced once with the names of the members that have not signalled.
class ContentStageInitializer : public platform::events::EventDispatcher {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.core.coreBootstrap::ContentStageInitializer";
    static constexpr double STAGE_WAIT_TRACE_MS = 30000;

    ContentStageInitializer() = default;
    ~ContentStageInitializer() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    void initContentForSet(interfaces::ICore* core, const std::vector<std::shared_ptr<interfaces::IBase>>& bases,
                           int stageIndex = 0, const std::string& stageType = "");
    void readyCallback(const std::string& apiName = "");

    int stageIndex() const { return stageIndex_; }
    const std::string& stageType() const { return stageType_; }
    int signalCount() const { return signalCount_; }
    int memberCount() const { return memberCount_; }
    // The content names of the running stage's members that have not given
    // their ready signal, in start order.
    std::vector<std::string> waitingFor() const;

private:
    void stageEnded();
    void traceWaiting();
    void stopWaitTimer();

    int stageIndex_ = 0;
    std::string stageType_;
    int signalCount_ = 0;
    int memberCount_ = 0;
    interfaces::ICore* core_ = nullptr;
    std::set<std::string> signalled_;
    std::vector<std::string> memberNames_;
    uint64_t waitTimer_ = 0;
};

}  // namespace core::coreBootstrap
