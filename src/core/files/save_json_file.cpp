/*
 * Static access to the device's data folder, with the outcome of saves and deletions written to
 * the log. No state is kept between calls.
 */
#include "core/files/save_json_file.h"

#include "engine/log.h"
#include "platform/data_folder.h"
#include "platform/device.h"

namespace {
const DataFolder& folder() {
    return Device::get().dataFolder();
}
} // namespace

bool SaveJsonFile::FileExist(const QString& name) {
    return folder().exists(name);
}

bool SaveJsonFile::Save(const QString& name, const QByteArray& text) {
    const bool saved = folder().write(name, text);
    Log::line((saved ? "" : "Could not save ") + folder().pathOf(name));
    return saved;
}

QByteArray SaveJsonFile::Load(const QString& name) {
    // No value from the folder becomes empty bytes, so a caller needs FileExist to tell a missing
    // file from an empty one.
    return folder().read(name).value_or(QByteArray());
}

void SaveJsonFile::DeleteFile(const QString& name) {
    folder().remove(name);
    // Checked after the removal: a path in the log means that the file is still there.
    Log::line(FileExist(name) ? "Flie Exists : " + folder().pathOf(name) : "Flie is not Exists ");
}

void SaveJsonFile::DeleteAllFile() {
    Log::line("Delete All File " + folder().path());
    for (const QString& name : folder().files())
        folder().remove(name);
}
