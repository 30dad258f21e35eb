/*
 * Fills a scroll area with fixed cards that need neither the store nor a profile, and wires their
 * presses to the check-in list page.
 */
#include "events/checkin/older/checkin_manager.h"

#include "engine/scene_object.h"

void checkinManagerScript::initCheckinElements() const {
    constexpr std::pair<const char*, const char*> samples[] = {
        {"Harbour Promenade", "A free cold drink"},
        {"Old Town Square", "A signed poster"},
        {"Hilltop Viewpoint", "A team cap"},
    };
    int id = 0;
    for (const auto& [place, offer] : samples) {
        auto* card = instantiate<checkinElement>(checkInElementObj, checkInElementScrollPar);
        card->id = id++;
        card->locationInfo->setText(place);
        card->rewardInfo->setText(offer);
        card->checkInButton->setInteractable(card->id == 0);
        card->playEntry(0);
        // handleMe takes no argument, so the id in the signal is dropped.
        connect(card, &checkinElement::chosen, preCheckInObj, &preCheckinScript::handleMe);
    }
}

#include "moc_checkin_manager.cpp"
