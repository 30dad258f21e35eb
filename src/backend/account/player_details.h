#pragma once

#include <QStringList>

/// What the sign-up page and the edit pages have in common.
namespace PlayerDetails {

inline constexpr int male = 1;
inline constexpr int female = 2;

/// "1" to "99".
QStringList ages();
/// `male` for "Male", `female` for "Female", else 0.
int genderOf(const QString& text);

/// Into the profile and this device's preferences.
void store(const QString& name, const QString& age, const QString& city);
/// Marks the user as signed up; one who was already gets the profile page in place of the edit page.
void finishEditing();

} // namespace PlayerDetails
