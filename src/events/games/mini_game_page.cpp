#include "events/games/mini_game_page.h"

#include "moc_mini_game_page.cpp"
