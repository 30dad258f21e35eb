#pragma once

#include "engine/widgets/picture.h"
#include "events/store/celebrity_data.h"

/// Gives each card the icon of the task with its id, as far as the icons have arrived.
template <class Card>
void showTaskIcons(const QList<Card*>& cards, Picture* Card::*picture, const QList<TaskPtr>& tasks) {
    for (const Card* card : cards) {
        for (const TaskPtr& task : tasks) {
            if (task->taskID == card->id && !task->TextureTaskIcon.isNull())
                (card->*picture)->setTexture(task->TextureTaskIcon);
        }
    }
}
