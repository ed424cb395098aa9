#include "platform/overlays/ServicesToast.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace rv::platform {

ServicesToast::ServicesToast(GameObject* canvasRoot) {
  // In the bottom strip the game keeps for the banner advertisement: over the ad for a
  // moment, never over the game's own controls, scores or panels.
  Image* bg = ui::CreateImage(canvasRoot, {"GameServicesToast", {0.5f, 0.f}, {0, 18}, {560, 72}},
                              Color(0.12f, 0.14f, 0.2f, 0.96f));
  bg->raycastTarget = false;
  root_ = bg->gameObject();
  text_ = ui::CreateText(root_, {"Text", {0.5f, 0.5f}, {0, 0}, {540, 60}}, "", 30.f, Color::Hex(0x7DD3FC));
  root_->SetActive(false);
}

void ServicesToast::Show(const std::string& text, double now) {
  text_->text = text;
  hideAt_ = now + kSeconds;
  root_->SetActive(true);
}

void ServicesToast::Update(double now) {
  if (root_->activeSelf() && now >= hideAt_) root_->SetActive(false);
}

bool ServicesToast::shown() const { return root_->activeSelf(); }

const std::string& ServicesToast::text() const { return text_->text; }

}  // namespace rv::platform
