#pragma once

#include "standin/calendar.h"
#include "standin/database.h"
#include "standin/exchange.h"

namespace standin {

/// The runner's boards, and the boards of the celebrity events. A board keeps each player's best.
class ScoreService {
public:
    struct Score {
        std::string player;
        std::string name;
        /// In hundredths.
        std::int64_t points;
    };

    ScoreService(Database& database, Clock clock);

    Response winners(const Request& request);
    Response daily(const Request& request);
    Response master(const Request& request);
    Response named(const Request& request);

    Response postDaily(const Request& request);
    Response postMaster(const Request& request);
    /// To the board that the record names.
    Response postNamed(const Request& request);
    Response postEvent(const Request& request);

    void enterOnDay(Day day, const Score& score);

private:
    void enter(const std::string& board, const Score& score, Moment when);
    /// Peoples the last days' boards with invented riders, so that there is always someone to beat.
    void addRegulars();
    /// The best `length` rows, then the player's own if it is not among them.
    Json rows(const std::string& board, std::int64_t length, const std::string& player = {});
    Response position(const std::string& board, const Request& request);

    Database& database_;
    Clock clock_;
    Day peopledUntil_{};
};

} // namespace standin
