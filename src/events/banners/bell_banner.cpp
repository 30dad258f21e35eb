#include "events/banners/bell_banner.h"

#include "engine/widgets/picture.h"

#include "moc_bell_banner.cpp"
