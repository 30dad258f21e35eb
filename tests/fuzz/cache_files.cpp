/*
 * Feeds one input to the picture cache, the leaderboard reader and the saved-record reader, and
 * aborts when a rule of theirs breaks. The files live in memory, so each step sees what the one
 * before it left.
 */
#include "fuzz_target.h"

#include "backend/boards/board_records.h"
#include "backend/images/image_cache.h"
#include "core/files/serialized_save.h"

void fuzz(const QByteArray& input) {
    const QString file = "file";
    const QString link = "link";

    // A picture file is used or deleted, and a download that was kept comes back.
    SaveJsonFile::Save(file, input);
    // Exactly one must hold: a picture came back and its file remains, or none did and the file is
    // gone.
    require(ImageCache().loadFile(file, link).isNull() != SaveJsonFile::FileExist(file));
    SaveJsonFile::DeleteFile(file);
    const QImage kept = ImageCache().keep(file, link, input);
    require(!kept.isNull());
    require(!SaveJsonFile::FileExist(file) || ImageCache().loadFile(file, link).size() == kept.size());

    if (const auto board = Json::read<TournamentleaderboardData>(input)) {
        for (const TournamentDateWithData& day : board->m_leaderboard)
            boardDay(day.m_date);
    }

    SaveJsonFile::Save(file, input);
    SerializedSave::FindDocumentByKeyValueFromLocal(file);
    std::optional<CUserScore> record = CUserScore();
    SerializedSave::Load(file, *record, false);
    requireRoundTrip(record);
}
