#pragma once

#include "core/shell/exit_code_page.h"

class Picture;
class TextWidget;

/// The user's name, city and event statistics.
class CProfileUIPage : public ExitCodePage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(TextWidget, m_TitleUserName)
    SCENE_REF(TextWidget, m_TitleCityName)
    SCENE_REF(TextWidget, m_rank)
    SCENE_REF(TextWidget, m_jackpot)
    SCENE_REF(TextWidget, m_points)
    SCENE_REF(TextWidget, m_TourParticipated)
    SCENE_REF(TextWidget, m_Taskcompleted)
    SCENE_REF(TextWidget, m_Highest_rank)
    SCENE_REF(TextWidget, m_Lifetime_points)
    SCENE_REF(Picture, m_pic)
    SCENE_REF(Picture, GeneratedImg)

public:
    Q_INVOKABLE void OnEditClick() { exitWith(ExitEditProfile); }
    void setUIPointsOnReceivingScore(QString text) const;

    void Init() override;
};
