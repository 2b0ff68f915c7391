/*
 * Defines the referral state record, a PViewState whose members come from IPReferralState.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PViewState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/referral/IPReferralState.hpp"

#define TUMLET_MEMBERS_PReferralState(X) \
    TUMLET_MEMBERS_IPReferralState(X)

namespace utilities::pObjectLibrary::amf::referral {

// Shares the PViewState base with PMessageCenterState and PRezodidaState, so code written against
// that base accepts all three.
class PReferralState : public ::utilities::pObjectLibrary::amf::PViewState, public virtual ::utilities::pObjectLibrary::interfaces::amf::referral::IPReferralState {
    TUMLET_RECORD(PReferralState, ::utilities::pObjectLibrary::amf::PViewState, ::utilities::pObjectLibrary::interfaces::amf::referral::IPReferralState, "com.pomarly.utilities.pObjectLibrary.amf.referral", TUMLET_MEMBERS_PReferralState)
};

}  // namespace utilities::pObjectLibrary::amf::referral
