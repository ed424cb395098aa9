/*
 * Builds a display ball for the interface: a holder with a PropBall and one stretched image per
 * ball record, all hidden until EnableBall picks one.
 */
#include "scene/shell/PropBallUi.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scene/looks/BallLook.h"
#include "scene/shell/ShellData.h"
#include "shell/PropBall.h"

namespace rv::scene {

PropBall* BuildPropBallUi(GameObject* parent, const ui::RectDef& def) {
  GameObject* holder = ui::CreateRect(parent, def)->gameObject();
  auto* prop = holder->AddComponent<PropBall>();
  Engine& engine = parent->engine();
  const auto& looks = looks::BallLooks();
  for (const BallRecord& r : BallRecords()) {
    Image* img = ui::CreateImage(holder, {r.name, {0.5f, 0.5f}, {}, def.size}, Color::White(),
                                 looks::BallSprite(looks[static_cast<size_t>(r.look)]));
    img->raycastTarget = false;
    img->preserveAspect = true;
    img->gameObject()->GetComponent<RectTransform>()->StretchToParent();
    img->gameObject()->SetActive(false);
    // Pushed in record order, so a ball type's index is its record's index.
    prop->m_listOfBallTypes.push_back(BallTypeOf(r, img->gameObject(), engine.clips()));
  }
  // Must follow the loop: before it the list of ball types is empty.
  prop->EnableBall(0);
  return prop;
}

}  // namespace rv::scene
