/*
 * Wraps one SQLite connection. run() prepares a statement, binds its values in order, steps
 * through it and returns every column as text; any failure along the way is thrown by check() with
 * SQLite's own message.
 */
#include "standin/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace standin {

Database::Database(const std::string& file) : connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
    // Taken over before the check, because a failed open can still leave a handle, which check()
    // reads the message from and which has to be closed.
    connection_.reset(connection);
    check(result == SQLITE_OK);
    // Waits up to two seconds for another connection's lock before a statement fails.
    sqlite3_busy_timeout(connection, 2000);
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
}

void Database::check(bool good) const {
    if (!good)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection_.get()));
}

std::vector<Database::Row> Database::run(const char* sql, std::initializer_list<Value> values) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    // Finalizes the statement on every way out, also when a check throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int place = 0;
    for (const Value& value : values) {
        // SQLITE_STATIC makes no copy of the text; the values outlive the statement, which ends
        // with this call.
        const auto* text = std::get_if<std::string>(&value);
        check((text ? sqlite3_bind_text(statement, ++place, text->data(), int(text->size()), SQLITE_STATIC)
                    : sqlite3_bind_int64(statement, ++place, std::get<std::int64_t>(value))) == SQLITE_OK);
    }

    std::vector<Row> rows;
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // The text is fetched before its length, since fetching may convert the value. A NULL
            // has no bytes and becomes an empty string.
            const unsigned char* text = sqlite3_column_text(statement, column);
            row.emplace_back(text, text + sqlite3_column_bytes(statement, column));
        }
    }
    check(result == SQLITE_DONE);
    return rows;
}

} // namespace standin
