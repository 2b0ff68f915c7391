/*
 * Declares an interface on IPObject that groups a kind number and a topic text with three lists.
 * The rows do not name the element types of the lists, so code that reads them must know what they
 * hold.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


#define TUMLET_MEMBERS_IPRezodidaOptions(X) \
    X(FIELD, INT, kindId, KindId) \
    X(FIELD, TEXT, topic, Topic) \
    X(FIELD, LIST, messages, Messages) \
    X(FIELD, LIST, papers, Papers) \
    X(FIELD, LIST, stickers, Stickers)

namespace utilities::pObjectLibrary::interfaces::amf::rezodida {

class IPRezodidaOptions : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPRezodidaOptions, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.rezodida", TUMLET_MEMBERS_IPRezodidaOptions)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::rezodida
