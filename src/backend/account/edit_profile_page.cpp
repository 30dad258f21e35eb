#include "backend/account/edit_profile_page.h"

void CEditProfileUIPage::setCityNameUsingAutoFill(const QString& /*city*/) {}

#include "moc_edit_profile_page.cpp"
