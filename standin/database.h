#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace standin {

/// An SQLite database that takes its values as bound parameters only. Failures throw.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;
    using Row = std::vector<std::string>;

    /// An empty name keeps everything in memory.
    explicit Database(const std::string& file);

    std::vector<Row> run(const char* sql, std::initializer_list<Value> values = {});

    /// Does all of the work or none of it.
    template <class Work>
    auto transaction(Work work) {
        run("BEGIN IMMEDIATE");
        try {
            auto result = work();
            run("COMMIT");
            return result;
        } catch (...) {
            run("ROLLBACK");
            throw;
        }
    }

private:
    void check(bool good) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace standin
