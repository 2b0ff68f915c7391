/*
 * Carries the state of a referral view: the code, the count of referrals and whether a code may
 * still be applied.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPViewState.hpp"


// isAllowedToApplyCode and daysLeftToApplyCode are separate entries, so neither is derived from
// the other in this interface.
#define TUMLET_MEMBERS_IPReferralState(X) \
    X(FIELD, INT, totalReferrals, TotalReferrals) \
    X(FIELD, TEXT, referralCode, ReferralCode) \
    X(FIELD, BOOL, isAllowedToApplyCode, IsAllowedToApplyCode) \
    X(FIELD, INT, daysLeftToApplyCode, DaysLeftToApplyCode) \
    X(FIELD, TEXT, html, Html)

namespace utilities::pObjectLibrary::interfaces::amf::referral {

// The base is IPViewState rather than IPObject directly.
class IPReferralState : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPViewState {
    TUMLET_INTERFACE(IPReferralState, ::utilities::pObjectLibrary::interfaces::amf::IPViewState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.referral", TUMLET_MEMBERS_IPReferralState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::referral
