/*
 * Checks for each layout that the scene has its states, exactly one page per key and the right
 * page classes, and that every page can be shown. The keys come from the enums themselves, so a
 * new one is covered without a change here unless it is listed as unused. Showing is tried twice,
 * first over the lobby and then over the hub, because the pages have different data to draw from
 * in the two places.
 */
#include "core/fsm/game_fsm.h"
#include "core/shell/enum_name.h"
#include "core/shell/ui_manager.h"
#include "support/event_journey.h"

#include <QMetaEnum>

namespace {

// The name serves three times: as the value of --layout, in failure messages and as the end of the
// test's name.
struct Layout {
    const char* name;
    /// The classes under the keys where the layouts differ.
    std::vector<std::pair<UIPage::EUIPageId, const char*>> classes;
};

const Layout layouts[] = {
    {"current",
     {{UIPage::REGISTRATION_PAGE, "CRegistrationUIPage"},
      {UIPage::REGISTRATION_OTP_PAGE, "CRegistrationOTPUIPage"},
      {UIPage::CELEBRITY_ACTIVITY_PAGE, "CCelebrityActivityUIPage"},
      {UIPage::CELEBRITY_LEADERBOARD_PAGE, "CLeaderboardUIPage"},
      {UIPage::PROFILE_PAGE, "CProfileUIPage"},
      {UIPage::EDIT_PROFILE_PAGE, "CEditProfileUIPage"}}},
    {"code",
     {{UIPage::REGISTRATION_PAGE, "CRegistrationPage"},
      {UIPage::REGISTRATION_OTP_PAGE, "CRegistrationOTPUIPage"},
      {UIPage::CELEBRITY_ACTIVITY_PAGE, "CCelebrityActivityUIPage"}}},
    {"older",
     {{UIPage::REGISTRATION_PAGE, "CRegistrationPage"},
      {UIPage::REGISTRATION_OTP_PAGE, "CRegistrationForOTPPage"},
      {UIPage::CELEBRITY_ACTIVITY_PAGE, "CCelebrityActivityPage"},
      {UIPage::CELEBRITY_LEADERBOARD_PAGE, "CCelebrityLeaderBoardPage"},
      {UIPage::PROFILE_PAGE, "CProfilePage"},
      {UIPage::EDIT_PROFILE_PAGE, "CEditProfilePage"}}},
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes.
void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.name;
}

// Lists the keys of an enum in the order of their declaration, less the given ones. The enum has
// to be known to Qt's meta-object system.
template <class Key>
QList<Key> keysBut(std::initializer_list<Key> unused) {
    const QMetaEnum all = QMetaEnum::fromType<Key>();
    QList<Key> keys;
    for (int i = 0; i < all.keyCount(); ++i)
        keys.append(Key(all.value(i)));
    for (const Key key : unused)
        keys.removeOne(key);
    return keys;
}

// The three keys left out are not expected to have a page, so the count of one per key would fail
// for them.
QList<UIPage::EUIPageId> pageKeys() {
    return keysBut({UIPage::NONE_PAGE, UIPage::PAUSE_PAGE, UIPage::REGISTRATION_MOBNO_PAGE});
}

class SceneLists : public EventJourney, public testing::WithParamInterface<Layout> {
protected:
    static UIManager& manager() { return *UIManager::S_UIManager; }

    void showEveryPage() {
        for (const UIPage::EUIPageId key : pageKeys()) {
            SCOPED_TRACE((enumName(key) + " over " + state()).toStdString());
            // A page that already shows belongs to the current state. Showing it would change no
            // text, and hiding it would alter the ground for the pages after it.
            if (manager().isShowingPage(key))
                continue;
            const QStringList textsBefore = texts();
            run("show " + enumName(key));
            step(30);
            EXPECT_TRUE(manager().isShowingPage(key));
            // That one is a clear pane, which only takes touches.
            if (key != UIPage::NO_INPUT_PAGE && key != UIPage::LOADING_PAGE) {
                // A change in the texts proves that the page has put something on the screen and
                // isn't merely marked as showing.
                EXPECT_NE(texts(), textsBefore);
            }
            // Hidden again and given a step, so that the next page is compared with a screen
            // without this one.
            manager().HidePage(key);
            step();
        }
    }
};

} // namespace

TEST_P(SceneLists, HoldEveryStateAndOnePageForEachKeyAndAnyPageCanBeShown) {
    reachHub();
    reachLobby({"--layout", GetParam().name, "--location", "off"});

    for (const auto key : keysBut({CGameState::NONE_STATE, CGameState::REGISTRATION}))
        EXPECT_TRUE(CGameFSM::GetStateByStateEvents(key)) << enumName(key).toStdString();
    // Stops the test at a missing or doubled page, because the lookups by key below rely on there
    // being exactly one.
    for (const auto key : pageKeys())
        ASSERT_EQ(std::ranges::count(manager().m_lstOfPages, key, &UIPage::m_PageId), 1)
            << enumName(key).toStdString();
    // Only the keys listed for the layout are checked, and a class derived from the named one
    // passes too.
    for (const auto& [key, className] : GetParam().classes)
        EXPECT_TRUE(manager().GetPagebyID(key)->inherits(className)) << className;

    // The lobby knows of no programme yet.
    showEveryPage();
    reachHub({"--layout", GetParam().name, "--location", "off"});
    showEveryPage();
}

INSTANTIATE_TEST_SUITE_P(Layouts, SceneLists, testing::ValuesIn(layouts),
                         [](const auto& layout) { return layout.param.name; });
