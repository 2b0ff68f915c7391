/*
 * Finds the accessor registered for a content object's package, lists the content its typed slots
 * ask for, and later points those slots at the instances the core holds. getDependencies has to
 * run first, because it fills the parallel lists that setStaticReferencesInHelperClass walks;
 * without an accessor the second call does nothing.
 */
#include "base/OnDemandServicesUtility.hpp"

#include <cassert>
#include <map>

#include "platform/base/Trace.hpp"

namespace base {

namespace {
std::map<std::string, std::string>& fillers() {
    static std::map<std::string, std::string> m;
    return m;
}
}  // namespace

std::optional<std::vector<std::string>> OnDemandServicesUtility::getDependencies(
    const core::interfaces::IBase* base, const std::string&) {
    // Cleared up front, so a failed lookup leaves no slots of an earlier package behind.
    slots_.clear();
    slotNames_.clear();
    slotTypes_.clear();
    contentNames_.clear();
    accessor_ = nullptr;
    if (!base) return std::nullopt;
    std::string package = platform::base::packageOf(base->toString());
    // A package "a.b" is looked up as "a.b.ServiceUtilityAccessor".
    accessor_ = platform::reflect::ClassRegistry::instance().findAccessor(package + "." + CLASS_NAME);
    if (!accessor_) return std::nullopt;
    for (const auto& s : accessor_->slots) {
        // Such slots name no interface to look up. Skipping them before any push keeps one index
        // valid across the four lists; if all are skipped, the result is an empty list, not
        // nullopt.
        if (s.typeName == "*" || s.typeName.empty()) continue;
        slots_.push_back(&s);
        slotNames_.push_back(s.name);
        slotTypes_.push_back(s.typeName);
        contentNames_.push_back(core::interfaces::contentNameOfInterface(s.typeName));
    }
    return contentNames_;
}

void OnDemandServicesUtility::setStaticReferencesInHelperClass(core::interfaces::ICore* core,
                                                               const std::string& apiName) {
    if (!accessor_) return;
    // The first name to fill an accessor is remembered for the whole process, beyond cleanup. A
    // repeat call with the same name passes.
    auto [it, inserted] = fillers().emplace(accessor_->qualifiedName, apiName);
    if (!inserted && it->second != apiName) {
        // A second content object in one package resets the slots the first
        // one set by hand.
        platform::base::trace("[OnDemandServicesUtility] (setStaticReferencesInHelperClass) " + apiName +
                              " shares its accessor with " + it->second);
        assert(!"one content object per package");
    }
    size_t n = std::min(slotNames_.size(), contentNames_.size());
    for (size_t i = 0; i < n; ++i) {
        // Content the core does not hold gives null, and that null is passed to the slot as well.
        std::shared_ptr<core::interfaces::IBase> found =
            core ? core->getInstanceByContentName(contentNames_[i]) : nullptr;
        if (slots_[i]->assign) slots_[i]->assign(found.get());
    }
}

void OnDemandServicesUtility::cleanup() {
    accessor_ = nullptr;
    slots_.clear();
    slotNames_.clear();
    slotTypes_.clear();
    contentNames_.clear();
}

}  // namespace base
