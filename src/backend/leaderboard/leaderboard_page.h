/*
 * Declares a leaderboard row and the page that holds the rows. The rows are items under lbPar, and
 * list_ofLBElements points to them for CLeaderboardState, which loads their avatars in list order.
 * Clearing the board has to deal with both.
 */
#pragma once

#include "core/shell/exit_code_page.h"
#include "core/shell/staggered_card.h"

class Picture;
class TextWidget;

/// One row of the event's board, or the row that reports its failure.
class leaderboardElementScript : public StaggeredCard {
    Q_OBJECT
    QML_NAMED_ELEMENT(LeaderboardElement)
    SCENE_REF(QQuickItem, SuccessObj)
    SCENE_REF(QQuickItem, FailureObj)
    SCENE_REF(TextWidget, failureText)
    SCENE_REF(Picture, displayPic)
    SCENE_REF(TextWidget, rank)
    SCENE_REF(TextWidget, name)
    SCENE_REF(TextWidget, totalScoreText)

public:
    void OnLeaderboardFailure() { showFailure(true); }
    void OnLeaderboardSuccess() { showFailure(false); }

    QString avatarURL;
    // Set by GetProfileIcon once displayPic has a picture. While it is false, getAllElementIcon
    // still picks this row.
    bool pictureApplied = false;
    bool isFailureElement = false;

private:
    void showFailure(bool failure);
};

/// The board of the selected celebrity's event. It stays blank until a game-services platform fills it.
class CLeaderboardUIPage : public ExitCodePage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, loadingOnLBObj)
    SCENE_REF(QQuickItem, blank_leaderboard_obj)
    SCENE_REF(QQmlComponent, lbElement)
    SCENE_REF(QQuickItem, lbPar)

public:
    void Init() override;

    bool isLBContentEmpty() const;
    void showLB_is_blank(bool blank) const { blank_leaderboard_obj->setVisible(blank); }
    // The assignment in the argument sets the flag and the visibility together, so the two agree
    // as long as changes go through this pair of methods.
    void showLBEmptyLoading() { loadingOnLBObj->setVisible(isShowingLeaderboardLoading = true); }
    void hideLBEmptyLoading() { loadingOnLBObj->setVisible(isShowingLeaderboardLoading = false); }
    void OnLeaderboardLoaded() { hideLBEmptyLoading(); }
    void makeFailureLBElement();

    // An entry turns null when its row is destroyed, so readers must test each one.
    QList<QPointer<leaderboardElementScript>> list_ofLBElements;
    bool isShowingLeaderboardLoading = false;
};
