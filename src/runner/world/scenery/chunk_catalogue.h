#pragma once

#include "runner/world/kit/mesh_library.h"

#include <QString>

/// What the road's chunk of one name looks like.
struct ChunkDesign {
    /// What the view must know besides the mesh.
    enum Feature { Plain, TunnelEntry, Tunnel, TunnelExit, BigWheel };

    /// The variant for the `serial`-th chunk of the road. No two designs share one, and so no dice.
    int variantFor(unsigned serial) const;

    Recipe build;
    /// How many different meshes are drawn from it, so that a long row of them does not repeat.
    int variants = 1;
    Feature feature = Plain;
    int firstVariant = 0;
};

/// Null for an unknown name.
const ChunkDesign* chunkDesign(const QString& name);
