#pragma once

#include "core/shell/ui_page.h"

class ButtonWidget;
class Picture;
class TextWidget;

/// The menu. A tab closes it, and opens its own page when the exit clip is over.
class CInformationPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT

    SCENE_REF(Picture, playerprofile_Image)
    SCENE_OPTIONAL(TextWidget, m_playername)
    SCENE_REF(ButtonWidget, m_backbutton)

public:
    enum class eInformationTab {
        None,
        Legal,
        Languages,
        Information,
        Prizes,
        Help,
        Setting,
        Tutorial,
        Profile
    };

    /// Gives the back key to the sub page or else to the menu; false when neither is shown.
    static bool closeTopmost();

    Q_INVOKABLE void OnLegalClick() { leaveFor(eInformationTab::Legal); }
    Q_INVOKABLE void OnLanguagesClick() { leaveFor(eInformationTab::Languages); }
    Q_INVOKABLE void OnPrizeClick() { leaveFor(eInformationTab::Prizes); }
    Q_INVOKABLE void OnHelpClick() { leaveFor(eInformationTab::Help); }
    Q_INVOKABLE void OnSettingClick() { leaveFor(eInformationTab::Setting); }
    Q_INVOKABLE void OnProfileClick() { leaveFor(eInformationTab::Profile); }
    Q_INVOKABLE void OnTutorialClick();
    Q_INVOKABLE void OnInformationClick();
    Q_INVOKABLE void OnTermsAndCondClick();
    Q_INVOKABLE void OnBackClick();

    void Init() override;
    void ExitAnimationOver() override;

    eInformationTab selectedInfoTab = eInformationTab::None;

protected:
    /// At the end of the entry clip too: a tab chosen before then is dropped.
    void OnStart() override;

private:
    void leaveFor(eInformationTab tab);
};

/// The menu's second level, which leads to the help and legal screens.
class CInformationSubPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class eInformationTab { None, Legal, Help };

    Q_INVOKABLE void Onhelpclick() { leaveFor(eInformationTab::Help, "Help_Click"); }
    Q_INVOKABLE void OnLegalClick() { leaveFor(eInformationTab::Legal, "Legal_Click"); }
    Q_INVOKABLE void OnBackClick();

    void Init() override;
    void ExitAnimationOver() override;

    eInformationTab selectedInfoTab = eInformationTab::None;

protected:
    void OnStart() override;

private:
    void leaveFor(eInformationTab tab, const QString& button);
};
