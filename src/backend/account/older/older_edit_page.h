#pragma once

#include "backend/account/city_auto_fill.h"
#include "core/shell/exit_code_page.h"

class ButtonWidget;
class CEditProfilePage;
class DropdownWidget;
class Picture;
class TextWidget;

/// One avatar to choose from.
class CAvtarProfilePicInfo : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, m_pic)
    BOUND_PROPERTY(bool, selected, setSelected, false)

public:
    Q_INVOKABLE void OnAvatarPicClick() const;

    CEditProfilePage* page = nullptr;
    int m_avtar_ID = 0;
};

/// The older edit page, with avatar tiles and gender buttons. It has preference keys of its own.
class CEditProfilePage : public ExitCodePage, public CityAutoFill {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(InputWidget, m_playername)
    SCENE_REF(InputWidget, cityinputfield)
    SCENE_REF(TextWidget, m_player_Bio)
    SCENE_REF(TextWidget, m_NickNameText)
    SCENE_REF(TextWidget, m_Age)
    SCENE_REF(DropdownWidget, m_Agedropdown)
    SCENE_REF(DropdownWidget, m_Citydropdown)
    SCENE_VALUE(QStringList, City_name_list, QStringList())
    SCENE_REF(ButtonWidget, m_maleButton)
    SCENE_REF(ButtonWidget, m_femaleButton)
    SCENE_REF(ButtonWidget, m_saveButton)
    SCENE_REF(QQuickItem, m_notifytext)
    SCENE_REF(QQmlComponent, m_avatarTemplate)
    SCENE_REF(QQuickItem, m_avatarParent)

public:
    Q_INVOKABLE void OnMaleClick();
    Q_INVOKABLE void OnFemaleClick();
    Q_INVOKABLE void OnAgeNoClick() const;
    Q_INVOKABLE void OnCityClick() const;
    Q_INVOKABLE void OnSaveClick();
    Q_INVOKABLE void OnSkipClick() { exitWith(ExitSkipped); }
    void chooseAvatar(int id);

    void Init() override;
    void DeInit() override;
    void ExitAnimationOver() override;

protected:
    void OnGameUpdate(float dt) override;
    InputWidget& cityField() override { return *cityinputfield; }

private:
    enum { ExitSaved = 20, ExitSkipped };

    void makeAvatarTiles();
    void chooseGender(int gender);
    void showGender() const;
    void allowSaving(bool allowed) const;
    bool hasNameAndCity() const;
    void save() const;

    QList<CAvtarProfilePicInfo*> tiles_;
    int avatarId_ = 0;
};
