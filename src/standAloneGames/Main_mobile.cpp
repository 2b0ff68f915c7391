/*
 * Starts the root view in steps driven by events. Joining the stage begins the background's read
 * and the wait for the first resize; that resize fixes the content size, lays the view out and
 * calls startFramework(), and the bootstrap's "complete" leads to createArcade(). The background
 * arrives on its own path, before or after the other steps, so showing, hiding and fitting it must
 * work in either order. Subclasses change single steps through the virtual methods.
 */
#include "standAloneGames/Main_mobile.hpp"

#include <algorithm>

#include "base/Report.hpp"
#include "gameBase/config/GameFrameworkConfig.hpp"
#include "platform/fs/FileSystem.hpp"

namespace standAloneGames {

using platform::events::Event;
using platform::events::Listener;

namespace {
const char* const SOURCE = "com.pomarly::Main_mobile";
// The library that holds the temporary background, under the application folder.
const char* const BACKGROUND_LIBRARY = "subApplications/game-base/device-assets/game-base-assets.alib";
}  // namespace

Main_mobile::Main_mobile() {
    addedListener_ = Listener::bind(this, &Main_mobile::onAddedToStage);
    resizeListener_ = Listener::bind(this, &Main_mobile::onFirstResize);
    laterResizeListener_ = Listener::bind(this, &Main_mobile::onResize);
    completeListener_ = Listener::bind(this, &Main_mobile::onCoreLoaded);
    addEventListener(Event::ADDED_TO_STAGE, addedListener_);
    // A subclass's constructor runs after this one, so the mode it sets there wins, as Main's
    // does.
    gameBase::config::GameFrameworkConfig::setStandAloneMode(false);
}

// The first resize moves the view from resizeSource_ to layoutSource_, so at most one of the two
// locks. Either can also fail because the stage has already gone.
Main_mobile::~Main_mobile() {
    removeEventListener(Event::ADDED_TO_STAGE, addedListener_);
    if (auto source = resizeSource_.lock()) source->removeEventListener(Event::RESIZE, resizeListener_);
    if (auto source = layoutSource_.lock()) source->removeEventListener(Event::RESIZE, laterResizeListener_);
    if (bootstrap_) bootstrap_->removeEventListener("complete", completeListener_);
    if (backgroundLoader_) {
        backgroundLoader_->removeEventListener(platform::library::Loader::COMPLETE, backgroundListener_);
        backgroundLoader_->removeEventListener(platform::library::IOErrorEvent::IO_ERROR, backgroundListener_);
        backgroundLoader_->unloadAndStop();
    }
}

void Main_mobile::onAddedToStage(Event&) {
    // Being added to a stage again must not start a second read or a second wait for the first
    // resize.
    removeEventListener(Event::ADDED_TO_STAGE, addedListener_);
    loadBackground();
    if (auto* s = stage()) {
        resizeSource_ = s->weakAs<platform::display::Stage>();
        s->addEventListener(Event::RESIZE, resizeListener_);
    }
}

// The picture is read and decoded off the loop; it is shown when it is
// there (and fitted again on every resize until the game covers it).
void Main_mobile::loadBackground() {
    backgroundLoader_ = std::make_shared<platform::library::Loader>();
    // The loader is given this listener, so a shared pointer captured in it would let the loader
    // keep itself alive.
    std::weak_ptr<platform::library::Loader> weakLoader = backgroundLoader_;
    backgroundListener_ = Listener([this, weakLoader](Event& e) {
        auto loader = weakLoader.lock();
        if (!loader) return;
        // One listener serves both events, so the type tells them apart. A COMPLETE without a
        // class domain counts as a failure.
        bool loaded = e.type() == platform::library::Loader::COMPLETE && loader->classDomain();
        if (loaded) {
            // A library that lacks the symbol shows no picture but is still reported as loaded.
            if (auto cls = loader->classDomain()->getDefinition(backgroundSymbol())) showBackground(cls->newInstance());
        } else {
            base::Report::TRACE_INFO(SOURCE, "(loadBackground) the temporary background could not be read");
        }
        backgroundLibraryDone(loaded);
    });
    backgroundLoader_->addEventListener(platform::library::Loader::COMPLETE, backgroundListener_);
    backgroundLoader_->addEventListener(platform::library::IOErrorEvent::IO_ERROR, backgroundListener_);
    bool joins = backgroundJoinsApplication();
    // The read may end after the view has gone, and the raw this in the callback is used only
    // while this pointer still locks. It would be empty in the constructor, which is why loading
    // waits for the stage.
    std::weak_ptr<platform::base::Object> alive = weak_from_this();
    platform::fs::readFileAsync(platform::fs::applicationDirectory() / backgroundLibrary(),
                                [this, alive, weakLoader, joins](std::optional<platform::fs::Bytes> bytes,
                                                                 std::string error) {
                                    auto loader = weakLoader.lock();
                                    if (!loader || !alive.lock()) return;
                                    if (!bytes) {
                                        base::Report::TRACE_INFO(SOURCE, "(loadBackground) no background:", error);
                                        // The loader was given no bytes and will send no event, so
                                        // the result is reported from here.
                                        backgroundLibraryDone(false);
                                        return;
                                    }
                                    platform::library::LoaderContext context;
                                    context.applicationDomain = joins;  // else its classes stay its own
                                    loader->loadBytes(
                                        std::make_shared<const std::vector<uint8_t>>(std::move(*bytes)), context);
                                });
}

std::string Main_mobile::backgroundLibrary() const { return BACKGROUND_LIBRARY; }

void Main_mobile::showBackground(const platform::base::Value& picture) {
    auto data = picture.asRefOf<platform::display::BitmapData>();
    if (!data) return;
    _pawBackground = std::make_shared<platform::display::Bitmap>(data, true);
    // hideBackground() may have run while the picture was being read; the picture is then added
    // but stays invisible.
    _pawBackground->setVisible(!backgroundHidden_);
    // Index 0 puts it beneath whatever was added earlier.
    addChildAt(_pawBackground, 0);
    // The first layout may already have passed, and it found no picture to fit.
    fitBackground();
}

// Scaled by the larger of the two ratios, the same on both axes, from the
// top-left corner: it covers the whole screen and is cut at the right or
// the bottom.
void Main_mobile::fitBackground() {
    if (!_pawBackground || !_pawBackground->bitmapData() || !stage()) return;
    double w = _pawBackground->bitmapData()->width(), h = _pawBackground->bitmapData()->height();
    if (w <= 0 || h <= 0) return;
    // A 400 x 300 picture on a 1200 x 600 screen has the ratios 3 and 2. Scale 3 draws it 1200 x
    // 900, and the lower 300 are cut.
    double scale = std::max(stage()->stageWidth() / w, stage()->stageHeight() / h);
    _pawBackground->setScale(scale);
    _pawBackground->setX(0);
    _pawBackground->setY(0);
}

void Main_mobile::hideBackground() {
    // The flag is kept for a picture that has not arrived yet; showBackground() reads it.
    backgroundHidden_ = true;
    if (_pawBackground) _pawBackground->setVisible(false);
}

void Main_mobile::onFirstResize(Event&) {
    auto source = resizeSource_.lock();
    // Removed at once, so that later resizes only lay out and do not come back here to start the
    // framework.
    if (source) source->removeEventListener(Event::RESIZE, resizeListener_);
    resizeSource_.reset();
    if (source) {
        // Set before layoutToScreen(), whose overrides may read it, and not changed by later
        // resizes: it stays the reference size that a game is scaled from.
        contentWidth_ = source->stageWidth();
        contentHeight_ = source->stageHeight();
    }
    // Later resizes (the window's own) lay the entry view out again.
    if (source) {
        layoutSource_ = source;
        source->addEventListener(Event::RESIZE, laterResizeListener_);
    }
    layoutToScreen();
    startFramework();
}

void Main_mobile::onResize(Event&) { layoutToScreen(); }

void Main_mobile::layoutToScreen() { fitBackground(); }

void Main_mobile::initialize() {
    ServiceListForBootstrap lists = getServiceList();
    bootstrap_ = std::make_unique<core::coreBootstrap::Bootstrap>(
        this, pageParameters(), TUMLET_VERSION_NUMBER, TUMLET_APPLICATION_ID, lists.getServiceClassList(),
        lists.getUtilityClassList(), lists.getPomarlyLibs());
    bootstrap_->addEventListener("complete", completeListener_);
    // Has to be set before "complete" arrives, because the createArcade() overrides reach the
    // services through it. The view shares ownership of the core with the bootstrap.
    _core = bootstrap_->core;
}

void Main_mobile::onCoreLoaded(Event&) {
    base::Report::TRACE_INFO(SOURCE, "Core loaded!");
    createArcade();
}

}  // namespace standAloneGames
