#include "events/permissions/location_permission_page.h"

#include "moc_location_permission_page.cpp"
