#pragma once

#include "engine/widgets/scrolling.h"
#include "events/store/celebrity_data.h"

#include <QQmlComponent>

/// Shows the next three banners at each opening and, once every full page has been shown, three at random.
class BannerCarousel : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(CarouselWidget, ssObj)
    SCENE_REF(QQmlComponent, scrollElementObj)
    SCENE_REF(QQuickItem, parentTransformOfElements)
    SCENE_VALUE(float, spacingFactor, 0)
    SCENE_VALUE(int, maxChildren, 0)
    BOUND_PROPERTY(bool, empty, setEmpty, true)

public:
    /// `logsBuild`: each build is written to the colour log.
    BannerCarousel(const char* counterKey, bool logsBuild) : counterKey_(counterKey), logsBuild_(logsBuild) {}

    /// Takes up the saved page count, and builds. With none saved the walk starts over, unless a banner of
    /// this carousel has just been used.
    void open(bool afterBannerPress);
    void makeElements();
    void clear();
    int savedCounter() const;

    QList<QQuickItem*> ListofElements;

protected:
    /// Collects the banners that the walk goes through.
    virtual QList<BannerPtr> makestaticElements() const = 0;

private:
    QList<BannerPtr> nextPage(const QList<BannerPtr>& all);
    void log(const QString& what, qsizetype number) const;

    const char* counterKey_;
    bool logsBuild_;
    int bannercounter = 0;
    /// The banners that the walk has passed since the app started.
    int count = 0;
};

/// The selected celebrity's banners.
class UI_Celb_InfinityScrollScript : public BannerCarousel {
    Q_OBJECT
    QML_ELEMENT

public:
    UI_Celb_InfinityScrollScript() : BannerCarousel("celbbannercounter", true) {}

    /// The set-up of a page that shows this carousel.
    void openForPage();

protected:
    QList<BannerPtr> makestaticElements() const override;
};

class UI_Home_InfinityScrollScript : public BannerCarousel {
    Q_OBJECT
    QML_ELEMENT

public:
    UI_Home_InfinityScrollScript() : BannerCarousel("bannercounter", false) {}

protected:
    QList<BannerPtr> makestaticElements() const override;
};
