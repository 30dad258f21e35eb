/*
 * Describes the device by one of three fixed sets of figures, chosen by the tier option or, when
 * that is automatic, by whether drawing is done in software. The identifier comes from a file in
 * the data folder, so it stays the same between runs.
 */
#include "platform/phone/device_figures.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QUuid>

namespace {

bool drawsInSoftware() {
    if (QQuickWindow::graphicsApi() == QSGRendererInterface::Software)
        return true;
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    // No usable OpenGL context counts as software drawing. glGetString below needs the context to
    // be current.
    if (!context.create() || !context.makeCurrent(&surface))
        return true;
    const QByteArray renderer(reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)));
    // These are Mesa's software renderers.
    return renderer.contains("llvmpipe") || renderer.contains("softpipe");
}

QString identifierIn(const DataFolder& folder) {
    const QString file = "device-id";
    QByteArray identifier = folder.read(file).value_or(QByteArray()).trimmed();
    // A missing, unreadable or blank file leads to a new identifier of 32 hex digits.
    if (identifier.isEmpty()) {
        identifier = QUuid::createUuid().toByteArray(QUuid::Id128);
        folder.write(file, identifier);
    }
    return QString::fromUtf8(identifier);
}

} // namespace

DeviceInfo describeDevice(const PhoneOptions& options, const DataFolder& folder) {
    using Tier = PhoneOptions::Tier;
    const auto figures = [&](int processors, int memory, int graphicsMemory) {
        return DeviceInfo{identifierIn(folder), options.appVersion, processors, memory,
                          graphicsMemory,       options.editor};
    };
    if (options.tier == Tier::Low)
        return figures(2, 2048, 512);
    if (options.tier == Tier::Middle || (options.tier == Tier::Automatic && drawsInSoftware()))
        return figures(6, 4096, 1536);
    return figures(8, 8192, 4096);
}
