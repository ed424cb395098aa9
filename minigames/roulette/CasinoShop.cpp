/*
 * Sells one random ball per paid round, spinning through a chain of delayed calls. Open fills the
 * spin lists through SetupScene, then StartRoullete takes the price and calls Iterate, which moves
 * the highlight and schedules itself. StopRoullete only sets TARGET_INDEX; the steps that follow
 * count towards it until HighlightCharacter ends the chain and stores the won item. Reroll then
 * starts the chain again, while Accept hands the item over and closes through Back. paid_ spans
 * the round from payment to acceptance, spinning_ only the running chain, and the button
 * operations are guarded by these two.
 */
#include "minigames/roulette/CasinoShop.h"

#include <string>

#include "engine/core/ColorTarget.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZGameMgr.h"
#include "shell/BallWallet.h"
#include "shell/ShopHost.h"
#include "shell/shop/ShopScene.h"
#include "ui/animators/ZRotator.h"

namespace {
// The slow-down after a stop: from these fractions of the further steps on, each step waits
// this long (seconds).
constexpr float kSlowFrom = 0.6f, kSlowStep = 0.2f;
constexpr float kSlowerFrom = 0.7f, kSlowerStep = 0.3f;
constexpr float kSlowestFrom = 0.9f, kSlowestStep = 0.7f;

void SetShown(rv::GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}

// The game manager shows `show` and hides its other screens (the roulette and the shop among
// them); without a manager the two screens switch by themselves.
void SwitchScreens(rv::GameObject* show, rv::GameObject* hide) {
  if (ZGameMgr::instance && show) ZGameMgr::instance->ShowScene(show->name());
  // These two calls also run after the manager's switch, so both paths end with the same screen
  // visible.
  SetShown(hide, false);
  SetShown(show, true);
}
}  // namespace

// With 24 further steps the limits are 14.4, 16.8 and 21.6: steps 1 to 14 keep 0.1 s, 15 and 16
// wait 0.2 s, 17 to 21 wait 0.3 s, 22 and 23 wait 0.7 s. Step 24 lands, about 4.7 s after the
// first.
float CasinoShop::StepSeconds(int32_t iterator, int32_t target, float current) {
  const float a = static_cast<float>(iterator);
  const float t = static_cast<float>(target);
  // Each product is rounded to a float before the comparison (never compared in double).
  const float slowest = kSlowestFrom * t, slower = kSlowerFrom * t, slow = kSlowFrom * t;
  // The largest limit goes first, because a step past it is past the other two as well.
  if (a >= slowest) return kSlowestStep;
  if (a >= slower) return kSlowerStep;
  if (a >= slow) return kSlowStep;
  return current;
}

void CasinoShop::Awake() { instance = this; }

void CasinoShop::OnDestroy() {
  // A screen destroyed after another has published itself must not clear the newer entry.
  if (instance == this) instance = nullptr;
}

bool CasinoShop::IsOpen() const { return gameObject()->activeInHierarchy(); }

void CasinoShop::PlayClip(const rv::AudioClip* clip) const {
  if (clip)
    if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->PlaySFX(clip);
}

void CasinoShop::ShowBall(rv::GameObject* ball, bool inColour) const {
  if (!ball) return;
  if (auto* look = ball->GetComponent<rv::ColorTarget>()) {
    const rv::Color c = inColour ? rv::Color::White() : rv::Color::Black();
    // Only the hue changes; the ball keeps the alpha it has.
    look->SetColor(c.WithAlpha(look->GetColor().a));
  }
  if (auto* rotator = ball->GetComponent<ZRotator>()) rotator->SetEnabled(inColour);
}

void CasinoShop::Paint(int32_t position, rv::Color c) const {
  // Callers may pass a position without checking it. Null tiles are skipped too, since the list
  // holds them as placeholders.
  if (position < 0 || position >= static_cast<int32_t>(m_listOfButtonsToIterate.size())) return;
  if (rv::Button* b = m_listOfButtonsToIterate[static_cast<size_t>(position)])
    if (rv::Graphic* g = b->graphic()) g->color = c;
}

void CasinoShop::ShowBalance() const {
  if (m_wallet && m_textCoins) m_textCoins->text = "BALANCE " + std::to_string(m_wallet->GetCurrentCoins());
}

bool CasinoShop::CanOpen() const {
  const BallWallet* wallet = m_wallet;
  // A balance equal to the price is enough.
  if (!wallet || !m_host || wallet->GetCurrentCoins() < wallet->GetCurrentShopPrice()) return false;
  for (int32_t i = 0, n = wallet->ItemCount(); i < n; ++i)
    if (!wallet->IsBirdBought(i)) return true;
  return false;
}

bool CasinoShop::Open() {
  if (!CanOpen()) {
    rv::log::Info("roulette not opened: too few coins for the price, or every ball is owned");
    return false;
  }
  SwitchScreens(gameObject(), ShopScene::instance ? ShopScene::instance->gameObject() : nullptr);
  // The second argument must be false: that is what builds the spin lists, and StartRoullete
  // refuses while they are empty.
  SetupScene(true, false);
  PlayClip(m_audioButton);
  return true;
}

// Call it between rounds only: it clears paid_ and the won item without giving coins back.
void CasinoShop::SetupScene(bool isNormal, bool p_isInitialOpen) {
  (void)isNormal;
  const BallWallet* wallet = m_wallet;
  // A step still pending would otherwise run Iterate on the rebuilt lists.
  step_.Cancel();
  spinning_ = false;
  paid_ = false;
  TARGET_INDEX = 0;
  m_iterator = 0;
  m_speed = kFreeStep;
  m_currentIndex = 0;
  m_itemToPurchase = -1;

  if (!p_isInitialOpen && wallet) {
    m_listOfBottlesToIterate.clear();
    m_listOfButtonsToIterate.clear();
    m_listOfBottlesToIterate.reserve(m_objectBottles.size());
    m_listOfButtonsToIterate.reserve(m_objectBottles.size());
    for (size_t i = 0; i < m_objectBottles.size(); ++i) {
      const bool owned = wallet->IsBirdBought(static_cast<int32_t>(i));
      ShowBall(m_objectBottles[i], owned);
      if (i < m_listOfButtons.size() && m_listOfButtons[i])
        if (rv::Graphic* g = m_listOfButtons[i]->graphic()) g->color = m_colorNotSelected;
      // The spin runs over the balls not owned, tile and ball at the same position.
      if (owned) continue;
      // A position in the spin lists is not an item id: with items 0 and 3 of five owned,
      // positions 0, 1, 2 stand for items 1, 2, 4.
      m_listOfBottlesToIterate.push_back(m_objectBottles[i]);
      m_listOfButtonsToIterate.push_back(i < m_listOfButtons.size() ? m_listOfButtons[i] : nullptr);
    }
    SetShown(m_objectUnlockButton, !m_listOfBottlesToIterate.empty());
  }
  SetShown(m_objectStopButton, false);
  SetShown(m_casinoCam, false);
  SetShown(m_casinoButtons, false);
  SetShown(m_objectBackButton, true);
  if (m_textPrice && wallet) m_textPrice->text = std::to_string(wallet->GetCurrentShopPrice()) + " COINS";
  ShowBalance();
}

bool CasinoShop::StartRoullete() {
  // Every reason to refuse is checked before PurchaseItem, which takes the coins.
  if (!m_wallet || paid_ || m_listOfBottlesToIterate.empty()) return false;
  // The price is paid now, and only from coins the player has.
  if (!m_wallet->PurchaseItem()) {
    PlayClip(m_audioButton);
    return false;
  }
  paid_ = true;
  SetShown(m_objectUnlockButton, false);
  SetShown(m_objectStopButton, true);
  SetShown(m_objectBackButton, false);
  ShowBalance();
  // Set before Iterate, because with a single ball Iterate lands at once and clears it. Set
  // afterwards, it would stay true and Back would keep refusing.
  spinning_ = true;
  Iterate();
  return true;
}

void CasinoShop::StopRoullete() {
  // A target other than 0 means a stop is already under way, so a second press can't draw again.
  if (!spinning_ || TARGET_INDEX != 0) return;
  // The upper bound is exclusive, hence the + 1. The step already scheduled is left running and
  // becomes the first one counted.
  TARGET_INDEX = engine().random().Range(kMinTarget, kMaxTarget + 1);
  SetShown(m_objectStopButton, false);
  PlayClip(m_audioButton);
}

void CasinoShop::Iterate() {
  const auto count = static_cast<int32_t>(m_listOfBottlesToIterate.size());
  if (count == 0) {
    spinning_ = false;
    return;
  }
  // With one ball left there is nothing to spin: it is won without a stop, and a reroll wins it
  // again.
  if (count == 1) {
    m_currentIndex = 0;
    HighlightCharacter(0);
    return;
  }
  if (m_currentIndex >= count) m_currentIndex = 0;
  Paint(m_currentIndex, m_colorNotSelected);

  if (TARGET_INDEX == 0) {
    m_speed = kFreeStep;
  } else {
    ++m_iterator;
    // The last step lands without moving, so a target of 20 gives 19 moves: from position 2 of 4
    // balls the spin ends on (2 + 19) mod 4 = 1.
    if (m_iterator >= TARGET_INDEX) {
      HighlightCharacter(m_currentIndex);
      return;
    }
    m_speed = StepSeconds(m_iterator, TARGET_INDEX, m_speed);
  }

  IndexIterator();
  Paint(m_currentIndex, m_colorSelected);
  PlayClip(m_audioIterate);
  // The handle is kept so that SetupScene, HighlightCharacter and Back can cancel the pending
  // step.
  step_ = engine().tweens().DelayedCall(m_speed, [this] { Iterate(); }, gameObject());
}

void CasinoShop::IndexIterator() {
  ++m_currentIndex;
  if (m_currentIndex >= static_cast<int32_t>(m_listOfBottlesToIterate.size())) m_currentIndex = 0;
}

void CasinoShop::HighlightCharacter(int32_t p_currentIndex) {
  step_.Cancel();
  spinning_ = false;
  TARGET_INDEX = 0;
  m_iterator = 0;
  m_speed = kFreeStep;
  // The spin state is reset before this check, so a position out of range still ends the spin.
  if (p_currentIndex < 0 || p_currentIndex >= static_cast<int32_t>(m_listOfBottlesToIterate.size())) return;

  Paint(p_currentIndex, rv::Color::White());
  rv::GameObject* ball = m_listOfBottlesToIterate[static_cast<size_t>(p_currentIndex)];
  if (ball) {
    rv::TweenSystem& tweens = engine().tweens();
    // An earlier pulse on the same ball would go on writing its scale against the new one.
    tweens.CancelAll(ball);
    // A pulse cut short leaves the ball grown: every pulse starts from the ball's own size.
    ball->transform().SetLocalScale(pulseRest_);
    // The rest scale is 1 on each axis, so the ball swells to 2 and returns.
    tweens.Scale(ball, pulseRest_ + rv::Vec3::One() * kPulseGrowth, kPulseSeconds)
        .SetEase(rv::Ease::InOutCubic)
        .SetLoopPingPong(2);
    ShowBall(ball, true);
  }

  if (m_particleSuccess) {
    m_particleSuccess->SetActive(false);
    m_particleSuccess->SetActive(true);
  }
  SetShown(m_objectStopButton, false);
  SetShown(m_casinoCam, true);
  SetShown(m_casinoButtons, true);

  m_itemToPurchase = -1;
  if (m_casinoBottles && ball) {
    const auto& shown = m_casinoBottles->children();
    for (size_t i = 0; i < shown.size(); ++i) {
      // The won position is turned into an item id here: the child with the ball's name gives its
      // index. The children must therefore stand in item order. Without a match the id stays -1,
      // which Accept and Reroll refuse.
      const bool it = shown[i]->name() == ball->name();
      shown[i]->SetActive(it);
      if (it) m_itemToPurchase = static_cast<int32_t>(i);
    }
  }
  PlayClip(m_audioSuccess);
  PlayClip(m_audioOvation);
}

void CasinoShop::Reroll() {
  if (!paid_ || spinning_ || m_itemToPurchase < 0) return;
  SetShown(m_casinoCam, false);
  SetShown(m_casinoButtons, false);
  SetShown(m_objectStopButton, true);
  // The ball is still not owned, so it turns black again. This has to come before Iterate moves
  // m_currentIndex on.
  if (m_currentIndex >= 0 && m_currentIndex < static_cast<int32_t>(m_listOfBottlesToIterate.size()))
    ShowBall(m_listOfBottlesToIterate[static_cast<size_t>(m_currentIndex)], false);
  m_itemToPurchase = -1;
  spinning_ = true;
  // HighlightCharacter left the target at 0, so this spins freely until the next stop.
  Iterate();
}

void CasinoShop::Accept() {
  if (!m_wallet || !paid_ || m_itemToPurchase < 0) return;
  SetShown(m_casinoCam, false);
  SetShown(m_casinoButtons, false);
  SetShown(m_objectUnlockButton, true);
  // The id is copied and the round's state cleared before Back is called. With paid_ and the id
  // still set, Back would call Accept again without end.
  const int32_t item = m_itemToPurchase;
  m_itemToPurchase = -1;
  paid_ = false;
  // Paid at the start; the ball becomes the player's as a ladder purchase does.
  m_wallet->CompletePurchase(item);
  Back();
}

void CasinoShop::Back() {
  if (spinning_) {
    rv::log::Info("the roulette is spinning; it closes once the ball is won");
    return;
  }
  if (paid_ && m_itemToPurchase >= 0) {
    Accept();  // the paid ball is kept, never dropped
    return;
  }
  step_.Cancel();
  paid_ = false;
  ShopScene* shop = ShopScene::instance;
  if (shop)
    SwitchScreens(shop->gameObject(), gameObject());
  else
    gameObject()->SetActive(false);
  PlayClip(m_audioButton);
  // With empty lists StartRoullete takes no coins until SetupScene has run again.
  m_listOfBottlesToIterate.clear();
  m_listOfButtonsToIterate.clear();
  if (!m_host) return;
  // Back to the ball shop it was opened from, which shows the new ball and balance.
  if (shop) shop->SetupScene(true);
  // Without a ball shop to return to, the host is told that the player is no longer in a shop.
  m_host->MarkInShop(shop != nullptr);
}
