/*
 * Checks the generated meshes against the measures that the game rules use: road chunks against
 * the kerb and chunk size, vehicles against their templates' width and length. These tests view a
 * mesh's bytes as vertices, sort them by finish into solid things and road, and measure positions.
 * The tunnel test works on chunk names and their designs alone and counts entries and exits in
 * each blend.
 */
#include "runner/road/road_tables.h"
#include "runner/world/models/vehicles.h"
#include "runner/world/scenery/chunk_catalogue.h"
#include "support/printers.h"

namespace {

std::span<const Vertex> verticesOf(const Mesh& mesh) {
    // Views the mesh's own bytes without a copy, so the span must not outlive the mesh.
    return {reinterpret_cast<const Vertex*>(mesh.vertices.data()),
            size_t(mesh.vertices.size()) / sizeof(Vertex)};
}

// Leans on the order of Finish, as isRoad() does: what comes before Lanes is solid, and Lanes up
// to and including Asphalt is road.
bool isSolid(const Vertex& vertex) {
    return Finish(vertex.finish) < Finish::Lanes;
}

bool isRoad(const Vertex& vertex) {
    return !isSolid(vertex) && Finish(vertex.finish) <= Finish::Asphalt;
}

TEST(Scenery, EveryChunkHasRoadFromEndToEndAndNothingStandsOnIt) {
    for (const QString& name : RoadTables::chunkNames()) {
        SCOPED_TRACE(name.toStdString());
        const ChunkDesign* design = chunkDesign(name);
        ASSERT_TRUE(design);
        for (unsigned serial = 0; serial < unsigned(design->variants); ++serial) {
            const Mesh& mesh = meshOf(design->build, design->variantFor(serial), Detail::Lavish);
            const std::span<const Vertex> vertices = verticesOf(mesh);
            float paved = 0;
            for (size_t i = 0; i < vertices.size(); ++i) {
                const QVector3D at = vertices[i].position;
                ASSERT_FALSE(isSolid(vertices[i]) && std::abs(at.x()) < Road::kerb - 0.01F && at.y() < 5.5F);
                // Road is laid in cells of four corners, the third opposite the first.
                if (isRoad(vertices[i])) {
                    // A cell adds its length only if it reaches from kerb to kerb, so narrower
                    // pieces do not count on top.
                    if (at.x() == -Road::kerb && vertices[i + 2].position.x() == Road::kerb)
                        paved += vertices[i + 2].position.z() - at.z();
                    // Skips the cell's other three corners; with the loop's own step that makes
                    // four.
                    i += 3;
                }
            }
            EXPECT_NEAR(paved, Road::chunkSize, 0.01);
        }
    }
}

TEST(Scenery, EveryRoadThroughTheTunnelEntersOnceAndLeavesOnce) {
    for (const auto& [key, names] : RoadTables::blends().toStdMap()) {
        const auto count = [&names = names](ChunkDesign::Feature feature) {
            return std::ranges::count(names, feature,
                                      [](const QString& name) { return chunkDesign(name)->feature; });
        };
        // The comparison yields 1 or 0, which is the number expected: one entry if the road leads
        // into the tunnel, otherwise none.
        EXPECT_EQ(count(ChunkDesign::TunnelEntry), key.endsWith("squaretunnelblend")) << key.toStdString();
        EXPECT_EQ(count(ChunkDesign::TunnelExit), key.startsWith("squaretunnel")) << key.toStdString();
    }
}

// A crash into thin air, or a ride through a bumper, would feel unfair.
TEST(Scenery, VehiclesAreAsLargeAsWhatTheBikeHits) {
    for (const VehicleTemplate& model : vehicleTemplates) {
        for (const bool oncoming : {false, true}) {
            float side = 0;
            float nearEnd = 0;
            for (const Vertex& vertex : verticesOf(vehicleMesh(model, oncoming, Detail::Full))) {
                if (isSolid(vertex)) {
                    side = std::max(side, std::abs(vertex.position.x()));
                    nearEnd = std::max(nearEnd, -vertex.position.z());
                }
            }
            EXPECT_NEAR(side, model.width() / 2, 0.15) << model.name;
            EXPECT_NEAR(nearEnd, model.length() / 2, 0.15) << model.name;
        }
    }
}

} // namespace
