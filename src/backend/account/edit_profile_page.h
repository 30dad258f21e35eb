#pragma once

#include "backend/account/city_auto_fill.h"
#include "core/shell/exit_code_page.h"

class DropdownWidget;
class Picture;
class TextWidget;

/// Changes what the sign-up page asked for.
class CEditProfileUIPage : public ExitCodePage, public CityAutoFill {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(TextWidget, m_Titleplayername)
    SCENE_REF(TextWidget, m_Titleplayerusername)
    SCENE_REF(InputWidget, m_playername)
    /// The favourite celebrity's name.
    SCENE_REF(InputWidget, m_Avatar)
    SCENE_REF(InputWidget, cityinputfield)
    SCENE_REF(TextWidget, m_Age)
    SCENE_REF(TextWidget, m_Gender)
    SCENE_REF(DropdownWidget, m_Agedropdown)
    SCENE_REF(DropdownWidget, m_Genderdropdown)
    SCENE_REF(Picture, m_pic)

public:
    Q_INVOKABLE void OnAgeNoClick() const;
    Q_INVOKABLE void onGenderclick() const;
    /// Keeps the changes on this device, where an empty field keeps its stored value.
    Q_INVOKABLE void OnSaveClick();
    /// Sends the saved profile to the profile service.
    Q_INVOKABLE void OnNextClick();

    void Init() override;

protected:
    InputWidget& cityField() override { return *cityinputfield; }
};
