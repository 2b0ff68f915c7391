/*
 * Hands out save dialogs and camera rolls from replaceable factories, with fallbacks for a program
 * that installed none. One mutex guards both settings; each create() copies the factory out, calls
 * it, and uses the fallback when the factory is empty or gives null. The fallbacks answer through
 * a job posted to the event loop, so a caller on the loop thread can add listeners after its
 * request.
 */
#include "platform/fs/SaveDialog.hpp"

#include <mutex>

#include "platform/fs/CameraRoll.hpp"
#include "platform/loop/EventLoop.hpp"

namespace platform::fs {
namespace {

std::mutex& factoryMutex() {
    static std::mutex m;
    return m;
}
SaveDialog::Factory& dialogFactory() {
    static SaveDialog::Factory f;
    return f;
}
CameraRoll::Backend& cameraBackend() {
    static CameraRoll::Backend b;
    return b;
}

// Refuses every request, answering later as a real camera roll would.
class UnsupportedCameraRoll : public CameraRoll {
public:
    std::string permissionStatus() const override { return "denied"; }
    void requestPermission() override {
        // The job holds a weak reference: a roll released before the loop reaches it is not kept
        // alive and sends nothing.
        auto self = weakAs<UnsupportedCameraRoll>();
        loop::EventLoop::instance().post([self] {
            if (auto s = self.lock()) s->dispatchEvent(std::make_shared<PermissionEvent>("denied"));
        });
    }
    void addBitmapData(const image::Picture&) override {
        auto self = weakAs<UnsupportedCameraRoll>();
        loop::EventLoop::instance().post([self] {
            if (auto s = self.lock())
                s->dispatchEvent(std::make_shared<events::ErrorEvent>(ERROR, "no camera roll on this platform"));
        });
    }
};

}  // namespace

std::shared_ptr<SaveDialog> SaveDialog::create() {
    Factory f;
    {
        // Only the copy is made under the lock. The mutex is not recursive, so a factory that
        // called setFactory() while it was held would deadlock.
        std::lock_guard<std::mutex> lock(factoryMutex());
        f = dialogFactory();
    }
    if (f) {
        if (auto d = f()) return d;
    }
    return std::make_shared<HeadlessSaveDialog>();
}

void SaveDialog::setFactory(Factory factory) {
    std::lock_guard<std::mutex> lock(factoryMutex());
    dialogFactory() = std::move(factory);
}

void HeadlessSaveDialog::save(std::vector<uint8_t>, std::string) {
    auto self = weakAs<HeadlessSaveDialog>();
    loop::EventLoop::instance().post([self] {
        if (auto s = self.lock()) s->dispatchEvent(std::make_shared<events::Event>(CANCEL));
    });
}

bool CameraRoll::supportsAddBitmapData() {
    std::lock_guard<std::mutex> lock(factoryMutex());
    // Both are required: a backend with a factory but supported false reports no support here,
    // although create() would still use that factory.
    return cameraBackend().supported && static_cast<bool>(cameraBackend().factory);
}

std::shared_ptr<CameraRoll> CameraRoll::create() {
    Backend b;
    {
        std::lock_guard<std::mutex> lock(factoryMutex());
        b = cameraBackend();
    }
    if (b.factory) {
        if (auto c = b.factory()) return c;
    }
    return std::make_shared<UnsupportedCameraRoll>();
}

void CameraRoll::setBackend(Backend backend) {
    std::lock_guard<std::mutex> lock(factoryMutex());
    cameraBackend() = std::move(backend);
}

}  // namespace platform::fs
