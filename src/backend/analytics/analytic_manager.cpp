#include "backend/analytics/analytic_manager.h"

#include "core/log/colour_log.h"
#include "core/shell/enum_name.h"
#include "core/text/number_text.h"
#include "engine/log.h"
#include "platform/device.h"

namespace {

struct ScoreBand {
    float above;
    const char* event;
};

constexpr ScoreBand scoreBands[] = {
    {900, "Event_Racing_900_PLus_Completed"}, {600, "Event_Racing_600_900_Completed"},
    {400, "Event_Racing_401_600_Completed"},  {200, "Event_Racing_201_400_Completed"},
    {100, "Event_Racing_101_200_Completed"},  {50, "Event_Racing_51_100_Completed"},
    {0, "Event_Racing_0_50_Completed"},
};

} // namespace

void CAnalyticManager::AddEvent(const QString& name) {
    AddEventWithDict(name, {});
}

void CAnalyticManager::AddEventWithDict(const QString& name, const QVariantMap& parameters) {
    Device::get().sendAnalyticsEvent(name, parameters);
    for (auto entry = parameters.begin(); entry != parameters.end(); ++entry)
        Log::line("--->> Key ::" + entry.key() + ":: Values :: " + entry->toString());
}

void CAnalyticManager::ScorePostEvent(float score, float time) {
    Log::line(" :: SCORE : " + decimalText(score) + " ~~~~~~~%%%%");
    for (const ScoreBand& band : scoreBands) {
        if (score > band.above) {
            AddEventWithDict(band.event, {{"score", decimalText(score)}, {"time", decimalText(time)}});
            return;
        }
    }
}

void CAnalyticManager::DeviceBackEvent(pageIds page) {
    AddEvent("Device_Back_Page_" + enumName(page));
}

void CAnalyticManager::ScreenVisit(pageIds page) {
    CLog::Add("a_pageID : " + enumName(page));
}

void CAnalyticManager::ScreenVisit(pageIds page, pageIds fromPage) {
    CLog::Add("eventName : Visit_Page_" + enumName(page) + '_' + QString::number(fromPage));
}

void CAnalyticManager::ScreenVisit(UIPage::EUIPageId page) {
    CLog::Add("a_pageID : " + enumName(page));
}

void CAnalyticManager::ScreenCancel(pageIds page) {
    ScreenVisit(page);
}

void CAnalyticManager::ScreenButtonClick(pageIds page, const QString& button) {
    CLog::Add("a_pageID : " + enumName(page) + " ButtonClick " + button);
}

void CAnalyticManager::TaskCompleted(int taskID, float score) {
    Log::line("%%%~~~~~~ Task ID : " + QString::number(taskID) + " :: SCORE : " + decimalText(score) +
              " ~~~~~~~%%%%");
}

#include "moc_analytic_manager.cpp"
