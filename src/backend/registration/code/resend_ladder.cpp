/*
 * Counts down the wait before another code may be requested, with a longer wait each time until
 * the sequence starts over.
 */
#include "backend/registration/code/resend_ladder.h"

#include <array>

namespace {
// In seconds. A wait ends once less than 1 is left, so 31 lasts just over 30 seconds.
constexpr std::array waits{31, 61, 301, 7200};
}

void ResendLadder::start() {
    if (!std::exchange(resendotp_click, true))
        left_ = waits[otpclick_count];
}

void ResendLadder::advance(float dt) {
    if (!resendotp_click)
        return;
    left_ -= dt;
    if (left_ < 1) {
        resendotp_click = false;
        // After the fourth wait the index returns to 0.
        otpclick_count = (otpclick_count + 1) % int(waits.size());
    }
}

QString ResendLadder::text() const {
    if (!resendotp_click)
        return "Resend OTP";
    const int seconds = int(left_);
    if (otpclick_count < 2)
        return QStringLiteral("Request OTP In: %1seconds").arg(std::min(seconds, 60));
    // Only the longest wait shows hours: 7200 gives 2 hr 0 minutes 0 second, while 301 gives 5
    // minutes 1 second.
    const QString hours = otpclick_count == 3 ? QString::number(seconds / 3600) + " hr " : QString();
    return "Request OTP In: " + hours +
           QStringLiteral("%1 minutes %2 second ").arg(seconds / 60 % 60).arg(seconds % 60);
}
