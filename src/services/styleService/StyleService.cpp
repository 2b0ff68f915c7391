/*
 * Registers the style package for reflection and builds the two stylers behind the service.
 * registerPackage publishes the accessor's slots and then the class record. The styler getters
 * return null until init has run.
 */
#include "services/styleService/StyleService.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "services/styleService/ServiceUtilityAccessor.hpp"

namespace services::styleService {

namespace reflect = platform::reflect;

void ServiceUtilityAccessor::registerSlots() {
    reflect::ClassRegistry::instance().registerAccessor(
        {QUALIFIED_NAME,
         {reflect::slot<fontService::IFontService>("FONT_SERVICE", &FONT_SERVICE),
          reflect::slot<IStyleService>("STYLE_SERVICE", &STYLE_SERVICE)}});
}

void StyleService::registerPackage() {
    ServiceUtilityAccessor::registerSlots();
    reflect::ClassRegistry::instance().registerClass(
        reflect::classInfo<StyleService>({serviceBase::ServiceBase::QUALIFIED_NAME}, {IStyleService::QUALIFIED_NAME}));
}

StyleService::StyleService() : ServiceBase(QUALIFIED_NAME) { setVersion(VERSION); }

void StyleService::init() {
    colorStyler_ = ColorStyler::create(coreRef(), serviceName(), this);
    // TextStyler copies FONT_SERVICE in its constructor, so the accessor must be filled before
    // this line for the styler to see a font service.
    textStyler_ = std::make_shared<TextStyler>(coreRef(), serviceName());
    // Last, so that both stylers exist when the service signals ready.
    ServiceBase::init();
}

std::shared_ptr<BitmapTextField> StyleService::convertTextFieldToBitmap(
    const std::shared_ptr<platform::display::TextField>& field, double scale) {
    if (!field) return nullptr;
    return BitmapTextField::create(field, scale);
}

}  // namespace services::styleService
