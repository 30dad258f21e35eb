#pragma once

#include "engine/scene_component.h"

#include <deque>

class Runner_SceneManager;

/// One piece of road. A piece is a value, not a shared instance, so a zone can follow itself without a gap.
struct Runner_Chunk {
    QString name;
    /// Of its middle.
    double z = 0;
    double previousZ = 0;
    /// Where the bike's triggers saw it last.
    double sweptZ = 0;
    bool barricades = false;
    /// Counts up along the road.
    unsigned serial = 0;

    float zAt(float blend) const { return float(previousZ + (z - previousZ) * blend); }
};

/// Streams the road: zone after zone, moved toward the bike and taken off behind it.
class LevelManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Runner_SceneManager, runnerObj)

public:
    void LoadChucks() { Reset(); }
    /// A new zone order, laid out from the position that the last run had reached.
    void Reset();
    /// The length of unbroken road ahead of the bike.
    float roadAhead() const;

    /// From the nearest to the farthest.
    std::deque<Runner_Chunk> chunkList;
    QStringList finalsequence;
    int sequenceCounter = 0;

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    void GenerateFinalSequence();
    void appendZone();
    /// A key without a table keeps the one in force.
    void LoadingBlendChunks(const QString& key);
    void append(const QStringList& names);
    void DestroyChunk();

    QStringList blendChunkName;
};
