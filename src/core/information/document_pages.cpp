#include "core/information/document_pages.h"

#include "moc_document_pages.cpp"
