#pragma once

#include "platform/json_fields.h"

#include <QString>

/// The answer to a follow or a reward claim; a text in `success` means accepted.
struct CResponseData {
    QString success;
    QString error;
    JSON_FIELDS(success, error)
};

/// The answer to the question whether a promoter has confirmed a QR task.
struct PromotorTaskComplete {
    int promoterid = 0;
    QString userid;
    int taskid = 0;
    QString task_update_time;
    QString error;
    QString status;
    JSON_FIELDS(promoterid, userid, taskid, task_update_time, error, status)
};
