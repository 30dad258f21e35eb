#pragma once

#include "standin/profile_service.h"
#include "standin/promo_service.h"
#include "standin/score_service.h"

namespace standin {

/// The promo, profile and score services behind one address. One caller at a time.
class Services {
public:
    struct Options {
        /// Holds the database and promotion.json; without one, nothing is kept.
        std::filesystem::path folder = {};
        PromoService::TextMessage sendText = {};
        Clock clock = localNow;
    };

    explicit Services(const Options& options);

    Response answer(const Request& request);

    PromoService& promo() { return promo_; }
    ScoreService& scores() { return scores_; }

private:
    Response route(const Request& request);

    Database database_;
    PromoService promo_;
    ProfileService profiles_;
    ScoreService scores_;
};

} // namespace standin
