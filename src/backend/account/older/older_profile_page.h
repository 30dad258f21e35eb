#pragma once

#include "core/shell/exit_code_page.h"

class Picture;
class TextWidget;

/// The older profile page: the name and the avatar that the older edit page stored.
class CProfilePage : public ExitCodePage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(TextWidget, m_playername)
    SCENE_REF(Picture, m_pic)

public:
    Q_INVOKABLE void OnBackClick();
    Q_INVOKABLE void OnChangeDetailsClick() { exitWith(ExitEditProfile); }

    void Init() override;

protected:
    void OnGameUpdate(float dt) override;

private:
    void refresh() const;
};
