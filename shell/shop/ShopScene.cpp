/*
 * Builds the shop's two views and runs the gift box animation between them. SetupScene fills in
 * what both views share, then the browse or the gift view shows and hides its own parts, so the
 * view has the last word on the texts. UnlockNow takes the payment and records the ball first,
 * then starts a chain in which each step is begun by the end of the one before: Spin and
 * OnSpinDone repeat, then Shake, Burst, Reveal and FinishUnlock follow. The chain shares
 * boxObject, unlockCount and the pause timers, which UnlockNow must set before the first Spin.
 */
#include "shell/shop/ShopScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PrefKeys.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZObjectMgr.h"
#include "shell/BallDisplay.h"
#include "shell/BallWallet.h"
#include "shell/ShopHost.h"
#include "shell/shop/ShopCaptions.h"
#include "ui/ZShopButton.h"

namespace keys = rv::game::keys;

namespace {
// The stored number is a position in the wallet's unlock order, not a ball's item id.
constexpr const char* kUnlockedKey = keys::kUnlockedBall;
constexpr const char* kGiftCaption = "UNLOCK\nNEW GIFT!";

// A null object or text is skipped here and in SetText, so callers can pass optional scene fields
// unchecked.
void SetShown(rv::GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}
void SetText(rv::Text* t, const std::string& s) {
  if (t) t->text = s;
}
}  // namespace

// The thresholds fall from first to last, so the first one exceeded is the right page. A button at
// y = 0 is not above 74 but is above -241, which gives stop 286; one at -600 exceeds none and gets
// the last stop, 805.
float ShopScene::ScrollStopFor(float buttonY) {
  for (int i = 0; i < 3; ++i)
    if (buttonY > kScrollThresholds[i]) return kScrollStops[i];
  return kScrollStops[3];
}

const char* ShopScene::RarityCaption(int32_t rarity) {
  switch (static_cast<Rarity>(rarity)) {
    case Rarity::RARE: return "RARE";
    case Rarity::EPIC: return "EPIC";
    default: return "";
  }
}

void ShopScene::Awake() {
  instance = this;
  currentUnlockedBird = engine().prefs().GetInt(kUnlockedKey, 0);
}

void ShopScene::OnDestroy() {
  // Only the published scene clears the slot; if another has taken it since, that one stays
  // published.
  if (instance == this) instance = nullptr;
}

void ShopScene::OnEnable() {
  if (m_objectStage && !m_objectStage->destroyed()) m_objectStage->SetActive(true);
}

void ShopScene::OnDisable() {
  if (m_objectStage && !m_objectStage->destroyed()) m_objectStage->SetActive(false);
}

BallDisplay* ShopScene::Display() const { return m_objItem ? m_objItem->GetComponent<BallDisplay>() : nullptr; }

int32_t ShopScene::SelectedItem() const { return m_wallet ? m_wallet->SafeItem() : 0; }

// Stays silent when the clip is unset or there is no audio manager, so sounds never hold up the
// unlock sequence.
void ShopScene::PlayClip(const rv::AudioClip* clip) const {
  if (clip)
    if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->PlaySFX(clip);
}

void ShopScene::StopClip(const rv::AudioClip* clip) const {
  if (clip)
    if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->StopSFX(clip);
}

void ShopScene::ShowRarity(int32_t item) {
  if (!m_textRarity) return;
  const BallDisplay* display = Display();
  Rarity r = Rarity::COMMON;
  // Without a display, or for an item outside its list, the ball counts as common: an empty
  // caption in white.
  if (display && item >= 0 && item < display->BallTypeCount()) r = display->BallTypes()[static_cast<size_t>(item)].BallRarity;
  m_textRarity->text = RarityCaption(static_cast<int32_t>(r));
  m_textRarity->color = r == Rarity::RARE ? kRareColor : r == Rarity::EPIC ? kEpicColor : rv::Color::White();
}

// A locked ball shows the coins its gift will cost; the next gift's ball stands out.
void ShopScene::ShowLockedButton(ZShopButton& b, int32_t item) {
  // Relies on SetupScene having checked m_wallet; ShowButtons, the caller, passes only balls that
  // are not owned.
  const BallWallet& wallet = *m_wallet;
  const int32_t unlocked = engine().prefs().GetInt(kUnlockedKey, 0);
  const auto& order = wallet.UnlockOrder();
  const shop_captions::OwnedTest owned = [&wallet](int32_t i) { return wallet.IsBirdBought(i); };
  const int32_t price =
      shop_captions::GiftPrice(order, wallet.Prices(), unlocked, wallet.PurchaseCount(), item, owned);
  // A count of 1 means that no unowned ball stands between the unlock position and this one, so
  // the next gift brings it.
  const bool next = shop_captions::GiftsUntil(order, unlocked, item, owned) == 1;
  if (b.m_textLabel) {
    b.m_textLabel->gameObject()->SetActive(true);
    // A question mark stands for a ball that no coming gift brings, or for an empty price list,
    // where GiftPrice gives -1.
    b.m_textLabel->text = price >= 0 ? std::to_string(price) : "?";
  }
  if (b.m_imageButtonImage) {
    // The highlight sprite is optional; with no shape set, the next ball looks like the other
    // locked ones.
    b.m_imageButtonImage->sprite = next && m_spriteNext.shape != rv::Sprite::Shape::None ? m_spriteNext : m_spriteLocked;
    b.m_imageButtonImage->color = m_colorNotbought;
  }
  if (b.m_imageCharacterPortrait) b.m_imageCharacterPortrait->gameObject()->SetActive(false);
}

// Both callers, SetupScene and UnlockNow, have checked m_wallet. UnlockNow calls it again after
// paying, so the balance, the hint and the roulette button agree with the new state.
void ShopScene::ShowCaptions() {
  const BallWallet& wallet = *m_wallet;
  const int32_t balance = wallet.GetCurrentCoins();
  SetText(m_textCoins, std::to_string(balance));
  bool allOwned = true;
  // Stops at the first ball not owned. A wallet with no items counts as complete, which also turns
  // the roulette button off.
  for (int32_t i = 0, n = wallet.ItemCount(); i < n && allOwned; ++i) allOwned = wallet.IsBirdBought(i);
  SetText(m_textHowTo, shop_captions::HowToCaption(wallet.GetCurrentShopPrice(), balance, allOwned));
  if (m_buttonRoulette) m_buttonRoulette->SetInteractable(!allOwned && balance >= wallet.GetCurrentShopPrice());
}

// Raises the banner for a ball just won, and does nothing without a banner object, a display or a
// valid item. The hint line gives way to the banner until HideReveal brings it back.
void ShopScene::ShowReveal(int32_t item) {
  const BallDisplay* display = Display();
  if (!m_objectReveal || !display || item < 0 || item >= display->BallTypeCount()) return;
  SetText(m_textReveal, shop_captions::RevealCaption(display->BallTypes()[static_cast<size_t>(item)].ObjName));
  rv::TweenSystem& tweens = engine().tweens();
  tweens.CancelAll(m_objectReveal);
  // A pulse cut off halfway can leave the banner at up to 1.12 times its size, so the new one
  // starts again from 1.
  m_objectReveal->transform().SetLocalScale(rv::Vec3::One());
  m_objectReveal->SetActive(true);
  tweens.Scale(m_objectReveal, rv::Vec3::One() * kRevealPulseScale, kRevealPulseSeconds)
      .SetEase(rv::Ease::InOutCubic)
      .SetLoopPingPong(4);
  tweens.DelayedCall(kRevealSeconds, [this] { HideReveal(); }, m_objectReveal);
  SetShown(m_textHowTo ? m_textHowTo->gameObject() : nullptr, false);
}

// Ends the banner whether its time has run out, a gift view opens or the shop is closed.
// Cancelling the banner's tweens first keeps an old pulse or timer from acting on the next banner.
void ShopScene::HideReveal() {
  if (!m_objectReveal) return;
  engine().tweens().CancelAll(m_objectReveal);
  m_objectReveal->SetActive(false);
  SetShown(m_textHowTo ? m_textHowTo->gameObject() : nullptr, true);
}

void ShopScene::SetupScene(bool p_isUnlock) {
  if (!m_wallet || !m_host) return;
  const int32_t selected = SelectedItem();
  // The scroll uses the selected ball's button, so it works the same for both views.
  ScrollToItem(selected);

  m_isUnlocking = p_isUnlock;
  ShowNameAndPrice(selected, m_wallet->GetCurrentShopPrice());
  ShowButtons(selected);
  ShowCaptions();
  // The view comes after the shared steps because those write the ball's name and rarity, which
  // ShowGiftView must replace or clear.
  if (p_isUnlock) {
    ShowBrowseView();
  } else {
    ShowGiftView(m_host->GiftBox());
  }
  m_host->CoverForShop(p_isUnlock);
}

void ShopScene::ScrollToItem(int32_t item) {
  // The list opens on the page that holds the item; the first time the shop opens its grid
  // has not been laid out yet.
  rv::Canvas::ForceUpdateCanvases();
  if (item < static_cast<int32_t>(m_listButtons.size()) && m_listButtons[static_cast<size_t>(item)] && m_objectScroll) {
    const rv::Vec3 pos = m_listButtons[static_cast<size_t>(item)]->transform().localPosition();
    rv::log::Debug("POS: ({}, {}, {})", pos.x, pos.y, pos.z);
    // Only y follows the button; x and z are the content's fixed place.
    m_objectScroll->transform().SetLocalPosition({-1.f, ScrollStopFor(pos.y), 7.f});
  }
}

void ShopScene::ShowNameAndPrice(int32_t selected, int32_t price) {
  const BallDisplay* display = Display();
  if (m_textName) {
    // The gift view leaves the name pulsing. Cancelling the pulse and setting the scale back to 1
    // gives the browse view a still name at its normal size.
    engine().tweens().CancelAll(m_textName->gameObject());
    m_textName->gameObject()->transform().SetLocalScale(rv::Vec3::One());
  }
  SetText(m_textButtonPrice, std::to_string(price));
  SetShown(m_objectFlash, false);
  if (m_textName) {
    m_textName->gameObject()->SetActive(true);
    if (display && selected < display->BallTypeCount())
      m_textName->text = display->BallTypes()[static_cast<size_t>(selected)].ObjName;
  }
}

// Gives each button its locked, owned or selected look. The loop ends at the shorter of the two
// lists: with 10 ball types and 12 buttons, the last 2 buttons are left as they are. Without a
// display, the number of buttons alone sets the limit.
void ShopScene::ShowButtons(int32_t selected) {
  const BallDisplay* display = Display();
  const auto buttons = static_cast<int32_t>(m_listButtons.size());
  const int32_t types = display ? display->BallTypeCount() : buttons;
  for (int32_t i = 0; i < types && i < buttons; ++i) {
    ZShopButton* b = m_listButtons[static_cast<size_t>(i)];
    if (!b) continue;
    if (!m_wallet->IsBirdBought(i)) {
      ShowLockedButton(*b, i);
      continue;
    }
    // A ball bought since the last visit still has its price label on and its portrait off, so
    // both are switched here.
    if (b->m_textLabel) b->m_textLabel->gameObject()->SetActive(false);
    if (b->m_imageButtonImage) b->m_imageButtonImage->sprite = m_unlocked;
    if (b->m_imageCharacterPortrait) b->m_imageCharacterPortrait->gameObject()->SetActive(true);
    if (i == selected) {
      if (b->m_imageButtonImage) b->m_imageButtonImage->sprite = m_selected;
      ShowRarity(i);
    } else if (b->m_imageButtonImage) {
      b->m_imageButtonImage->color = m_colorNotbought;
    }
  }
}

void ShopScene::ShowBrowseView() {
  SetShown(m_objectButtonUnlock, false);
  SetShown(m_objectButton, true);
  SetShown(m_objectShopContainer, true);
  if (m_objectShopContainer) {
    rv::TweenSystem& tweens = engine().tweens();
    rv::Transform& t = m_objectShopContainer->transform();
    // A slide still running would fight the new one for the list's position.
    tweens.CancelAll(m_objectShopContainer);
    // The list starts 60 units below wherever it stands, but the slide ends at the fixed
    // kListRest, so repeated visits do not move its resting place.
    t.SetLocalPosition(t.localPosition() - rv::Vec3{0.f, kListDrop, 0.f});
    tweens.MoveLocal(m_objectShopContainer, kListRest, kListSlideSeconds)
        .SetEase(rv::Ease::OutCubic)
        .SetOnComplete([this] { ShowItem(); });
  }
  SetShown(m_objCloseButton, true);
}

void ShopScene::ShowGiftView(rv::GameObject* box) {
  rv::TweenSystem& tweens = engine().tweens();
  // A banner from an earlier win must not stay over the box, and its hint line has to come back.
  HideReveal();
  SetText(m_textInfo, "");
  ZObjectMgr::Instance()->ResetAll();
  SetShown(m_objItem, false);
  SetShown(m_objectButton, false);
  SetShown(m_objectShopContainer, false);
  SetShown(m_objectButtonUnlock, true);
  SetText(m_textRarity, "");
  if (m_textName) {
    m_textName->text = kGiftCaption;
    rv::GameObject* name = m_textName->gameObject();
    name->transform().SetLocalScale(rv::Vec3::One());
    tweens.Scale(name, rv::Vec3::One() * kNamePulseScale, kNamePulseSeconds)
        .SetEase(rv::Ease::InOutCubic)
        .SetLoopPingPong();
    name->SetActive(true);
  }
  boxObject = box;
  if (boxObject) {
    // The last unlock can leave the box rocking, tilted and swollen: the growth takes it from 120
    // to 140, the shake takes y down to 90, and the burst adds 200 to each axis, ending at 340,
    // 290, 340. Tweens, angles and scale are therefore all reset before the box is used again.
    tweens.CancelAll(boxObject);
    boxObject->transform().SetLocalEulerAngles({0.f, 0.f, 0.f});
    boxObject->transform().SetLocalScale(rv::Vec3::One() * kBoxScale);
  }
  PlayClip(m_audioFall);
}

// Moves the selected mark among the owned buttons and refreshes the large ball. Locked buttons are
// passed over, so their price and sprite stay as ShowLockedButton set them.
void ShopScene::SelectBird() {
  if (!m_wallet) return;
  const int32_t selected = SelectedItem();
  const auto buttons = static_cast<int32_t>(m_listButtons.size());
  const BallDisplay* display = Display();
  const int32_t types = display ? display->BallTypeCount() : buttons;
  for (int32_t i = 0; i < types && i < buttons; ++i) {
    ZShopButton* b = m_listButtons[static_cast<size_t>(i)];
    if (!b || !m_wallet->IsBirdBought(i)) continue;
    if (i == selected) {
      rv::log::Debug("Current Shop Item: {}", i);
      if (b->m_imageButtonImage) b->m_imageButtonImage->sprite = m_selected;
      ShowRarity(i);
    } else if (b->m_imageButtonImage) {
      b->m_imageButtonImage->color = m_colorNotbought;
      b->m_imageButtonImage->sprite = m_unlocked;
    }
  }
  ShowItem();
}

void ShopScene::ShowItem() {
  BallDisplay* display = Display();
  if (!display) return;
  const int32_t selected = SelectedItem();
  display->EnableBall(selected);
  // The display has been told of the selection by now; only the texts need an entry in its list.
  if (selected >= display->BallTypeCount()) return;
  const BallType& type = display->BallTypes()[static_cast<size_t>(selected)];
  SetText(m_textName, type.ObjName);
  // The std::string makes the + join text, since two plain C strings cannot be added.
  SetText(m_textInfo, std::string(shop_captions::MaterialCaption(type.Material)) + " BALL  ·  " + type.ObjDesc);
}

// Checks that a ball is left and that the coins suffice before anything changes, then pays, hands
// over the ball and saves the position. All this precedes the animation, which only shows a result
// already decided.
void ShopScene::UnlockNow() {
  if (!m_wallet || !m_host) return;
  BallWallet& wallet = *m_wallet;
  ZObjectMgr::Instance()->ResetAll();
  boxObject = m_host->GiftBox();

  rv::PrefStore& prefs = engine().prefs();
  const auto& order = wallet.UnlockOrder();
  // A ball the roulette gave already is passed over: the gift brings the next one not owned.
  const int32_t k = shop_captions::NextGiftPosition(order, prefs.GetInt(kUnlockedKey, 0),
                                                    [&wallet](int32_t i) { return wallet.IsBirdBought(i); });
  // A gift view opened with the whole unlock order done (BuyBall can do that) has nothing to
  // give: no payment, back to the list.
  if (k < 1 || k >= static_cast<int32_t>(order.size())) {
    // NextGiftPosition gives order.size() when each remaining ball is owned, and 0 for an empty
    // order.
    rv::log::Warn("unlock order finished ({} entries); nothing to unlock", order.size());
    m_host->ShowShop(true);
    return;
  }

  // The ball is paid for or not given: progress never goes below zero coins for free.
  const int32_t price = wallet.GetCurrentShopPrice();
  if (wallet.GetCurrentCoins() < price) {
    rv::log::Warn("unlock refused: {} coins, the next ball costs {}", wallet.GetCurrentCoins(), price);
    m_host->ShowShop(true);
    return;
  }
  // The price was read once before the purchase, so the sum checked is the sum taken.
  wallet.SpendCoins(price);
  currentUnlockedBird = k;
  const int32_t item = order[static_cast<size_t>(k)];
  wallet.BuyBird(item);
  // The saved position also moves past the balls skipped: from position 2, with entry 3 owned, the
  // gift is entry 4 and 4 is stored.
  prefs.SetInt(kUnlockedKey, k);
  prefs.Flush();

  SetShown(m_objectButtonUnlock, false);

  Rarity r = Rarity::COMMON;
  if (const BallDisplay* display = Display(); display && item >= 0 && item < display->BallTypeCount())
    r = display->BallTypes()[static_cast<size_t>(item)].BallRarity;
  // A common ball gets 13 quarter turns and the others 14, that is 1170 or 1260 degrees in all.
  unlockCount = r == Rarity::COMMON ? kSpinsCommon : kSpinsRare;
  // This picks the burst size and is not a Rarity value: Burst emits 200 extra particles for 2 and
  // 100 for 1.
  currentShopRarity = r == Rarity::COMMON ? 2 : 1;
  currentTimer = kFirstPause;
  currentTimerUp = 0.f;

  // Nothing tells the ball before the box bursts; the balance shows the payment at once.
  SetText(m_textRarity, "");
  SetText(m_textName, "");
  SetText(m_textInfo, "");
  ShowCaptions();
  Spin();
}

// Makes one quarter turn and sets the pause that follows it. OnSpinDone calls it again while
// unlockCount is above zero.
void ShopScene::Spin() {
  if (!boxObject) return;
  // The count is tested before it drops, so 13 spins make 9 fast ones (13 down to 5) and 4 slow
  // ones (4 down to 1).
  const float seconds = unlockCount > kSlowSpins ? kFastSpinSeconds : kSlowSpinSeconds;
  // The renderer draws the turn about the screen's axis, so the quarter turns are about z.
  engine()
      .tweens()
      .RotateZ(boxObject, kSpinDegrees, seconds)
      .SetRelative()
      .SetEase(rv::Ease::InOutCubic)
      .SetOnComplete([this] { OnSpinDone(); });
  --unlockCount;
  PlayClip(m_audioButton);
  // The growth itself grows, so the box slows down ever more: the pauses after the first three
  // spins are 0.006, 0.016 and 0.031 seconds.
  currentTimerUp += kPauseGrowth;
  currentTimer += currentTimerUp;
}

void ShopScene::OnSpinDone() {
  rv::TweenSystem& tweens = engine().tweens();
  // unlockCount was lowered when the spin began, so zero here means that the last turn has just
  // ended.
  if (unlockCount > 0) {
    tweens.DelayedCall(currentTimer, [this] { Spin(); }, boxObject);
    return;
  }
  const rv::Vec3 s = boxObject->transform().localScale();
  tweens.Scale(boxObject, s + rv::Vec3::One() * kBoxGrow, kBoxGrowSeconds)
      .SetEase(rv::Ease::InOutCubic)
      .SetOnComplete([this] { engine().tweens().DelayedCall(kShakeDelay, [this] { Shake(); }, boxObject); });
  PlayClip(m_audioReward);
}

// Squeezes the box's height from 140 to 90 over two seconds while it rocks; the end of the
// squeeze, not of the rocking, starts the burst.
void ShopScene::Shake() {
  rv::TweenSystem& tweens = engine().tweens();
  PlayClip(m_audioCharge);
  rv::Transform& t = boxObject->transform();
  tweens.ScaleY(boxObject, t.localScale().y - kShakeShrink, kShakeSeconds)
      .SetEase(rv::Ease::InOutCubic)
      .SetOnComplete([this] { Burst(); });
  // The box is tilted 10 degrees first, and the relative swing of -10 then carries it back to its
  // rest angle and out again.
  t.SetLocalEulerAngles(t.localEulerAngles() + rv::Vec3{0.f, 0.f, kRockDegrees});
  tweens.RotateZ(boxObject, -kRockDegrees, kRockStepSeconds).SetRelative().SetLoopPingPong();
}

void ShopScene::Burst() {
  const rv::Vec3 s = boxObject->transform().localScale();
  // The growth adds to the squeezed scale, so the box keeps its flattened shape while it swells.
  engine().tweens().Scale(boxObject, s + rv::Vec3::One() * kBurstGrow, kBurstSeconds).SetOnComplete([this] { Reveal(); });
  if (m_particleCelebrate) {
    // Clearing first removes particles left from an earlier burst.
    m_particleCelebrate->Clear();
    m_particleCelebrate->gameObject()->SetActive(true);
    m_particleCelebrate->Play();
    if (currentShopRarity == 1) m_particleCelebrate->Emit(kBurstExtraSmall);
    else if (currentShopRarity == 2) m_particleCelebrate->Emit(kBurstExtraBig);
  }
  PlayClip(m_audioPop);
  StopClip(m_audioCharge);
}

// Puts the flash and the large ball on screen just before the view changes; the box stays until
// FinishUnlock hides it.
void ShopScene::Reveal() {
  SetShown(m_objectFlash, true);
  SetShown(m_objItem, true);
  engine().tweens().DelayedCall(kRevealDelay, [this] { FinishUnlock(); }, boxObject);
}

// Closes the chain: the box goes, the selection is marked, and the host is asked for the browse
// view.
void ShopScene::FinishUnlock() {
  SetShown(boxObject, false);
  SelectBird();
  rv::log::Debug("Unlock Next Bird");
  if (m_wallet && m_host) {
    const auto& order = m_wallet->UnlockOrder();
    const int32_t pos = currentUnlockedBird - 1;
    if (pos >= 0 && pos < static_cast<int32_t>(order.size())) {
      const int32_t item = order[static_cast<size_t>(pos)];
      if (item >= 0 && item < static_cast<int32_t>(m_listButtons.size()) && m_listButtons[static_cast<size_t>(item)])
        engine().input().SetSelected(m_listButtons[static_cast<size_t>(item)]->gameObject());
    }
    m_host->ShowShop(true);
  }
  SetShown(m_objectFlash, false);
  PlayClip(m_audioCelebrate);
  // The banner is raised last, after the change of view, so that the view's own setup cannot undo
  // it.
  ShowReveal(SelectedItem());
}

void ShopScene::Back() {
  // In the gift view the flag is false, so closing cannot interrupt a box that is being opened.
  if (!m_isUnlocking) return;
  gameObject()->SetActive(false);
  PlayClip(m_audioButton);
  SetShown(m_objCloseButton, false);
  // Without this the banner's timer would outlive the visit and the hint line would stay hidden.
  HideReveal();
  // The shop is left for the title, where it was opened (or where a gift run ended).
  if (m_host) m_host->LeaveShopToTitle();
}
