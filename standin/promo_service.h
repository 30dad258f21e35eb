#pragma once

#include "standin/calendar.h"
#include "standin/database.h"
#include "standin/exchange.h"

#include <filesystem>

namespace standin {

/// The promotion configuration, the celebrity programme, the promoters' confirmations and the text messages.
class PromoService {
public:
    using TextMessage = std::function<void(const std::string& number, const std::string& text)>;

    /// The configuration file is read at every request, and written with the defaults when it is missing.
    PromoService(Database& database, Clock clock, std::filesystem::path configurationFile, TextMessage send);

    /// Where the links of the programme point.
    void setBaseAddress(std::string address) { baseAddress_ = std::move(address); }

    Response configuration(const Request& request);
    Response celebrities(const Request& request);
    Response follow(const Request& request);
    Response task(const Request& request);
    Response reward(const Request& request);
    Response claimReward(const Request& request);
    Response confirmTask(const Request& request);
    Response checkTask(const Request& request);
    Response sendCode(const Request& request);

    Json programme();
    /// Serves this document from now on, in place of the demonstration.
    void setProgramme(const Json& document);
    static Json defaultConfiguration();

private:
    Day eventStart();
    void count(const std::string& what, std::int64_t id);

    Database& database_;
    Clock clock_;
    std::filesystem::path configurationFile_;
    TextMessage send_;
    std::string baseAddress_;
    std::string ownProgramme_;
};

} // namespace standin
