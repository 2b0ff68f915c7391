#include "utilities/pObjectLibrary/RecordClasses.hpp"

#include "utilities/pObjectLibrary/amf/Classes.hpp"
#include "utilities/pObjectLibrary/amf/object/Classes.hpp"
#include "utilities/pObjectLibrary/amf/object/model/Classes.hpp"
#include "utilities/pObjectLibrary/amf/object/containerEntryData/Classes.hpp"
#include "utilities/pObjectLibrary/amf/transportHttpService/Classes.hpp"
#include "utilities/pObjectLibrary/amf/registry/Classes.hpp"

namespace utilities::pObjectLibrary {

void registerRecordClasses() {
    utilities::pObjectLibrary::amf::registerClasses();
    utilities::pObjectLibrary::amf::object::registerClasses();
    utilities::pObjectLibrary::amf::object::model::registerClasses();
    utilities::pObjectLibrary::amf::object::containerEntryData::registerClasses();
    utilities::pObjectLibrary::amf::transportHttpService::registerClasses();
    utilities::pObjectLibrary::amf::registry::registerClasses();
}

}  // namespace utilities::pObjectLibrary
