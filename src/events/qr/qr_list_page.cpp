#include "events/qr/qr_list_page.h"

#include "moc_qr_list_page.cpp"
