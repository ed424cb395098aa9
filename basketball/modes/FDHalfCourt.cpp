#include "basketball/modes/FDHalfCourt.h"

FDHalfCourt* FDHalfCourt::instance = nullptr;
