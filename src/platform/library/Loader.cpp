#include "platform/library/Loader.hpp"

#include <SDL.h>

#include "platform/display/Shape.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/thread/WorkQueue.hpp"

namespace platform::library {

// A decode in flight; the loader forgets it by dropping it.
struct Loader::Pending {
    uint64_t ticket = 0;
};

Loader::Loader() = default;

Loader::~Loader() {
    if (library_) ApplicationDomain::instance().remove(library_.get());
}

void Loader::loadBytes(std::shared_ptr<const std::vector<uint8_t>> bytes, LoaderContext context) {
    unloadAndStop();
    context_ = context;
    pending_ = std::make_shared<Pending>();
    pending_->ticket = ++ticket_;
    uint64_t ticket = ticket_;
    std::weak_ptr<Loader> self = sharedAs<Loader>();
    if (!bytes) bytes = std::make_shared<std::vector<uint8_t>>();
    bytesTotal_ = double(bytes->size());
    // A library's symbols join the application domain in the order their
    // files were given, so libraries decode one after the other; pictures
    // decode side by side on the picture decoding threads.
    const bool library = !bytes->empty() && AssetLibraryFile::sniff(*bytes);
    auto run = [library](std::function<void()> job) {
        if (library) thread::WorkQueue::shared().push(std::move(job));
        else draw::BitmapData::onDecodingThread(std::move(job));
    };
    run([self, ticket, bytes] {
        std::string error;
        std::shared_ptr<AssetLibrary::Decoded> library;
        draw::BitmapDataPtr picture;
        if (bytes->empty()) {
            error = "no bytes to decode";
        } else if (AssetLibraryFile::sniff(*bytes)) {
            library = AssetLibrary::decode(bytes, &error);
        } else {
            std::string why;
            picture = draw::BitmapData::fromEncoded(bytes, &why);
            if (!picture) {
                error = "the bytes are no picture (PNG, JPEG, GIF, BMP) and no asset library (" + why + ")";
            } else if (!picture->decodeNow()) {
                // Only a picture whose whole file decodes is used (and kept
                // as a device copy): decoded here, off the loop, once.
                picture.reset();
                error = "the picture's pixels do not decode";
            }
        }
        // The picture decoder keeps its error text in this thread's storage,
        // which is not released when a worker ends.
        SDL_TLSCleanup();
        loop::EventLoop::instance().post([self, ticket, library, picture, error] {
            if (auto loader = self.lock()) loader->finish(ticket, library, picture, error);
        });
    });
}

void Loader::finish(uint64_t ticket, std::shared_ptr<AssetLibrary::Decoded> decoded, draw::BitmapDataPtr picture,
                    std::string error) {
    if (!pending_ || pending_->ticket != ticket) return;
    pending_.reset();
    auto self = shared_from_this();  // listeners may drop the loader
    if (decoded) {
        library_ = AssetLibrary::install(decoded, &error);
        if (library_) {
            content_ = library_->createRoot();
            if (context_.applicationDomain) ApplicationDomain::instance().add(library_);
        }
    } else if (picture) {
        content_ = std::make_shared<display::Bitmap>(picture);
    }
    if (!content_) {
        dispatchEvent(std::make_shared<IOErrorEvent>(error.empty() ? "decode failed" : error));
        return;
    }
    addChild(content_);
    dispatchEvent(std::make_shared<events::Event>(COMPLETE));
}

void Loader::unloadAndStop() {
    pending_.reset();
    bytesTotal_ = 0;
    if (content_) {
        if (content_->parent() == this) removeChild(content_);
        if (auto clip = std::dynamic_pointer_cast<display::MovieClip>(content_)) clip->stop();
        content_.reset();
    }
    if (library_) {
        ApplicationDomain::instance().remove(library_.get());
        library_.reset();
    }
}

}  // namespace platform::library
