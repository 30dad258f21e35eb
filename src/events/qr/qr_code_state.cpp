#include "events/qr/qr_code_state.h"

#include "moc_qr_code_state.cpp"
