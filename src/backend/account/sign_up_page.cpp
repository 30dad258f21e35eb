#include "backend/account/sign_up_page.h"

void CSignUpUIPage::setCityNameUsingAutoFill(const QString& /*city*/) {}

#include "moc_sign_up_page.cpp"
