#pragma once

/// The score multipliers of the activities and the runner's best scores, kept in the preference store.
class scoreManager {
public:
    /// 1 for an activity that has none.
    static float getMultiplier(int activityNo);
    static int getMultiplierScore(int activityNo);
    static void setMultiplier(int activityNo, float val);

    /// With `checkPrev`, only a better score is stored.
    static void setBestHighScore(int score, bool checkPrev);
    static int getBestHighScore();
    static void setLBTurbexScore(int score, bool checkPrev);
    static int getLBTurbexScore();
};
