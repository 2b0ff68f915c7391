/*
 * Represents a pet as a container with identity, condition, care progress and dates, so contents
 * and properties inherited from IPContainer sit beside its own fields.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPContainer.hpp"


// The three dates are TEXT, so comparing them or working out an age needs parsing first. state and
// gender are TEXT too, while illness is an INT and not a flag. The backpack is given by id, so
// reaching it takes a lookup.
#define TUMLET_MEMBERS_IPPet(X) \
    X(FIELD, INT, id, Id) \
    X(FIELD, INT, descriptorId, DescriptorId) \
    X(FIELD, TEXT, name, Name) \
    X(FIELD, BOOL, active, Active) \
    X(FIELD, INT, health, Health) \
    X(FIELD, INT, happiness, Happiness) \
    X(FIELD, INT, hunger, Hunger) \
    X(FIELD, TEXT, lastActiveDate, LastActiveDate) \
    X(FIELD, TEXT, adoptionDate, AdoptionDate) \
    X(FIELD, TEXT, birthDate, BirthDate) \
    X(FIELD, INT, pomarlySize, PomarlySize) \
    X(FIELD, TEXT, gender, Gender) \
    X(FIELD, INT, illness, Illness) \
    X(FIELD, INT, backpackId, BackpackId) \
    X(FIELD, INT, careMeter, CareMeter) \
    X(FIELD, INT, careLevel, CareLevel) \
    X(FIELD, TEXT, state, State)

namespace utilities::pObjectLibrary::interfaces::amf::object::model::container {

class IPPet : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer {
    TUMLET_INTERFACE(IPPet, ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object.model.container", TUMLET_MEMBERS_IPPet)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object::model::container
