#pragma once

#include "events/tasks/task_page.h"

/// A page that launches a game: it sets the game's physics, turns the screen, plays its exit clip and hands
/// over to the state machine.
class MiniGamePage : public TaskPage {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit MiniGamePage(CAnalyticManager::pageIds cancelledAs)
        : TaskPage(CAnalyticManager::QR_LIST_PAGE), cancelledAs_(cancelledAs) {}

    /// Whether the game launched last was the pool game.
    static bool poolChosen();

    /// The two launches; they leave the selected task as it is.
    Q_INVOKABLE void PlayGame() { launch(false); }
    Q_INVOKABLE void InitPoolScene() { launch(true); }
    /// Back to the event hub.
    Q_INVOKABLE void hide();
    /// Closes the page when the back key was pressed in this frame.
    void Fordeviceback();

    void Init() override;
    void DeInit() override;
    void ExitAnimationOver() override;

    bool isPoolScene = false;
    /// The game task being confirmed, set by the page's opener.
    int taskID = 0;

protected:
    /// Selects the runner's or the pool game's task, the first or the second of `ids`, and launches that
    /// game.
    void playTask(const QList<int>& ids, bool pool);
    /// What follows Play. By default the screen turns at once, and the page leaves on the next frame.
    virtual void TransitionLogic() { turnToLandscape(); }
    virtual void onLaunchDue() { leaveForGame(); }
    virtual float launchDelay() const { return 0; }
    static void turnToLandscape();
    void leaveForGame();
    /// Hides the event screens and the HUD, and loads the chosen game.
    void handOver();

    void OnGameUpdate(float dt) override;

    SCENE_VALUE(QString, launchClipName, "Pre_Game_Exit_Anim_2")

private:
    static QList<MiniGamePage*> all();
    void launch(bool pool);
    void cancelLaunch();

    CAnalyticManager::pageIds cancelledAs_;
    bool triggeranim = false;
    bool playclick = false;
    float acceptTimer = 0;
};
