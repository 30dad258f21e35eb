/*
 * Packs a type tag and a JSON text into one two-element CBOR array and takes it apart again, so
 * that a reader can check the tag first.
 */
#include "core/files/serialized_save.h"

#include "engine/log.h"

#include <QCborArray>

QByteArray SerializedSave::pack(const QByteArray& type, const QByteArray& json) {
    return QCborArray{type, json}.toCborValue().toCbor();
}

SerializedSave::Packed SerializedSave::unpack(const QByteArray& bytes) {
    QCborParserError problem;
    const QCborArray parts = QCborValue::fromCbor(bytes, &problem).toArray();
    // CBOR of another shape needs no check: a missing or different element reads as empty bytes.
    if (problem.error != QCborError::NoError)
        return {};
    return {parts.at(0).toByteArray(), parts.at(1).toByteArray()};
}

void SerializedSave::discardCorrupt(const QString& name) {
    Log::line("Could not deserialize the file since: it holds no such record. "
              "Deleting the corrupt save file and resetting the values to default");
    DeleteFile(name);
}

void SerializedSave::UpdateFile(const QString& name, const QString& text) {
    // Save is this class's template, so the text is packed with its tag.
    if (FileExist(name))
        Save(name, text);
    else
        Log::line(name + " File is not Exists. Can't Update any data");
}

QString SerializedSave::FindDocumentByKeyValueFromLocal(const QString& name) {
    const QByteArray bytes = SaveJsonFile::Load(name);
    // A file that holds a record instead of a text yields the record's raw JSON.
    return deserialize<QString>(bytes).value_or(QString::fromUtf8(unpack(bytes).json));
}
