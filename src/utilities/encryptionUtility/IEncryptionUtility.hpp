#pragma once
#include "core/interfaces/IServiceBase.hpp"

namespace utilities::encryptionUtility {

// The world client's encryption utility. The world model holds a slot for
// it and calls nothing of it.
class IEncryptionUtility : public virtual core::interfaces::IUtilityBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.utilities.encryptionUtility::IEncryptionUtility";
};

}  // namespace utilities::encryptionUtility
