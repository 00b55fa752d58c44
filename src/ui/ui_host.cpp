/*
 * Keeps the last constructed host for uiHost(), which needs one alive.
 */
#include "ui/ui_host.h"

namespace {
UiHost* current = nullptr;
}

UiHost::UiHost() { current = this; }

UiHost::~UiHost() { current = nullptr; }

UiHost& uiHost() { return *current; }
