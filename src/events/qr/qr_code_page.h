#pragma once

#include "engine/widgets/graphics.h"
#include "engine/widgets/picture.h"
#include "events/tasks/task_page.h"

/// Shows the user's code for the selected task, and asks the promo service whether a promoter confirmed it.
/// The page's clips are those of its failure pop-up.
class CGenerateQRCodePage : public TaskPage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, GeneratedImg)
    SCENE_REF(QQuickItem, QRFailureObj)
    SCENE_REF(TextWidget, placeText)

public:
    CGenerateQRCodePage() : TaskPage(CAnalyticManager::QR_CODE_GENERATE_PAGE) {}

    Q_INVOKABLE void handleSubmitOnQRGeneration();
    Q_INVOKABLE void handleOnQRFailureTryAgainClick() { PlayExitAnimation(); }
    Q_INVOKABLE void handleBackOnQRGeneration();
    /// Opens the scanner, by way of the camera permission page if need be.
    Q_INVOKABLE void LoadQRCodeAfterScanClick();

    // The answers of the completion check
    void OnQRCompletion();
    void OnQRFailure();
    void EmptyGeneratedImage() const;

    void Init() override;
    void PlayEntryAnimation() override;
    void EntryAnimationOver() override;
    void ExitAnimationOver() override;

private:
    bool failureobj = false;
};
