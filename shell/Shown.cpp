#include "shell/Shown.h"

#include "foundation/ZGameMgr.h"

namespace shell {

void SwitchScreen(std::string_view name, rv::GameObject* screen, bool on) {
  // The manager shows the one registered screen so named and hides the others (the shop, the
  // pause and results screens); the screen itself follows in scenes without a manager.
  if (ZGameMgr::instance) ZGameMgr::instance->ShowScene(name);
  SetShown(screen, on);
}

}  // namespace shell
