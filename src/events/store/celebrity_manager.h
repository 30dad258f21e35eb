#pragma once

#include "engine/scene_component.h"
#include "events/store/celebrity_data.h"

/// A celebrity's built-in pictures, as resource paths for Picture::setSource.
class EachCelebrityBGTextures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, ID, 0)
    SCENE_VALUE(QString, m_GameStartTexture, "")
    SCENE_VALUE(QString, m_GameEndTexture, "")
};

/// The store of the event programme, and of the celebrity and the task that the user is working on. A lookup
/// gives the first match in document order, else null or empty text.
class CCelebrityManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(EachCelebrityBGTextures, m_listOfCelebrityBGTexture)

public:
    /// Never null; each load replaces it whole.
    std::shared_ptr<CCelebrityData> m_CelebrityData = std::make_shared<CCelebrityData>();
    CelebrityPtr CurrentSelectedCelebrity;
    TaskPtr CurrentSelectedTask;
    QList<TaskPtr> m_currentCelebrityLocationTask;
    QList<TaskPtr> m_currentCelebrityQRTask;
    QList<TaskPtr> m_currentCelebrityGameTask;
    CCelebrityBanner m_HomeBanner;
    QList<CCelebrityBanner> m_lstofCelebrityBanner;

    /// Rebuilds the banner groups.
    void AddBannerData();

    void setCurrentCelebrity(int celebrityID);
    /// Sorts the celebrity's tasks into the three lists.
    void setCurrentCelebrityTask(int celebrityID);
    void SetCelebrityQRCodeTask(int celebrityID);
    void SetCelebrityLocationTask(int celebrityID);
    void SetCelebrityGameTask(int celebrityID);
    void Deinit();

    CelebrityPtr getCelebrity(int celebrityID) const { return m_CelebrityData->celebrity(celebrityID); }
    /// The tasks of every celebrity with that id.
    QList<TaskPtr> tasksOf(int celebrityID) const;
    TaskPtr getCelebrityTask(int celebrityID, int taskID) const;
    TaskPtr GetCelebrityGameTask(int taskID) const;
    TaskPtr GetCelebrityLocationTask(int taskID) const;
    TaskPtr GetCelebrityQRTask(int taskID) const;
    QString getCelebrityIconURL(int celebrityID, int taskID) const;
    QString getCelebrityIconURL(int celebrityID) const;
    QString getCelebrityBGURL(int celebrityID) const;
    bool IsCelebrityID(int celebrityID) const { return getCelebrity(celebrityID) != nullptr; }
    bool IsTaskID(int taskID) const;
    int getCelebrityGameCount(int celebrityID) const;
    /// QR tasks have a place too, and are included.
    int getCelebrityLocationCount(int celebrityID) const;
    int getCelebrityQRScanCount(int celebrityID) const;

    /// The last entry of `m_listOfCelebrityBGTexture` with that id, or null.
    const EachCelebrityBGTextures* builtInPictures(int celebrityID) const;

private:
    void setBannerData();
};
