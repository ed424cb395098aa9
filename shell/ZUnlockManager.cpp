/*
 * Runs the offer of one ball from the first drop of the gift to the return to play. ShowUnlock
 * resets what an earlier offer left behind and remembers the item; UnlockBirdAnim pays for it and
 * starts the reveal. From there the steps chain by themselves: the end of the growth tween calls
 * UnlockBirdAnim2, whose delayed call leads to UnlockBirdAnim3 and the play button. PlayFromUnlock
 * or CloseButton then closes the screen and hands control to the host. The scene pointers are
 * checked before use, since they may be unset or already dropped.
 */
#include "shell/ZUnlockManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/PanelScene.h"
#include "foundation/PrefKeys.h"
#include "foundation/ZAudioMgr.h"
#include "shell/BallWallet.h"
#include "shell/ShopHost.h"

namespace keys = rv::game::keys;

namespace {
constexpr rv::Vec2 kCaptionPosition{0.f, -117.f};
constexpr rv::Vec3 kGiftStart{0.f, 80.f, 0.f};
constexpr float kGiftDropSeconds = 0.5f;
constexpr float kGiftFadeSeconds = 0.75f;
constexpr float kItemGrowSeconds = 1.5f;
constexpr float kCaptionPulseScale = 0.7f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kPlayPulseScale = 0.18f;
constexpr float kBackgroundFadeSeconds = 0.2f;

void Show(rv::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

void PlayClip(const rv::AudioClip* clip) {
  if (clip)
    if (ZAudioMgr* a = ZAudioMgr::Instance()) a->PlaySFX(clip);
}

void SetGiftColor(rv::GameObject* gift, rv::Color c) {
  if (!gift) return;
  if (auto* img = gift->GetComponent<rv::Image>()) img->color = c;
}
}  // namespace

void ZUnlockManager::PlayButtonSound() const { PlayClip(m_audioButton); }

void ZUnlockManager::ShowUnlock(int32_t p_itemId, int32_t p_price) {
  rv::TweenSystem& tweens = engine().tweens();
  if (m_textPaninda)
    if (auto* rt = m_textPaninda->gameObject()->GetComponent<rv::RectTransform>()) rt->SetAnchoredPosition(kCaptionPosition);
  // An earlier unlock faded the gift to alpha 0; white makes it visible again.
  SetGiftColor(m_objectGift, rv::Color::White());
  // The item holder starts at scale zero so that UnlockBirdAnim can grow it from nothing.
  if (m_rootUnlockObject) m_rootUnlockObject->transform().SetLocalScale({0, 0, 0});
  Show(m_objectShareUnlock, false);
  if (m_objectGift) {
    // A drop or fade still running from an earlier opening would fight the new one, so it is
    // cancelled before the gift is put at its start.
    tweens.CancelAll(m_objectGift);
    m_objectGift->transform().SetLocalPosition(kGiftStart);
  }
  PanelScene::Show(m_rootUnlock, true);
  // The gift falls from y 80 to 80 - 60 = 20 in half a second, bouncing at the end.
  if (m_objectGift)
    tweens.MoveLocalY(m_objectGift, kGiftStart.y - kGiftDrop, kGiftDropSeconds).SetEase(rv::Ease::OutBounce);

  if (m_textUnlockText) m_textUnlockText->text = std::to_string(p_price) + " FLIPS";
  Show(m_objectUnlockPlayButton, false);
  if (m_textPaninda) m_textPaninda->text = "UNLOCK NOW!";
  if (m_textItemUnlocked) m_textItemUnlocked->text.clear();
  Show(m_objectPanindaButton, true);
  // A price above the balance is shown but cannot be paid.
  const bool affordable = m_wallet && m_wallet->GetCurrentCoins() >= p_price;
  if (m_objectPanindaButton)
    if (auto* b = m_objectPanindaButton->GetComponent<rv::Button>()) b->SetInteractable(affordable);

  PlayButtonSound();
  // Kept for UnlockBirdAnim and PlayFromUnlock. The price is not kept: the wallet is later asked
  // to confirm by item id alone.
  m_itemId = p_itemId;
  PlayClip(m_audioSwoosh);
}

void ZUnlockManager::BuyBirdFromScreen(int32_t p_itemId) {
  if (!m_rootUnlockObject) return;
  const auto& children = m_rootUnlockObject->children();
  // Hiding every child first means an id outside the range leaves none of them shown. The id is
  // the child's index, so id 3 shows the fourth child.
  for (rv::GameObject* c : children) c->SetActive(false);
  if (p_itemId >= 0 && p_itemId < static_cast<int32_t>(children.size()))
    children[static_cast<size_t>(p_itemId)]->SetActive(true);
}

void ZUnlockManager::UnlockBirdAnim() {
  // Payment comes before any change to the screen, so a refusal only clicks and leaves the offer
  // standing.
  if (!m_wallet || !m_wallet->ConfirmBirdPurchase(m_itemId)) {
    PlayButtonSound();
    return;
  }
  rv::TweenSystem& tweens = engine().tweens();
  // The right child is picked before the holder is shown and grown, so the ball of an earlier
  // offer does not appear.
  BuyBirdFromScreen(m_itemId);
  SetGiftColor(m_objectGift, rv::Color::White());
  Show(m_rootUnlockObject, true);
  if (m_objectGift) tweens.Alpha(m_objectGift, 0.f, kGiftFadeSeconds);
  if (m_rootUnlockObject)
    tweens.Scale(m_rootUnlockObject, {kItemFinalScale, kItemFinalScale, kItemFinalScale}, kItemGrowSeconds)
        .SetEase(rv::Ease::OutExpo)
        .SetOnComplete([this] { UnlockBirdAnim2(); });
  if (m_textPaninda) m_textPaninda->text.clear();
  // With the button gone, the same offer cannot be paid for again while the reveal runs.
  Show(m_objectPanindaButton, false);
  PlayButtonSound();
}

void ZUnlockManager::UnlockBirdAnim2() {
  rv::TweenSystem& tweens = engine().tweens();
  if (m_textPaninda) {
    m_textPaninda->text = "UNLOCKED!";
    tweens.Scale(m_textPaninda->gameObject(), {kCaptionPulseScale, kCaptionPulseScale, kCaptionPulseScale}, kPulseSeconds)
        .SetEase(rv::Ease::InOutCubic)
        .SetLoopPingPong(2);
  }
  PlayButtonSound();
  PlayClip(m_audioSuccess);
  PlayClip(m_audioWinSpacey);
  if (m_objectCelebrationParticle) {
    // Switching it off first makes this a fresh activation even if it was still active from an
    // earlier unlock.
    m_objectCelebrationParticle->SetActive(false);
    m_objectCelebrationParticle->SetActive(true);
  }
  tweens.DelayedCall(kCelebrationSeconds, [this] { UnlockBirdAnim3(); }, gameObject());
}

void ZUnlockManager::UnlockBirdAnim3() {
  if (m_objectUnlockPlayButton) {
    // Hidden since ShowUnlock, so play can be pressed only once the 3 seconds of celebration have
    // passed.
    Show(m_objectUnlockPlayButton, true);
    engine()
        .tweens()
        .Scale(m_objectUnlockPlayButton, {kPlayPulseScale, kPlayPulseScale, kPlayPulseScale}, kPulseSeconds)
        .SetEase(rv::Ease::InOutCubic)
        .SetLoopPingPong(2);
  }
  Show(m_objectShareUnlock, true);
  PlayButtonSound();
}

void ZUnlockManager::PlayFromUnlock() {
  Show(m_rootUnlockObject, false);
  PanelScene::Show(m_rootUnlock, false);
  Show(m_objectCelebrationParticle, false);
  if (m_unlockBackgroundImage) engine().tweens().Alpha(m_unlockBackgroundImage->gameObject(), 0.f, kBackgroundFadeSeconds);
  // Only the stored selection changes; the ball in play stays until the next start.
  engine().prefs().SetInt(keys::kCurrentBall, m_itemId);
  PlayButtonSound();
  // The host comes last, when the screen is closed and the selection is stored.
  if (m_host) m_host->LeaveUnlockScreen();
}

void ZUnlockManager::CloseButton() {
  Show(m_rootUnlockObject, false);
  PanelScene::Show(m_rootUnlock, false);
  // False asks for the shop's gift view. Unlike PlayFromUnlock, this way out writes no selection.
  if (m_host) m_host->ShowShop(false);
  PlayButtonSound();
}

void ZUnlockManager::OnSceneUnloaded() {
  // Its screen, its look and the game it sold from went with the scene; a celebration step
  // still pending on the manager's own object then finds nothing to show.
  m_wallet = nullptr;
  m_host = nullptr;
  // The list holds the addresses of the members, so the loop clears the members themselves and not
  // copies of them.
  for (rv::GameObject** obj : {&m_rootUnlock, &m_rootUnlockObject, &m_objectPanindaButton, &m_objectCloseButton,
                               &m_objectGift, &m_objectCelebrationParticle, &m_objectUnlockPlayButton,
                               &m_objectShareUnlock})
    *obj = nullptr;
  m_currentUnlockImage = m_unlockBackgroundImage = nullptr;
  m_textUnlockText = m_textPaninda = m_textUnlock = m_textItemUnlocked = nullptr;
}
