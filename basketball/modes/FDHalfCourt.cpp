#include "basketball/modes/FDHalfCourt.h"

