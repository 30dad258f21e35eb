#pragma once

#include <QString>

/// The ever longer waits between requests for a new code.
class ResendLadder {
public:
    /// Starts the next wait, unless one is running.
    void start();
    void advance(float dt);

    bool waiting() const { return resendotp_click; }
    QString text() const;

private:
    bool resendotp_click = false;
    int otpclick_count = 0;
    double left_ = 0;
};
