#pragma once

#include "engine/scene_component.h"

/// The colour log. A line addressed to a developer is written only when the scene has chosen that developer.
class CLog : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Users { AllUsers, Tembel, Orsana, Wubric, Lunmer, Fendric, User01, User02, User03, User04 };
    Q_ENUM(Users)
    enum LogColors {
        None,
        Red,
        Orange,
        DullGreen,
        Green,
        BrightBlue,
        Yellow,
        DullRed,
        Purple,
        Greenish,
        DarkPurple,
        Brownish,
        DirtyGreen,
        WashedUpRed
    };
    Q_ENUM(LogColors)

    SCENE_VALUE(Users, m_CurrentUser, AllUsers)
    SCENE_VALUE(LogColors, m_UserLogColor, None)

    static inline Users CurrentUser = AllUsers;
    static inline LogColors m_LogColor = None;

    static void Add(const QString& message, Users user = AllUsers);

protected:
    void Start() override;
};
