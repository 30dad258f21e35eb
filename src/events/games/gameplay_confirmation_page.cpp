#include "events/games/gameplay_confirmation_page.h"

#include "moc_gameplay_confirmation_page.cpp"
