#pragma once
#include "engine/ui/StandaloneInputModule.h"

/// The scene's input module, opened up so that buttons can ask where the primary pointer's
/// press went (ButtonWithShadow's held look).
class CustomStandaloneInputModule : public rv::StandaloneInputModule {
 public:
  /// The pointer data of pointer id 0 (the first touch or the mouse), or nullptr before the
  /// first press. Owned by the module.
  const rv::PointerEventData* GetPointerData() const { return StandaloneInputModule::GetPointerData(0); }
};
