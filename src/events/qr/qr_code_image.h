#pragma once

#include "platform/json_fields.h"

#include <QImage>

/// What the user's code tells the promoter.
struct CDataWithQR {
    QString m_userID;
    int m_taskID = 0;
    JSON_FIELDS(m_userID, m_taskID)
};

/// The record's JSON as a QR code with its quiet zone; null when it is too long for one.
QImage qrCodeImage(const CDataWithQR& data);
