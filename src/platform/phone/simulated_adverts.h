#pragma once

#include "engine/scene_ref.h"
#include "platform/outside_services.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// An advert service with one advert of its own. The app stands still behind it.
class SimulatedAdverts : public QObject, public AdvertService {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the phone")
    /// Empty while no advert shows.
    BOUND_PROPERTY(QString, placement, setPlacement, "")
    /// How much of the advert has played, from 0 to 1.
    BOUND_PROPERTY(float, progress, setProgress, 0)

public:
    SimulatedAdverts();

    /// Before the advert has played to its end, this skips it.
    Q_INVOKABLE void close();

    void setListener(Listener didFinish) override { listener_ = std::move(didFinish); }
    void initialize(const QString& gameId, bool /*testMode*/) override { initialized_ = !gameId.isEmpty(); }
    bool isReady(const QString& name) const override;
    void show(const QString& name) override;

    /// Whether the service has an advert to give.
    bool inStock = true;

private:
    void report(const QString& name, Result result) const;

    Listener listener_;
    bool initialized_ = false;
};
