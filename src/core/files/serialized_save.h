/*
 * Stores a value as JSON beside a tag for its type, so that it is read back only as the type that
 * wrote it. Files and base64 strings share the same packing and the same check. The base is
 * inherited privately, which keeps its untagged Save and Load from callers.
 */
#pragma once

#include "core/files/save_json_file.h"
#include "platform/json.h"

/// Records (see JSON_FIELDS) and texts as binary files in the data folder.
class SerializedSave : private SaveJsonFile {
public:
    using SaveJsonFile::DeleteAllFile;
    using SaveJsonFile::DeleteFile;
    using SaveJsonFile::FileExist;

    template <class T>
    static bool Save(const QString& name, const T& data) {
        return SaveJsonFile::Save(name, pack(typeOf<T>(), Json::write(data)));
    }

    /// A file that does not hold a T is replaced by a default one; a missing file only on request.
    template <class T>
    static void Load(const QString& name, T& data, bool a_bMakeDefault) {
        if (FileExist(name)) {
            if (auto stored = deserialize<T>(SaveJsonFile::Load(name))) {
                data = std::move(*stored);
                return;
            }
            discardCorrupt(name);
        } else if (!a_bMakeDefault) {
            // The caller's data stays as it was.
            return;
        }
        // The default is also written out, so that the next Load finds a valid file.
        data = T{};
        Save(name, data);
    }

    static void UpdateFile(const QString& name, const QString& text);
    static void AddOrUpdateKeysToLocal(const QString& name, const QString& text) { Save(name, text); }
    static QString FindDocumentByKeyValueFromLocal(const QString& name);

    template <class T>
    static QString SerializeToString(const T& data) {
        // Base64 is plain ASCII, so Latin-1 loses nothing in either direction.
        return QString::fromLatin1(pack(typeOf<T>(), Json::write(data)).toBase64());
    }

    template <class T>
    static std::optional<T> DeserializeFromString(const QString& text) {
        return deserialize<T>(QByteArray::fromBase64(text.toLatin1()));
    }

private:
    struct Packed {
        QByteArray type;
        QByteArray json;
    };

    // A record's tag is its jsonKeys. When those change, files saved before no longer match, and
    // Load replaces them with defaults.
    template <class T>
    static QByteArray typeOf() {
        if constexpr (std::is_same_v<T, QString>)
            return "text";
        else
            return T::jsonKeys;
    }

    template <class T>
    static std::optional<T> deserialize(const QByteArray& bytes) {
        // Bytes that cannot be unpacked give an empty tag, which fails the comparison like a wrong
        // type does.
        const Packed packed = unpack(bytes);
        return packed.type == typeOf<T>() ? Json::read<T>(packed.json) : std::nullopt;
    }

    static QByteArray pack(const QByteArray& type, const QByteArray& json);
    static Packed unpack(const QByteArray& bytes);
    static void discardCorrupt(const QString& name);
};
