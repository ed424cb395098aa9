#include "scene/services/RewardPanels.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/services/HideAfterSeconds.h"
#include "scene/shell/HudLayout.h"
#include "scene/shell/UiKit.h"
#include "services/ZRewardsMgr.h"
#include "ui/animators/ZHeartbeatAnim.h"

namespace rv::scene {
namespace {
using kit::At;
// The offer is authored at 1/0.7 of its size on screen: its pulse runs from 0.65 to 0.75,
// at which it just fills the hint strip's height, so it never reaches the play below.
constexpr Vec2 kOfferSize{760, 196};           // canvas units
static_assert(kOfferSize.y * ZRewardsMgr::kPulseTo <= hud::kHintBottom - hud::kHudBottom);
constexpr Vec2 kEarnedSize{420, 120};
constexpr float kIconBeatScale = 1.18f;  // the icon's size at the top of a beat
constexpr float kIconBeatRest = 1.2f;    // seconds between beats
}  // namespace

void BuildRewardPanels(GameObject* canvas, ZRewardsMgr& r) {
  GameObject* group = r.m_objectButtons;
  if (!group) group = kit::Group(canvas, "RewardButtons", false);
  r.m_objectButtons = group;
  // In the hint strip, scaled about its middle.
  group->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, hud::kHintCentreY}, kOfferSize);
  group->transform().SetLocalScale({ZRewardsMgr::kPulseFrom, ZRewardsMgr::kPulseFrom, ZRewardsMgr::kPulseFrom});

  Button* button = ui::CreateButton(group, At("btn_reward", {0.5f, 0.5f}, {}, kOfferSize), Color::White(),
                                    Sprite::Rounded(Color::White(), 0.3f, 380, 105));
  button->onClick.AddListener([&r] { r.ActionButton(); });
  r.m_imageButton = button->gameObject()->GetComponent<Image>();
  GameObject* face = button->gameObject();
  Image* iconBack = ui::CreateImage(face, At("RewardIconBack", {0.f, 0.5f}, {30, 0}, {146, 146}),
                                    Color(0.f, 0.f, 0.f, 0.25f), Sprite::Disc(Color::White()));
  iconBack->raycastTarget = false;
  r.m_imageIcon = ui::CreateImage(iconBack->gameObject(), At("RewardIcon", {0.5f, 0.5f}, {}, {96, 96}), Color::White());
  r.m_imageIcon->raycastTarget = false;
  // The offer's icon beats to draw the eye (the card itself pulses when it comes in).
  auto* beat = r.m_imageIcon->gameObject()->AddComponent<ZHeartbeatAnim>();
  beat->scaleUp = kIconBeatScale;
  beat->timeHeartbeat = kIconBeatRest;
  r.m_text = kit::ShadowText(face, At("RewardText", {0.f, 0.5f}, {210, 30}, {520, 90}), "", 64.f, kit::color::kText);
  r.m_text->alignment = TextAlign::Left;
  r.m_textDisplay =
      kit::ShadowText(face, At("RewardDisplay", {0.f, 0.5f}, {210, -52}, {520, 56}), "", 38.f, kit::color::kText, false);
  r.m_textDisplay->alignment = TextAlign::Left;
  // Declining the offer hides it; its timers already ran from its showing, as for a press.
  kit::LabelButton(group, At("btn_offer_close", {1.f, 0.5f}, {-24, 0}, {96, 96}), kit::color::kNeutral, "X", 44.f,
                   [&r] { r.CloseOffer(); });

  Image* earned = ui::CreateImage(canvas, At("RewardEarned", {0.5f, 0.5f}, {0, hud::kHintCentreY}, kEarnedSize),
                                  Color(0.05f, 0.07f, 0.12f, 0.9f),
                                  Sprite::Rounded(Color::White(), 0.3f, static_cast<int>(kEarnedSize.x),
                                                  static_cast<int>(kEarnedSize.y)));
  earned->raycastTarget = false;
  Image* coin = ui::CreateImage(earned->gameObject(), At("Coin", {0.f, 0.5f}, {30, 0}, {80, 80}), kit::color::kGold,
                                Sprite::Disc(Color::White()));
  coin->raycastTarget = false;
  r.m_textEarned = kit::ShadowText(earned->gameObject(), At("TextEarned", {0.f, 0.5f}, {130, 0}, {260, 100}), "+0",
                                   72.f, kit::color::kGold);
  earned->gameObject()->AddComponent<HideAfterSeconds>()->seconds = 2.f;
  earned->gameObject()->SetActive(false);
  r.m_objectGetCash = earned->gameObject();
  r.m_audioButton = canvas->engine().clips().Get("button_click");
}

}  // namespace rv::scene
