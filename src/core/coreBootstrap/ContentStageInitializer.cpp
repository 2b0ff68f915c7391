/*
 * Runs start-up one stage at a time. initContentForSet resets the counters and names, arms a wait
 * timer, then starts the members in order; readyCallback counts their signals until the stage ends
 * and an event goes out. All stages share the same fields, so starting a stage overwrites what the
 * previous one left.
 */
#include "core/coreBootstrap/ContentStageInitializer.hpp"

#include "core/utils/CoreReport.hpp"
#include "platform/loop/EventLoop.hpp"

namespace core::coreBootstrap {

ContentStageInitializer::~ContentStageInitializer() { stopWaitTimer(); }

void ContentStageInitializer::initContentForSet(interfaces::ICore* core,
                                                const std::vector<std::shared_ptr<interfaces::IBase>>& bases,
                                                int stageIndex, const std::string& stageType) {
    stageIndex_ = stageIndex;
    stageType_ = stageType;
    core_ = core;
    signalCount_ = 0;
    memberCount_ = static_cast<int>(bases.size());
    signalled_.clear();
    memberNames_.clear();
    for (const auto& member : bases) memberNames_.push_back(member ? member->apiName() : std::string());
    if (bases.empty()) {
        stageEnded();
        return;
    }
    // Set before the members start: a stage that ends inside a member's init
    // starts the next one, which brings its own timer.
    stopWaitTimer();
    // The timer runs once. It clears its own id when it fires, so stopWaitTimer does not later
    // clear a spent timer.
    waitTimer_ = platform::loop::EventLoop::instance().setTimeout(STAGE_WAIT_TRACE_MS, [this] {
        waitTimer_ = 0;
        traceWaiting();
    });
    // A stage may end (and the next begin) inside a member's init; this call
    // walks only its own members.
    auto members = bases;
    auto callback = interfaces::ReadyCallback::bind(this, &ContentStageInitializer::readyCallback);
    for (auto& member : members) {
        if (!member) continue;
        // The callback goes in first because a member may signal from inside coreInit or init.
        member->setReadyCallBack(callback);
        member->coreInit();
        member->init();
    }
}

void ContentStageInitializer::readyCallback(const std::string& apiName) {
    if (!signalled_.insert(apiName).second) {
        utils::CoreReport::TRACE_INFO(this, "ready signal received again from " + apiName + " in stage " +
                                                stageType_ + " " + std::to_string(stageIndex_));
    }
    ++signalCount_;
    // Equality, not "at least": with 3 members the third signal ends the stage, and a fourth does
    // not end it again.
    if (signalCount_ == memberCount_) stageEnded();
}

std::vector<std::string> ContentStageInitializer::waitingFor() const {
    std::vector<std::string> waiting;
    // Names are matched, not members: if two members share a name, one signal takes both off this
    // list while the count stands at 1 of 2.
    for (const auto& name : memberNames_)
        if (!signalled_.count(name)) waiting.push_back(name);
    return waiting;
}

void ContentStageInitializer::traceWaiting() {
    std::string names;
    for (const auto& name : waitingFor()) names += (names.empty() ? "" : ", ") + name;
    utils::CoreReport::TRACE_INFO(this, "stage " + stageType_ + " " + std::to_string(stageIndex_) +
                                            " is still waiting after " +
                                            std::to_string(static_cast<int>(STAGE_WAIT_TRACE_MS / 1000)) +
                                            " s for the ready signal of: " + (names.empty() ? "(none)" : names) +
                                            " (" + std::to_string(signalCount_) + " of " +
                                            std::to_string(memberCount_) + " signals)");
}

void ContentStageInitializer::stopWaitTimer() {
    if (waitTimer_) platform::loop::EventLoop::instance().clearTimer(waitTimer_);
    waitTimer_ = 0;
}

void ContentStageInitializer::stageEnded() {
    // The timer stops before the event goes out, since a listener may start the next stage and its
    // timer must survive.
    stopWaitTimer();
    dispatchEvent(std::make_shared<ContentStageEvent>(ContentStageEvent::STAGE_INITIALIZED, stageIndex_, stageType_));
}

}  // namespace core::coreBootstrap
