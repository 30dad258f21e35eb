/*
 * Turns board entries into rows on screen. build() filters the entries, describe() works out the
 * texts and colours of each as a plain Row, and once the rows are sorted by rank showOn() copies
 * them into newly made elements. What differs between boards hangs on the Kind: how the id is
 * masked, which unranked entries are filled in from the player's profile, and which entries are
 * left out. tabCtr is kept between calls, so describing a row also moves the colour cycle on.
 */
#include "runner/lobby/board_row.h"

#include "backend/network/network_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/text/number_text.h"
#include "engine/scene_object.h"
#include "runner/lobby/lobby_page.h"

#include <cmath>

// Holds a row's content before any element exists, so that sorting moves plain values and not
// scene items.
struct BoardBuilder::Row {
    int intRank = 0;
    QString rank;
    QString name;
    QString number;
    QString score;
    QColor background;
    bool own = false;
    bool alreadyWinner = false;

    void showOn(CLeaderboardelement& element) const;
};

namespace {

using Kind = BoardBuilder::Kind;

constexpr QColor ownColor(25, 237, 0);

bool isOwn(const LeaderboardEntry& entry) {
    return !entry.userID.isEmpty() && entry.userID == CGameFSM::S_FSM->user_id;
}

// Both ends are clamped to the text, so a short id is masked as far as it goes. Masking 4 from
// position 6 turns 9876543210 into 987654****.
QString masked(QString id, qsizetype from, qsizetype count) {
    for (qsizetype at = std::max<qsizetype>(from, 0); at < std::min(from + count, id.size()); ++at)
        id[at] = '*';
    return id;
}

QString numberText(Kind kind, const QString& userID) {
    if (kind == Kind::GameOver)
        return masked(CNetworkManager::Decrypt(userID), userID.size() - 4, 4);
    // Five characters from the fourth on are hidden: 9876543210 becomes 987*****10.
    return masked(CMainMenuEventUIPage::getID(userID), 3, 5);
}

QString rankPrefix(Kind kind) {
    return kind == Kind::GameOver ? "  # " : kind == Kind::Winners ? " # " : "# ";
}

QString scoreText(const QString& hundredths) {
    bool isNumber = false;
    const double score = hundredths.toDouble(&isNumber);
    return isNumber && std::isfinite(score) ? twoDecimals(score / 100) : hundredths;
}

} // namespace

void BoardBuilder::Row::showOn(CLeaderboardelement& element) const {
    element.setIntRank(intRank);
    element.rank->setText(rank);
    element.name->setText(name);
    element.Mobno->setText(number);
    element.totalScoreText->setText(score);
    element.SuccessObj->setVisible(!alreadyWinner);
    element.FailureObj->setVisible(alreadyWinner);
    if (alreadyWinner)
        element.failureText->setText("CONGRATULATION YOU ARE ALREADY A WINNER!");
    // The player's own colour wins over the tab colour. With neither, the element keeps the
    // colours of its own design.
    if (own) {
        element.BG->setColor(ownColor);
        for (TextWidget* text :
             {element.rank, element.name, element.Mobno, element.totalScoreText, element.failureText})
            text->setColor(Qt::black);
    } else if (background.isValid()) {
        element.BG->setColor(background);
    }
}

BoardBuilder::Row BoardBuilder::describe(Kind kind, const LeaderboardEntry& entry) {
    Row row;
    row.intRank = entry.playerRank.toInt();
    row.rank = rankPrefix(kind) + entry.playerRank;
    row.name = entry.playerName;
    row.number = numberText(kind, entry.userID);
    row.score = scoreText(entry.playerScore);
    row.own = isOwn(entry);

    const bool ownFamZoneRow = kind == Kind::FamZone && row.own;
    // The counter moves before it is used, so three colours come in the order 1, 2, 0. The
    // player's FamZone row takes no turn, and an empty list must be skipped because the remainder
    // would divide by zero.
    if (!ownFamZoneRow && !TabColors.isEmpty()) {
        tabCtr = (tabCtr + 1) % int(TabColors.size());
        row.background = TabColors[tabCtr];
    }

    const bool notRanked =
        entry.isNotRanked() && (kind == Kind::Daily || kind == Kind::GameOver || ownFamZoneRow);
    if (notRanked || ownFamZoneRow)
        row.name = CGameFSM::S_FSM->m_EventUserProfile.Name;
    if (notRanked)
        row.score = "0";
    // An unranked Daily entry stands for the player, so it is marked as own whatever its id says.
    // This comes after the colour choice and affects just how showOn() paints it.
    if (notRanked && kind == Kind::Daily) {
        row.own = true;
        row.alreadyWinner = CNetworkManager::NetworkManager->hasPreviouslyMadeInLeaderboard;
    }
    return row;
}

void BoardBuilder::build(Kind kind, const QList<LeaderboardEntry>& entries, QQmlComponent* rowTemplate,
                         QQuickItem* parent) {
    QList<Row> rows;
    bool ownListed = false;
    for (const LeaderboardEntry& entry : entries) {
        if (entry.userID.isEmpty() && kind != Kind::Winners)
            continue;
        // The player's first FamZone entry is kept and later ones are dropped. The flag is touched
        // for own entries alone, as the tests before it fail for others.
        if (kind == Kind::FamZone && isOwn(entry) && std::exchange(ownListed, true))
            continue;
        rows.append(describe(kind, entry));
    }
    // Equal ranks keep the order of the entries. A rank that is not a whole number was read as 0
    // and sorts ahead of the positive ones.
    std::ranges::stable_sort(rows, {}, &Row::intRank);
    for (const Row& row : std::as_const(rows))
        row.showOn(*instantiate<CLeaderboardelement>(rowTemplate, parent));
}

#include "moc_board_row.cpp"
