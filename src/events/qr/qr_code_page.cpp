#include "events/qr/qr_code_page.h"

#include "moc_qr_code_page.cpp"
