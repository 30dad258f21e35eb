/*
 * Writes the record as JSON, encodes it as a QR code and draws that with one pixel per module
 * before enlarging it. A record the encoder rejects gives a null image, which callers must expect.
 */
#include "events/qr/qr_code_image.h"

#include "platform/json.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

QImage qrCodeImage(const CDataWithQR& data) {
    constexpr int quietZone = 4;
    constexpr int pixelsPerModule = 18;
    constexpr int mediumCorrection = 4;

    ZXing::BitMatrix modules;
    try {
        modules = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                      .setEncoding(ZXing::CharacterSet::UTF8)
                      .setEccLevel(mediumCorrection)
                      .setMargin(quietZone)
                      .encode(Json::write(data).toStdString(), 0, 0);
    } catch (const std::invalid_argument&) {
        return {};
    }

    // The matrix already includes the quiet zone: 29 modules with 4 on either side make 37, and 18
    // pixels for each give a picture 666 pixels wide.
    QImage image(modules.width(), modules.height(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, modules.get(x, y) ? Qt::black : Qt::white);
    }
    // Enlarged here, or the smooth scaling of a picture would blur the modules.
    return image.scaled(image.size() * pixelsPerModule);
}
