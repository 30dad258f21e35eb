#include "events/checkin/location_interactor.h"

#include "moc_location_interactor.cpp"
