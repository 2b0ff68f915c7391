/*
 * Puts a shared prefix before each incident and passes it to the statistics service if there is
 * one.
 */
#include "services/assetLoaderService/Statistics.hpp"

#include "services/assetLoaderService/ServiceUtilityAccessor.hpp"

namespace services::assetLoaderService {

namespace {
// A local static is built on first use, so the prefix is ready even for calls made during static
// initialisation.
std::string& prefix() {
    static std::string p = "/AssetLoaderService/";
    return p;
}
}  // namespace

void Statistics::setStatsPrefix(const std::string& p) { prefix() = p; }
const std::string& Statistics::statsPrefix() { return prefix(); }

void Statistics::trackPomarlyPageClick(const std::string& description) {
    if (auto* statistics = ServiceUtilityAccessor::STATISTICS_SERVICE)
        statistics->trackPomarlyPageClick(prefix() + description);
}

void Statistics::resetForTests() { prefix() = "/AssetLoaderService/"; }

}  // namespace services::assetLoaderService
