#pragma once

#include "engine/scene_component.h"

class CBellClickUIPage;
class Picture;

/// One banner of the bell panel. Its link names a task of the selected celebrity.
class CBannerInfoscript : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, m_Baneer_image)

public:
    int BannerID = 0;
    QString Bannerlink;
    CBellClickUIPage* page = nullptr;
};
