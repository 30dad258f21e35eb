#include "support/journey.h"

using namespace testing;

using StartUp = Journey;

TEST_F(StartUp, RegistersOnceAndReachesTheLobby) {
    reachLobby();
    EXPECT_THAT(pages(), ElementsAre("MAIN_MENU_PAGE"));
}
