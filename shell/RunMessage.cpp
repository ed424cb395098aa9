/*
 * Writes the end-of-run text and pulses it on the text's own object. Miss and Win both cancel that
 * object's tweens and reset its scale before starting a pulse, so a message that interrupts
 * another still begins at the same size. Win also makes the text visible, while a miss is seen
 * only if Show has turned the text on.
 */
#include "shell/RunMessage.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"
#include "shell/Shown.h"

namespace {
constexpr float kMissPulse = 0.2f;
constexpr float kMissPulseSeconds = 0.2f;
constexpr float kWinPulseSeconds = 0.5f;
constexpr rv::Vec3 kMessageScale{0.5f, 0.5f, 1.f};
constexpr rv::Color kWinColor{1.f, 0.92f, 0.016f, 1.f};
}  // namespace

const std::vector<const char*>& RunMessage::MissMessages() {
  static const std::vector<const char*> kMessages = {"Miss!", "Woops!", "Oh no!",   "No!",  "Argh!",
                                                     "Nooo!", "Ow!",    "Too Bad!", "FLOP", "Ouch!",
                                                     "Aww!",  "Brick!", "Bam!",     "Pow!", "AirBall!"};
  return kMessages;
}

// The limits are tested upwards and the first match wins: 6 to 15 give NICE, 16 to 29 COOL SHOT,
// 30 and more FINALLY. Zero and negative counts land in the first case.
const char* RunMessage::WinMessage(int32_t attempts) {
  if (attempts <= 1) return "LEGENDARY!";
  if (attempts == 2) return "THE GOAT!";
  if (attempts == 3) return "MVP!";
  if (attempts == 4) return "FANTASTIC!";
  if (attempts == 5) return "SWOOSH";
  if (attempts <= 15) return "NICE";
  if (attempts <= 29) return "COOL SHOT";
  return "FINALLY";
}

void RunMessage::Miss(rv::Engine& engine) const {
  if (!text) return;
  const auto& messages = MissMessages();
  text->text = messages[static_cast<size_t>(engine.random().Range(0, static_cast<int>(messages.size())))];
  rv::GameObject* t = text->gameObject();
  engine.tweens().CancelAll(t);
  t->transform().SetLocalScale(kMessageScale);
  // The pulse is added to the scale, not multiplied: x and y go from 0.5 to 0.7.
  engine.tweens()
      .Scale(t, kMessageScale + rv::Vec3{kMissPulse, kMissPulse, kMissPulse}, kMissPulseSeconds)
      .SetEase(rv::Ease::InOutCubic)
      .SetLoopPingPong(2);
  // With no colour entry the text keeps its last colour, which after a Win is kWinColor.
  if (!colors.empty()) text->color = colors[0];
}

void RunMessage::Win(rv::Engine& engine, int32_t attempts) const {
  if (!text) return;
  text->text = WinMessage(attempts);
  rv::GameObject* t = text->gameObject();
  shell::SetShown(t, true);
  engine.tweens().CancelAll(t);
  t->transform().SetLocalScale(kMessageScale);
  // Adding the scale to itself doubles it, so x and y go from 0.5 to 1.
  engine.tweens()
      .Scale(t, kMessageScale + kMessageScale, kWinPulseSeconds)
      .SetEase(rv::Ease::InOutExpo)
      .SetLoopPingPong(2);
  text->color = kWinColor;
}

void RunMessage::Show(bool on) const {
  if (text) shell::SetShown(text->gameObject(), on);
}
