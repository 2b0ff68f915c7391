/*
 * Turns icon records into pictures fetched over HTTP. getIconUsingPIcon builds the address from
 * the template for the record's icon type and returns an Icon that stays idle until startLoading.
 * The icon then fetches and decodes the picture, adds it to the holder and sends one IconEvent. A
 * record that yields no address still gets an icon, which reports failure through the same event,
 * so callers have a single path to handle.
 */
#include "utilities/iconLoaderUtility/IconLoaderUtility.hpp"

#include "platform/display/Shape.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/iconLoaderUtility/IconEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/IPIcon.hpp"

namespace utilities::iconLoaderUtility {

namespace {

// One icon: loads its address once and draws it into the holder.
class Icon : public platform::events::EventDispatcher, public virtual IIcon {
public:
    Icon(IconLoaderUtility* owner, std::optional<std::string> url,
         std::weak_ptr<platform::display::DisplayObjectContainer> holder, double scale)
        : owner_(owner), url_(std::move(url)), holder_(std::move(holder)), scale_(scale) {}
    std::string qualifiedClassName() const override { return "com.pomarly.utilities.iconLoaderUtility::Icon"; }

    // IIcon declares its listener methods separately from the dispatcher's, so both are forwarded
    // by hand to the inherited implementation.
    void addEventListener(const std::string& type, const platform::events::Listener& listener, bool useCapture,
                          int priority, bool useWeakReference) override {
        EventDispatcher::addEventListener(type, listener, useCapture, priority, useWeakReference);
    }
    void removeEventListener(const std::string& type, const platform::events::Listener& listener,
                             bool useCapture) override {
        EventDispatcher::removeEventListener(type, listener, useCapture);
    }

    void startLoading() override {
        // Repeated calls are ignored, which keeps the fetch, the added bitmap and the event to one
        // each.
        if (started_) return;
        started_ = true;
        // The callbacks hold the icon weakly, so a pending load does not keep it alive. A caller
        // that drops its pointer before the result arrives gets neither picture nor event.
        std::weak_ptr<Icon> self = sharedAs<Icon>();
        if (!url_) {
            // The failure is posted to the loop instead of being sent here, so a listener added
            // right after startLoading still hears it.
            platform::loop::EventLoop::instance().post([self] {
                if (auto s = self.lock()) s->finish(nullptr);
            });
            return;
        }
        // The owner is a plain pointer, so the utility must still exist when startLoading is
        // called; the response callback no longer uses it.
        owner_->httpClient().send(platform::net::HttpRequest::get(*url_), [self](const platform::net::HttpResponse& r) {
            auto s = self.lock();
            if (!s) return;
            std::shared_ptr<platform::draw::BitmapData> picture;
            // The picture stays null for a failed request, a status other than 200 or an empty
            // body, and finish reports that as ICON_FAILED_TO_LOAD.
            if (r.ok() && r.status == 200 && !r.body.empty())
                picture = platform::draw::BitmapData::fromEncoded(
                    std::make_shared<const std::vector<uint8_t>>(r.body.begin(), r.body.end()));
            s->finish(picture);
        });
    }

private:
    void finish(const std::shared_ptr<platform::draw::BitmapData>& picture) {
        auto holder = holder_.lock();
        // The holder may be gone by now. The bitmap is then not added, but the event still says
        // ICON_LOADED because it depends on the picture alone.
        if (picture && holder) {
            auto bitmap = std::make_shared<platform::display::Bitmap>(picture);
            bitmap->setScaleX(scale_);
            bitmap->setScaleY(scale_);
            holder->addChild(bitmap);
        }
        dispatchEvent(std::make_shared<IconEvent>(picture ? IconEvent::ICON_LOADED : IconEvent::ICON_FAILED_TO_LOAD));
    }

    IconLoaderUtility* owner_;
    std::optional<std::string> url_;
    std::weak_ptr<platform::display::DisplayObjectContainer> holder_;
    double scale_;
    bool started_ = false;
};

}  // namespace

void IconLoaderUtility::registerPackage() {
    platform::reflect::ClassRegistry::instance().registerClass(platform::reflect::classInfo<IconLoaderUtility>(
        {::utilityBase::UtilityBase::QUALIFIED_NAME}, {IIconLoaderUtility::QUALIFIED_NAME}));
}

IconLoaderUtility::IconLoaderUtility() : UtilityBase(QUALIFIED_NAME) {
    setUtilityVersion("1.0.0 - icons from URL templates");
}
IconLoaderUtility::~IconLoaderUtility() = default;

platform::net::IHttpClient& IconLoaderUtility::httpClient() {
    // The shared client is fetched on first use, and only when no client has been set by then.
    if (!http_) http_ = platform::net::HttpClient::shared();
    return *http_;
}

// Passing no template removes the type, after which its icons get no address and fail to load.
void IconLoaderUtility::setUrlTemplate(const std::string& iconType, std::optional<std::string> urlTemplate) {
    if (urlTemplate) templates_[iconType] = *urlTemplate;
    else templates_.erase(iconType);
}

std::optional<std::string> IconLoaderUtility::iconUrl(const pObjectLibrary::interfaces::IPIcon& icon) const {
    auto type = icon.getIconType();
    auto name = icon.getIconName();
    // The name comes from server records: it fills the template as one path
    // segment, percent-encoded, and can never climb out of the folder.
    if (!type || !name || name->empty() || *name == "." || *name == "..") return std::nullopt;
    auto it = templates_.find(*type);
    if (it == templates_.end()) return std::nullopt;
    std::string url = it->second;
    // The first caret marks where the name goes: "icons/^.png" with the name "cat" gives
    // "icons/cat.png". A template without a caret is returned unchanged, so all names of that type
    // share one picture.
    if (auto caret = url.find('^'); caret != std::string::npos) url.replace(caret, 1, platform::net::urlEncode(*name));
    return url;
}

// A null record is accepted and leads to the failure event. The autoPlay argument is ignored, as
// the picture is drawn as a still bitmap.
IIconPtr IconLoaderUtility::getIconUsingPIcon(const std::shared_ptr<pObjectLibrary::interfaces::IPIcon>& icon,
                                              const std::shared_ptr<platform::display::DisplayObjectContainer>& holder,
                                              bool, double scale) {
    return std::make_shared<Icon>(this, icon ? iconUrl(*icon) : std::nullopt, holder, scale);
}

}  // namespace utilities::iconLoaderUtility
