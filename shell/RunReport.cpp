/*
 * Both calls use one scene slot for this type, so everything in the scene reaches the same report.
 */
#include "shell/RunReport.h"

#include "engine/core/SceneSlot.h"

RunReport* RunReport::Current() { return rv::SceneSlot<RunReport>::Get(); }

void RunReport::Register(RunReport* report) { rv::SceneSlot<RunReport>::Set(report); }
