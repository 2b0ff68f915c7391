#pragma once
#include "utilities/encryptionUtility/IEncryptionUtility.hpp"
#include "utilityBase/UtilityBase.hpp"

namespace utilities::encryptionUtility {

// The world client's encryption utility; it offers nothing yet, as nothing
// calls it.
class EncryptionUtility : public ::utilityBase::UtilityBase, public virtual IEncryptionUtility {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.utilities.encryptionUtility::EncryptionUtility";
    EncryptionUtility() : UtilityBase(QUALIFIED_NAME) { setUtilityVersion("1.0.0 - the slot of the world model"); }
    static void registerPackage();
};

}  // namespace utilities::encryptionUtility
