/*
 * Keeps a pool of models for each pair of mesh and style. Each draw takes the next model of its
 * pool, creating one when the pool runs out, and finishFrame() hides those that were not taken and
 * starts the count again. Materials lie in one flat list, ordered by style and then by layer,
 * which both the models and setUniform() index into.
 */
#include "runner/world/view/world_stage.h"

#include "runner/world/kit/mesh_library.h"
#include "runner/world/kit/sign_sheet.h"

#include <QQmlListReference>
#include <QQuick3DGeometry>
#include <QQuick3DTextureData>

namespace {

class SheetData : public QQuick3DTextureData {
public:
    // The byte array copies the pixels, so the image may go when this returns. Four bytes a pixel
    // leave no padding at the row ends, so the rows follow each other as the texture expects.
    explicit SheetData(QQuick3DObject* parent) : QQuick3DTextureData(parent) {
        const QImage sheet = SignSheet::paint();
        setSize(sheet.size());
        setFormat(RGBA8);
        setTextureData({reinterpret_cast<const char*>(sheet.constBits()), sheet.sizeInBytes()});
    }
};

QQuick3DGeometry* geometryOf(const Mesh& mesh, float sortingDepth, QQuick3DObject* parent) {
    using Attribute = QQuick3DGeometry::Attribute;
    auto* geometry = new QQuick3DGeometry(parent);
    geometry->setStride(sizeof(Vertex));
    geometry->setVertexData(mesh.vertices);
    geometry->setIndexData(mesh.indices);
    geometry->addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
    // The colour travels in the normal's slot, so a shader has to read it from there.
    geometry->addAttribute(Attribute::NormalSemantic, offsetof(Vertex, colour), Attribute::F32Type);
    geometry->addAttribute(Attribute::TexCoordSemantic, offsetof(Vertex, uv), Attribute::F32Type);
    geometry->addAttribute(Attribute::IndexSemantic, 0, Attribute::U16Type);

    // Nothing is culled by its bounds: they only set the drawing order, in which later layers are nearer.
    int first = 0;
    // An empty layer gets no subset. With index counts of 30, 0 and 12, the subsets start at 0 and
    // 30.
    for (int layer = 0; layer < layerCount; ++layer) {
        const QVector3D place(0, 0, sortingDepth - 0.05F * float(layer));
        if (const int count = mesh.indexCounts[size_t(layer)])
            geometry->addSubset(std::exchange(first, first + count), count, place, place);
    }
    geometry->setBounds({0, 0, sortingDepth}, {0, 0, sortingDepth});
    return geometry;
}

// Three equal points cover no pixel, yet they give each layer indices, and so a subset and a
// material.
void speckOnEveryLayer(Kit& kit) {
    const QVector3D speck[] = {{0, -9, 0}, {0, -9, 0}, {0, -9, 0}};
    for (int layer = 0; layer < layerCount; ++layer)
        kit.polygon(Layer(layer), speck, {}, {0, 1, 0}, 0);
}

} // namespace

// The materials must be in place before this. The specks stay visible through the first
// finishFrame() and are hidden by the second, as nothing draws them again.
void WorldStage::prepare() {
    auto* sheet = new SheetData(qobject_cast<QQuick3DObject*>(root));
    signSheet->setProperty("textureData", QVariant::fromValue<QQuick3DTextureData*>(sheet));
    for (const Style style : {Style::Near, Style::Far, Style::Bike})
        draw(meshOf(speckOnEveryLayer), style, {});
}

// The pool is found by the mesh's address, so a mesh must stay where it is for as long as the
// stage may draw it. The sorting depth counts only when the pool's geometry is first built.
QObject* WorldStage::nextModel(const Mesh& mesh, Style style, float sortingDepth) {
    Pool& pool = pools_[{&mesh, style}];
    if (pool.drawn == pool.models.size()) {
        auto* parent = qobject_cast<QQuick3DObject*>(root);
        if (!pool.geometry)
            pool.geometry = geometryOf(mesh, sortingDepth, parent);
        auto* added = qobject_cast<QQuick3DObject*>(model->create(model->creationContext()));
        added->setParent(parent);
        added->setParentItem(parent);
        added->setProperty("geometry", QVariant::fromValue(qobject_cast<QQuick3DGeometry*>(pool.geometry)));
        const QQmlListReference used(added, "materials");
        // Skips the same empty layers as geometryOf(), so that the materials line up with the
        // subsets.
        for (int layer = 0; layer < layerCount; ++layer) {
            if (mesh.indexCounts[size_t(layer)] > 0)
                used.append(materials[int(style) * layerCount + layer]);
        }
        pool.models.append(added);
    }
    return pool.models[pool.drawn++];
}

void WorldStage::draw(const Mesh& mesh, Style style, QVector3D position, QQuaternion rotation) {
    QObject* next = nextModel(mesh, style, 0);
    next->setProperty("position", position);
    // A node takes a rounding error for a change, and would keep a still window drawing.
    if ((next->property("rotation").value<QQuaternion>() - rotation).length() > 1e-5F)
        next->setProperty("rotation", rotation);
}

void WorldStage::drawSky(const Mesh& mesh, QVector3D position) {
    nextModel(mesh, Style::Near, 2000)->setProperty("position", position);
}

void WorldStage::finishFrame() {
    // Only models whose visibility changes are touched: with 5 shown before and 3 drawn now,
    // models 3 and 4 are hidden; the other way round, they are shown.
    for (auto& [key, pool] : pools_) {
        for (qsizetype i = std::min(pool.drawn, pool.shown); i < std::max(pool.drawn, pool.shown); ++i)
            pool.models[i]->setProperty("visible", i < pool.drawn);
        pool.shown = std::exchange(pool.drawn, 0);
    }
}

void WorldStage::setUniform(const char* name, const QVariant& value) {
    for (QObject* material : std::as_const(materials))
        material->setProperty(name, value);
}

void WorldStage::setUniform(Style style, const char* name, const QVariant& value) {
    for (QObject* material : materials.mid(int(style) * layerCount, layerCount))
        material->setProperty(name, value);
}

#include "moc_world_stage.cpp"
