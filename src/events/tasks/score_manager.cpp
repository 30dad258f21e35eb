/*
 * Reads and writes the preference store directly and keeps no copy in memory. The two best scores
 * lie under separate keys and are updated independently; only the first is also passed to the Play
 * Games script.
 */
#include "events/tasks/score_manager.h"

#include "backend/game_services/play_games_script.h"
#include "platform/pref_store.h"

namespace {

constexpr const char* bestScoreKey = "TurbexBestScore";
constexpr const char* boardScoreKey = "TurbexBestScoreLB";

QString multiplierKey(int activityNo) {
    return "ScoreMultiplier" + QString::number(activityNo);
}

} // namespace

float scoreManager::getMultiplier(int activityNo) {
    return PrefStore::GetFloat(multiplierKey(activityNo), 1);
}

int scoreManager::getMultiplierScore(int activityNo) {
    // A flat amount, not a product: multipliers 1.5 and 3 both give 1000, and an unset one, read
    // as 1, gives 0.
    return getMultiplier(activityNo) > 1 ? 1000 : 0;
}

void scoreManager::setMultiplier(int activityNo, float val) {
    PrefStore::SetFloat(multiplierKey(activityNo), val);
}

void scoreManager::setBestHighScore(int score, bool checkPrev) {
    // An equal score stops here too, and is neither stored nor sent.
    if (checkPrev && getBestHighScore() >= score)
        return;
    PrefStore::SetInt(bestScoreKey, score);
    CPlayGamesScript::updateTurbexScore(score);
}

int scoreManager::getBestHighScore() {
    return PrefStore::GetInt(bestScoreKey);
}

void scoreManager::setLBTurbexScore(int score, bool checkPrev) {
    if (!checkPrev || getLBTurbexScore() < score)
        PrefStore::SetInt(boardScoreKey, score);
}

int scoreManager::getLBTurbexScore() {
    return PrefStore::GetInt(boardScoreKey);
}
