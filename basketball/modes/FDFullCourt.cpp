#include "basketball/modes/FDFullCourt.h"

FDFullCourt* FDFullCourt::instance = nullptr;
