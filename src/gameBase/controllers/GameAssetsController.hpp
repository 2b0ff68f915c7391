#pragma once
#include <functional>
#include <memory>

#include "gameBase/controllers/ScreenController.hpp"
#include "platform/events/Event.hpp"

namespace gameBase::controllers {

// Loads the game base's own asset group.
class GameAssetsController {
public:
    using Callback = std::function<void(const IAssetLoaderObjectPtr& group)>;
    GameAssetsController();
    ~GameAssetsController();
    // callback(group) once loaded, or callback(nullptr) after a severity-4 report.
    void loadAssets(Callback callback, ServiceAggregation* serviceAggregation, int gameBaseView);
    const IAssetLoaderObjectPtr& assetGroup() const { return group_; }
    // Drops the group (not destroyed) and the callback.
    void cleanup();

private:
    void onLoaded(platform::events::Event& event);
    void onFailed(platform::events::Event& event);
    void stopListening();

    IAssetLoaderObjectPtr group_;
    Callback callback_;
    platform::events::Listener loaded_, failed_;
    bool listening_ = false;
};

}  // namespace gameBase::controllers
