#include "fuzz_target.h"

#include "core/files/save_json_file.h"
#include "core/log/colour_log.h"
#include "engine/log.h"

#include <QHash>

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    fuzz(QByteArray(data, qsizetype(size)));
    return 0;
}

// In place of the app around the readers: no log, and files in memory.

void Log::line(const QString& /*text*/) {}

void CLog::Add(const QString& /*message*/, Users /*user*/) {}

namespace {
QHash<QString, QByteArray> files;
}

bool SaveJsonFile::FileExist(const QString& name) {
    return files.contains(name);
}

bool SaveJsonFile::Save(const QString& name, const QByteArray& text) {
    files[name] = text;
    return true;
}

QByteArray SaveJsonFile::Load(const QString& name) {
    return files.value(name);
}

void SaveJsonFile::DeleteFile(const QString& name) {
    files.remove(name);
}
