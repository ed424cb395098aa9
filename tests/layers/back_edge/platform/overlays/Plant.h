#pragma once
// An overlay reaching for the desktop implementation it is shown by.
#include "engine/ui/Canvas.h"
#include "platform/desktop/Service.h"
