#pragma once
#include "platform/events/Event.hpp"

namespace services::assetLoaderService::interfaces {

// A loader strategy of a file load, chosen by file type.
class ILoader {
public:
    virtual ~ILoader() = default;
    virtual void onFileLoaded(platform::events::Event& event) = 0;
    virtual void startFileLoading() = 0;
    virtual bool cacheLocally() const = 0;
    virtual void setCacheLocally(bool value) = 0;
    // Drops the file load: a request that answers later changes nothing.
    virtual void destroy() = 0;
};

}  // namespace services::assetLoaderService::interfaces
