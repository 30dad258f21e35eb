#pragma once

#include "standin/database.h"
#include "standin/exchange.h"

namespace standin {

/// Each player's full profile, and one event profile for each game.
class ProfileService {
public:
    explicit ProfileService(Database& database);

    Response read(const Request& request);
    Response save(const Request& request);
    Response remove(const Request& request);

private:
    Database& database_;
};

} // namespace standin
