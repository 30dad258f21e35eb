#include "events/games/game_selection_page.h"

#include "moc_game_selection_page.cpp"
