#pragma once

#include "engine/scene_component.h"

#include <QHash>
#include <QPointer>
#include <QUrl>

/// Loads and unloads scenes by name. The first one fills the screen; later ones go into its SceneSlot.
class Scenes : public QObject {
    Q_OBJECT

public:
    Scenes(QQmlEngine& qml, QQuickItem& screen);
    ~Scenes() override;
    static Scenes& get();

    void declare(const QString& name, const QUrl& source) { sources_[name] = source; }

    /// Loads, wakes and starts the main scene at once. Throws SceneError.
    QQuickItem* loadMain(const QString& name);

    /// Both take effect at the end of the frame, in the order asked. A scene is never loaded twice.
    void loadAdditive(const QString& name) { requests_.append({name, true}); }
    void unload(const QString& name) { requests_.append({name, false}); }

    bool isLoaded(const QString& name) const { return loaded_.contains(name); }
    QQuickItem* root(const QString& name) const { return loaded_.value(name); }
    QString activeScene() const { return active_; }
    void setActiveScene(const QString& name) { active_ = name; }

signals:
    void sceneLoaded(const QString& name);
    void sceneUnloaded(const QString& name);

private:
    struct Request {
        QString name;
        bool load;
    };

    QQuickItem* load(const QString& name, QQuickItem* parent);
    void serveRequests();

    QQmlEngine& qml_;
    QQuickItem& screen_;
    QQuickItem* slot_;
    QHash<QString, QUrl> sources_;
    QHash<QString, QPointer<QQuickItem>> loaded_;
    QList<Request> requests_;
    QString active_;
};

/// Marks the depth in the main scene at which added scenes are drawn.
class SceneSlot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
};
