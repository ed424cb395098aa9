#include "basketball/modes/FDFullCourt.h"

