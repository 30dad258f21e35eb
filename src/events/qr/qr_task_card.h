/*
 * Declares the card that shows one QR task, or an empty slot, in the list's carousel. The list
 * page is only forward declared, since the card needs no more than a pointer to it here.
 */
#pragma once

#include "engine/widgets/controls.h"
#include "engine/widgets/picture.h"
#include "events/cards/card_carousel.h"

class preQrScanScript;
struct CTask;

/// A card of the QR task list.
class qrScanElement : public CarouselCard {
    Q_OBJECT
    QML_NAMED_ELEMENT(QrScanElement)
    SCENE_REF(QQuickItem, NormalObj)
    SCENE_REF(QQuickItem, AlreadyDoneObj)
    SCENE_REF(ButtonWidget, scanButton)
    SCENE_REF(TextWidget, locationInfo)
    SCENE_REF(TextWidget, Step_1_text)
    SCENE_REF(TextWidget, Step_2_text)
    SCENE_REF(TextWidget, Step_3_text)
    SCENE_REF(Picture, Task_Image)

public:
    void showTask(const CTask& task, bool done);
    void showPlaceholder() const;

    Q_INVOKABLE void OnScanClick() const;
    Q_INVOKABLE void OnStepsClick() const;

    // Set by the list right after creation; both click handlers use it unchecked.
    preQrScanScript* m_Parent = nullptr;
};
