#include "events/checkin/checkin_list_page.h"

#include "moc_checkin_list_page.cpp"
