/*
 * Enters the encryption utility in the class registry with its base class and interface, so that
 * it can be found there by reflection.
 */
#include "utilities/encryptionUtility/EncryptionUtility.hpp"

#include "platform/reflect/ClassRegistry.hpp"

namespace utilities::encryptionUtility {

void EncryptionUtility::registerPackage() {
    platform::reflect::ClassRegistry::instance().registerClass(platform::reflect::classInfo<EncryptionUtility>(
        {::utilityBase::UtilityBase::QUALIFIED_NAME}, {IEncryptionUtility::QUALIFIED_NAME}));
}

}  // namespace utilities::encryptionUtility
