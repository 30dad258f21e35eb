#pragma once

#include "core/shell/ui_page.h"

/// A page that lies over any screen until its back control or the back key closes it.
class OverlayPage : public UIPage {
    Q_OBJECT
    QML_ANONYMOUS

public:
    Q_INVOKABLE virtual void OnBackClick();
    bool holdsBackKey() const override { return Active; }

    void Init() override;
    void ExitAnimationOver() override;

protected:
    void OnGameUpdate(float dt) override;

private:
    bool once = false;
};

class CInaformationSettingPage : public OverlayPage {
    Q_OBJECT
    QML_ELEMENT

public:
    // The page shows what each document says; none has a link yet.
    Q_INVOKABLE void OnGlobalTermOfClick() {}
    Q_INVOKABLE void OnIndiaSupplementalTermsClick() {}
    Q_INVOKABLE void OnPrivacyPolicyClick() {}
    Q_INVOKABLE void OnGlobalPrivacyyPolicyClick() {}
};

class CInformationTermsandcondPage : public OverlayPage {
    Q_OBJECT
    QML_ELEMENT

public:
    /// At once, without a clip.
    void OnBackClick() override;
};

class CLanguagePage : public OverlayPage {
    Q_OBJECT
    QML_ELEMENT
};

class CPrizesPage : public OverlayPage {
    Q_OBJECT
    QML_ELEMENT
};
