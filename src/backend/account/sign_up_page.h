#pragma once

#include "backend/account/city_auto_fill.h"
#include "backend/account/player_details.h"
#include "core/shell/ui_page.h"

class ButtonWidget;
class DropdownWidget;
class Picture;
class TextWidget;

/// Asks once for the player's name, age, gender and city.
class CSignUpUIPage : public UIPage, public CityAutoFill {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(InputWidget, m_playername)
    SCENE_REF(InputWidget, usernameinputfield)
    SCENE_REF(InputWidget, cityinputfield)
    SCENE_REF(DropdownWidget, m_Agedropdown)
    SCENE_REF(DropdownWidget, m_Genderdropdown)
    // Each prompts for a choice until its dropdown has been opened, and then holds the choice.
    SCENE_REF(TextWidget, m_Age)
    SCENE_REF(TextWidget, m_Gender)
    SCENE_REF(QQuickItem, m_notifytext)
    SCENE_REF(Picture, m_pic)
    SCENE_REF(ButtonWidget, m_next_butt)

public:
    Q_INVOKABLE void OnAgedropdown() const;
    Q_INVOKABLE void OnGenderdropdown() const;
    Q_INVOKABLE void OnAgeNoClick() const;
    Q_INVOKABLE void onGenderclick() const;
    Q_INVOKABLE void OnNextClick();
    /// Leaves the page: the first time it marks the user as signed up, later it opens the profile.
    Q_INVOKABLE void OnBackClick() { PlayerDetails::finishEditing(); }

    void Init() override;
    void ExitAnimationOver() override;

protected:
    void OnGameUpdate(float dt) override;
    InputWidget& cityField() override { return *cityinputfield; }

private:
    bool isComplete() const;
    void save() const;
};
