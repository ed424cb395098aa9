#pragma once
// A back edge: the foundation reaching up into the services.
#include "engine/core/Component.h"
#include "platform/interfaces/AdsSdk.h"
#include "services/Above.h"
