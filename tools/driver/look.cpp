#include "driver/driver.h"

#include "core/fsm/game_fsm.h"
#include "core/shell/enum_name.h"
#include "core/shell/ui_manager.h"
#include "driver/screen_reader.h"
#include "engine/scene_object.h"

#include <QJsonArray>

QString Driver::state() {
    return enumName(CGameFSM::S_FSM->currentKey());
}

QStringList Driver::pages() {
    QStringList shown;
    for (const UIPage* page : std::as_const(UIManager::S_UIManager->m_lstOfPages)) {
        if (page->Active)
            shown.append(enumName(page->m_PageId));
    }
    return shown;
}

QStringList Driver::texts() {
    rebuildLayout(app_.window().canvas());
    return ScreenReader::texts(app_.window().canvas());
}

QList<ControlWidget*> Driver::controls() {
    rebuildLayout(app_.window().canvas());
    return ScreenReader::reachableControls(app_.window().canvas());
}

QJsonObject Driver::look() {
    QJsonArray reachable;
    for (const ControlWidget* control : controls())
        reachable.append(QJsonObject{{"name", control->objectName()}, {"enabled", control->interactable()}});
    QJsonObject screen{
        {"state", state()},
        {"pages", QJsonArray::fromStringList(pages())},
        {"texts", QJsonArray::fromStringList(texts())},
        {"controls", reachable},
        {"orientation", phone().screenOrientation() == Orientation::Portrait ? "portrait" : "landscape"},
        {"timeScale", Time::timeScale()},
        {"requests", phone().http().inFlight()},
    };
    return screen;
}
