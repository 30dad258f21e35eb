/*
 * Tests how preferences, saves and JSON records survive restarts, damage, a full disk and bad
 * names. The Storage tests work in the journey's data folder, where a second launch() stands for a
 * restart and the raw files can be read or damaged in between. Lap and Other are small records
 * that go through the JSON mapper and the binary saves. The last test needs no app and calls the
 * mapper directly.
 */
#include "core/files/serialized_save.h"
#include "platform/pref_store.h"
#include "support/journey.h"

#include <sys/resource.h>

using namespace testing;

namespace {

// The initial values matter: they are what a reader finds when a key is missing or null, or when a
// whole file is replaced by a default.
struct Lap {
    QString rider = "nobody";
    int seconds = 0;
    QList<float> splits;
    JSON_FIELDS(rider, seconds, splits)
};

struct Other {
    QString rider;
    JSON_FIELDS(rider)
};

/// While it lives, no file can grow beyond a few bytes.
struct FullDisk {
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit is lowered. The hard one keeps its value, because an ordinary
        // process could not raise it again in the destructor. A write beyond the limit raises
        // SIGXFSZ, and it returns an error only in a process that ignores or handles that signal.
        const rlimit tiny{8, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }
    rlimit before{};
};

using Storage = Journey;

} // namespace

TEST_F(Storage, PreferencesSurviveARestartAndTheObscuredOnesAreUnreadableAndPrivate) {
    launch();
    PrefStore::SetString("PlayerID", "9876543210");
    // A double has 53 bits of precision and would round this number to 2^60, so the test notices
    // if a long passes through one.
    PrefStore::SetLong("long", (qint64(1) << 60) + 1);
    PrefStore::SetFloat("float", 1.2F);
    launch();
    EXPECT_EQ(PrefStore::GetString("PlayerID"), "9876543210");
    EXPECT_EQ(PrefStore::GetLong("long"), (qint64(1) << 60) + 1);
    EXPECT_EQ(PrefStore::GetFloat("float"), 1.2F);

    const QByteArray stored = SaveJsonFile::Load("preferences.dat");
    EXPECT_FALSE(stored.isEmpty() || stored.contains("PlayerID") || stored.contains("9876543210"));
    EXPECT_FALSE(
        QFile::permissions(dataPath("preferences.dat")).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));

    PrefStore::DeleteAll();
    EXPECT_FALSE(PrefStore::HasKey("PlayerID") || PlainPrefs::HasKey("App_Launch_First_Time"));
}

TEST_F(Storage, AnUnreadablePreferenceFileIsSetAsideEachTime) {
    const DataFolder folder(dataPath());
    for (const QString aside : {"preferences.dat.unreadable", "preferences.dat.unreadable-2"}) {
        launch();
        PrefStore::SetInt("best", 5);
        // The app is closed before its file is damaged, so that it cannot write over the damage.
        // One flipped bit in the last byte is enough to make the file unreadable. The second pass
        // must pick a new name and leave the first copy alone.
        close();
        QByteArray damaged = *folder.read("preferences.dat");
        damaged.back() ^= 1;
        folder.write("preferences.dat", damaged);
        launch();
        EXPECT_EQ(PrefStore::GetInt("best"), 0);
        EXPECT_EQ(folder.read(aside), damaged);
    }
}

TEST_F(Storage, AFullDiskLeavesTheOldContentWholeAndPreferencesCatchUpLater) {
    launch();
    SaveJsonFile::Save("board", "old");
    PrefStore::SetInt("best", 1);
    // The step lets the first value reach the file, so that there is old content to compare with.
    // The second value is set and stepped under the limit, must leave the file as it was, and has
    // to be there after the next launch.
    step();
    const QByteArray before = SaveJsonFile::Load("preferences.dat");
    bool saved = true;
    {
        const FullDisk full;
        saved = SaveJsonFile::Save("board", "a longer new text");
        PrefStore::SetInt("best", 2);
        step();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(SaveJsonFile::Load("board"), "old");
    EXPECT_EQ(SaveJsonFile::Load("preferences.dat"), before);
    launch();
    EXPECT_EQ(PrefStore::GetInt("best"), 2);
}

TEST_F(Storage, AFileNameCannotLeadOutOfTheFolder) {
    const DataFolder outer(dataPath());
    const DataFolder inner(dataPath("inner"));
    outer.write("secret", "kept");
    for (const QString& name : {QString("../secret"), dataPath("secret"), QString(".."), QString()}) {
        EXPECT_FALSE(inner.read(name) || inner.write(name, "x") || inner.append(name, "x") ||
                     inner.remove(name));
    }
    EXPECT_EQ(outer.read("secret"), "kept");
}

TEST_F(Storage, ABinaryFileGivesItsRecordBackOrIsReplacedByADefault) {
    launch();
    Lap lap{"Asha", 45, {0.1F}};
    SerializedSave::Load("lap", lap, false);
    EXPECT_FALSE(SerializedSave::FileExist("lap"));
    // exchange() hands the record to Save and resets the variable to its defaults, so the values
    // checked below can only come from the file.
    SerializedSave::Save("lap", std::exchange(lap, {}));
    SerializedSave::Load("lap", lap, false);
    EXPECT_EQ(Json::write(lap), R"({"rider":"Asha","seconds":45,"splits":[0.1]})");
    EXPECT_EQ(SerializedSave::DeserializeFromString<Lap>(SerializedSave::SerializeToString(lap))->seconds,
              45);

    // Both types have a rider, yet a file written from one is not read as the other: the result is
    // the default "nobody", not "Ravi".
    SerializedSave::Save("lap", Other{"Ravi"});
    SerializedSave::Load("lap", lap, false);
    EXPECT_EQ(lap.rider, "nobody");

    // UpdateFile changes an existing entry but creates none; AddOrUpdateKeysToLocal does create
    // it.
    SerializedSave::UpdateFile("note", "lost");
    EXPECT_EQ(SerializedSave::FindDocumentByKeyValueFromLocal("note"), "");
    SerializedSave::AddOrUpdateKeysToLocal("note", "first");
    SerializedSave::UpdateFile("note", "2nd");
    EXPECT_EQ(SerializedSave::FindDocumentByKeyValueFromLocal("note"), "2nd");
}

TEST(JsonMapper, ToleratesUnknownAndMissingKeysAndRefusesEverythingElse) {
    // A null leaves a field at its default and is dropped from a list, and 3.0 passes as a whole
    // number.
    const auto lap = Json::read<Lap>(R"({"extra":{"a":[]},"rider":null,"seconds":3.0,"splits":[1,null]})");
    ASSERT_TRUE(lap);
    EXPECT_EQ(Json::write(*lap), R"({"rider":"nobody","seconds":3,"splits":[1.0]})");

    // The nesting sits under an unknown key, so even skipped content must not exhaust the stack.
    // Among the numbers, 4294967296 is 2^32 and would wrap to 0 in 32 bits, and 1e60 lies beyond
    // the range of a float.
    const QByteArray deep = R"({"extra":)" + QByteArray(100'000, '[') + QByteArray(100'000, ']') + '}';
    for (const QByteArray& text :
         QByteArrayList{"", "null", "[]", "<html>", R"({"rider":"A)", R"({"rider":5})", R"({"seconds":"5"})",
                        R"({"seconds":1.5})", R"({"seconds":4294967296})", R"({"splits":[1e60]})", deep})
        EXPECT_FALSE(Json::read<Lap>(text)) << text.left(40).toStdString();
}
