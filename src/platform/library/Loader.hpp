#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/events/Event.hpp"
#include "platform/library/AssetLibrary.hpp"

namespace platform::library {

// How a library's classes are admitted: into the application's class space
// (ApplicationDomain) or only into the library's own domain. No library
// holds code, so importing code never happens whatever allowCodeImport says.
struct LoaderContext {
    bool applicationDomain = true;
    bool allowCodeImport = true;
};

// A failed decode: "ioError" with the reason.
class IOErrorEvent : public platform::events::ClonedEvent<IOErrorEvent, events::Event> {
public:
    static constexpr const char* IO_ERROR = "ioError";
    explicit IOErrorEvent(std::string text) : ClonedEvent(IO_ERROR), text(std::move(text)) {}
    std::string qualifiedClassName() const override { return "platform.library::IOErrorEvent"; }
    std::string text;
};

// The content loader: decodes the bytes of a picture (PNG, JPEG, GIF) or of
// an asset library into display content, which it holds as its child. The
// decode runs on a worker; "complete" (content and classes ready) or an
// "ioError" follows on the loop, never inside loadBytes.
class Loader : public display::DisplayObjectContainer {
public:
    static constexpr const char* COMPLETE = "complete";

    Loader();
    ~Loader() override;

    void loadBytes(std::shared_ptr<const std::vector<uint8_t>> bytes, LoaderContext context = {});

    // A Bitmap for a picture, the root clip for a library; null before.
    const display::DisplayObjectPtr& content() const { return content_; }
    // Null for a picture.
    const std::shared_ptr<AssetLibrary>& library() const { return library_; }
    const ClassDomain* classDomain() const { return library_.get(); }
    double bytesTotal() const { return bytesTotal_; }
    bool loading() const { return pending_ != nullptr; }

    // Drops the content and its classes; a decode still running is forgotten.
    void unloadAndStop();

private:
    struct Pending;
    void finish(uint64_t ticket, std::shared_ptr<AssetLibrary::Decoded> library, draw::BitmapDataPtr picture,
                std::string error);

    display::DisplayObjectPtr content_;
    std::shared_ptr<AssetLibrary> library_;
    LoaderContext context_;
    double bytesTotal_ = 0;
    std::shared_ptr<Pending> pending_;
    uint64_t ticket_ = 0;
};

}  // namespace platform::library
