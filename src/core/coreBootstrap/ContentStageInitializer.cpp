#include "core/coreBootstrap/ContentStageInitializer.hpp"

#include "core/utils/CoreReport.hpp"

namespace core::coreBootstrap {

void ContentStageInitializer::initContentForSet(interfaces::ICore* core,
                                                const std::vector<std::shared_ptr<interfaces::IBase>>& bases,
                                                int stageIndex, const std::string& stageType) {
    stageIndex_ = stageIndex;
    stageType_ = stageType;
    core_ = core;
    signalCount_ = 0;
    memberCount_ = static_cast<int>(bases.size());
    signalled_.clear();
    if (bases.empty()) {
        stageEnded();
        return;
    }
    // A stage may end (and the next begin) inside a member's init; this call
    // walks only its own members.
    auto members = bases;
    auto callback = interfaces::ReadyCallback::bind(this, &ContentStageInitializer::readyCallback);
    for (auto& member : members) {
        if (!member) continue;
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
    if (signalCount_ == memberCount_) stageEnded();
}

void ContentStageInitializer::stageEnded() {
    dispatchEvent(std::make_shared<ContentStageEvent>(ContentStageEvent::STAGE_INITIALIZED, stageIndex_, stageType_));
}

}  // namespace core::coreBootstrap
