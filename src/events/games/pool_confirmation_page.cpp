#include "events/games/pool_confirmation_page.h"

#include "moc_pool_confirmation_page.cpp"
