#include "events/result/task_result_page.h"

#include "moc_task_result_page.cpp"
