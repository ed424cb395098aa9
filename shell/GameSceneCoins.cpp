// The coin operations of the game scene (the purse does the buying), the unlocks and the shop screens.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"
#include "foundation/ZCameraMgr.h"
#include "foundation/ZObjectMgr.h"
#include "services/ZAnalytics.h"
#include "shell/FDGamesceneInstance.h"
#include "shell/GameScene.h"
#include "shell/ZUnlockManager.h"
#include "shell/shop/ShopBird.h"
#include "shell/shop/ShopScene.h"

namespace {
constexpr float kAnnouncePulse = 0.1f;     // added to the gift announcement's scale
constexpr float kAnnouncePulseSeconds = 0.2f;
constexpr float kAnnounceSeconds = 2.f;    // from the gift announcement to the gift unlock
constexpr float kBoxRaise = 30.f;          // the gift box drops in from this high
constexpr float kBoxDropSeconds = 0.3f;
}  // namespace

int32_t GameScene::GetCurrentShopPrice() const { return wallet_.Price(); }

// Falls back to the number of listed shop birds when BallTypeCount reports no types, so the
// purchase and unlock checks still have a count to work with.
int32_t GameScene::ItemCount() const {
  const int32_t types = BallTypeCount();
  return types > 0 ? types : static_cast<int32_t>(m_listShopBirds.size());
}

bool GameScene::IsBirdBought(int32_t count) const { return CoinPurse::Owns(engine().prefs(), count); }

void GameScene::RefreshCoinText(bool both) { purse_.bar.ShowCount(both); }

void GameScene::SetBarLength() { purse_.bar.SetLength(); }

void GameScene::SetBarColorByBalance() { purse_.bar.ColorByBalance(); }

void GameScene::ResetCoins() { SetBarLength(); }

void GameScene::AddCoins(int32_t index, bool playSound) {
  (void)playSound;  // every gain sounds the same
  purse_.Earn(engine().prefs(), index);
}

void GameScene::SpendCoins(int32_t index) { purse_.Spend(engine().prefs(), index); }

bool GameScene::PurchaseItem() { return purse_.PayPrice(engine().prefs()); }

// A selection the purse refuses ends here: no sound, no analytics event, and the title ball stays
// as it was. The open shop is told last, once the choice has been made.
void GameScene::UseBird(int32_t count) {
  if (!purse_.Select(engine().prefs(), count, BallTypeCount())) return;
  PlayButtonSound();
  ZAnalytics::Instance()->SendUseChar(count);
  ShowTitleBall(count);
  if (ShopScene::instance) ShopScene::instance->SelectBird();
}

// Ownership is recorded before UseBird tries to select the ball. The SHOP state and the bar's new
// length apply even when that selection is refused.
void GameScene::BuyBird(int32_t count) {
  m_eState = GAME_STATE::SHOP;
  purse_.MarkOwned(engine().prefs(), count);
  UseBird(count);
  SetBarLength();
}

void GameScene::CompletePurchase(int32_t count) {
  purse_.RecordPurchase(count);
  BuyBird(count);
  engine().prefs().Flush();  // BuyBird flushes before it selects: the selection too
  RefreshCoinText(true);
  SetBarColorByBalance();
}

bool GameScene::ConfirmBirdPurchase(int32_t count) {
  return purse_.Confirm(engine().prefs(), count, ItemCount(), wiring_.collectionAchievementId);
}

void GameScene::BuyBall(int32_t count) {
  // The purse is asked first, so the purchase goes through without an open shop too; the shop is
  // rebuilt only after a success. The button sound answers a refused press as well.
  if (purse_.BuyBall(engine().prefs(), count) && ShopScene::instance) ShopScene::instance->SetupScene(false);
  PlayButtonSound();
}

// True means the gift sequence has taken over and its own transition is pending. ShowResultsScreen
// then returns at once, because setting up the next level would cut across the announcement.
bool GameScene::CheckForUnlock() {
  if (!purse_.GiftDue(engine().prefs(), BallTypeCount())) return false;
  m_isUnlocking = true;
  PlayClip(m_audioReward);
  SetShown(m_objectReadyUnlock, true);
  SetShown(m_rootMain, false);
  if (m_objectReadyUnlock) {
    // The target is relative to the object's present scale, so a scale of 1 pulses towards 1.1 on
    // each axis.
    rv::Vec3 s = m_objectReadyUnlock->transform().localScale();
    engine()
        .tweens()
        .Scale(m_objectReadyUnlock, s + rv::Vec3{kAnnouncePulse, kAnnouncePulse, kAnnouncePulse}, kAnnouncePulseSeconds)
        .SetEase(rv::Ease::InOutCubic)
        .SetLoopPingPong(2);
  }
  StartTransition(kAnnounceSeconds, Transition::ShowUnlock);
  return true;
}

void GameScene::ShowUnlock() {
  // The level is set up first and has to survive the ShowShop call below. That call passes false
  // for this reason: true would unload the level again.
  if (m_scriptGamesceneInstance) m_scriptGamesceneInstance->Gamescene_Setuplevel(true);
  SetShown(m_objHomeBtn, false);
  SetShown(m_objCreditsBtn, false);
  SetShown(m_objectReadyUnlock, false);
  ShowShop(false);

  if (m_objectBox) {
    SetShown(m_objectBox, true);
    rv::Transform& t = m_objectBox->transform();
    engine().tweens().CancelAll(m_objectBox);
    // The resting height is read once and then reused, because a cancelled drop leaves the box in
    // mid-air. With a rest of 0 and a drop stopped at 12, reading the position again would make 12
    // the new rest and start the next drop at 42 instead of 30.
    const float restY = boxRestY_ ? *boxRestY_ : t.localPosition().y;
    boxRestY_ = restY;
    rv::Vec3 p = t.localPosition();
    t.SetLocalPosition({p.x, restY + kBoxRaise, p.z});
    engine().tweens().MoveLocalY(m_objectBox, restY, kBoxDropSeconds).SetEase(rv::Ease::OutCubic);
  }
  // Camera and state come after ShowShop, which sets the shop camera and the SHOP state itself;
  // done earlier, both would be overwritten.
  PlaceCamera(wiring_.unlockCamera);
  PlayClip(m_audioThrow);
  m_eState = GAME_STATE::UNLOCK;
}

void GameScene::UnlockNewItem() {
  // With every ball owned there is nothing to offer: the screen stays as it is.
  if (!purse_.ListMissing(engine().prefs(), ItemCount())) {
    rv::log::Info("every ball is owned; nothing to unlock");
    return;
  }
  SetShown(m_objectChangeModeBtn, false);
  m_eState = GAME_STATE::SHOP;
  // The pick indexes the list unchecked. It relies on ListMissing having returned true for a list
  // with entries, and on Range leaving out its upper bound.
  const int32_t pick = engine().random().Range(0, static_cast<int32_t>(m_listItemsToUnlock.size()));
  if (ZUnlockManager* u = ZUnlockManager::Instance())
    u->ShowUnlock(m_listItemsToUnlock[static_cast<size_t>(pick)], GetCurrentShopPrice());
}

// Drops the pending transition first, so a delayed step such as SetupLevel cannot fire over the
// open shop. With p_isUnlock true the current level is unloaded; with false it stays loaded behind
// the screen. The state ends as SHOP, so a caller that needs another one must set it afterwards,
// as ShowUnlock does.
void GameScene::ShowShop(bool p_isUnlock) {
  CancelTransition();
  SetShown(m_objHomeBtn, false);
  SetShown(m_objCreditsBtn, false);
  if (p_isUnlock && m_scriptGamesceneInstance) m_scriptGamesceneInstance->Gamescene_Unloadlevel();
  PlaceCamera(wiring_.shopCamera);
  SetShown(m_groupScore, false);
  SetShown(m_rootUIBestScore, false);
  SetShown(m_rootMain, false);
  SetShown(m_objShootoutTimer, false);
  SwitchScreen("ShopScene", m_objectShop, true);
  if (ShopScene::instance) ShopScene::instance->SetupScene(p_isUnlock);
  PlayButtonSound();
  ZObjectMgr::Instance()->ResetAll();
  ZAnalytics::Instance()->SendShopButton();
  m_eState = GAME_STATE::SHOP;
}

const ShopBird& GameScene::GetCurrentShopBird() const {
  // Static, because the function returns a reference that must outlive the call.
  static const ShopBird kNone{};
  if (m_listShopBirds.empty()) return kNone;
  // An index outside the list is pulled to its nearest end: with 3 birds, 5 becomes 2. The empty
  // check above must come first, since a size of 0 would give clamp an upper bound of -1, below
  // its lower one.
  return m_listShopBirds[static_cast<size_t>(std::clamp<int32_t>(SafeItem(), 0, static_cast<int32_t>(m_listShopBirds.size()) - 1))];
}

void GameScene::PlaceCamera(const CameraStats& pose) {
  rv::Camera* cam = rv::Camera::main();
  // The manager's camera takes precedence over the main one. If its object has no camera
  // component, nothing is moved; there is no return to the main camera.
  if (ZCameraMgr::instance) cam = ZCameraMgr::instance->gameObject()->GetComponent<rv::Camera>();
  if (!cam) return;
  rv::GameObject* obj = cam->gameObject();
  cam->orthographicSize = pose.CameraSize;
  cam->pixelSize = pose.PixelSize;
  cam->sharpFromOrder = pose.SharpFromOrder;
  // A tween still running on the camera would pull it away from the pose set next.
  engine().tweens().CancelAll(obj);
  obj->transform().SetLocalPosition(pose.Position);
  obj->transform().SetLocalEulerAngles(pose.Rotation);
}

void GameScene::CoverForShop(bool p_isUnlock) {
  if (m_textModes) {
    m_textModes->text = p_isUnlock ? "SHOP" : "UNLOCK";
    m_textModes->color = rv::Color::White();
  }
  SetShown(m_rootUIBestScore, false);
  SetShown(m_rootMain, false);
}

void GameScene::LeaveShopToTitle() {
  SetShown(m_rootUIBestScore, true);
  SetShown(m_rootMain, true);
  m_eState = GAME_STATE::IDLE;
  SetupLevel();
  ShowTitleScreen();
}

// Brings back the mode button hidden by UnlockNewItem and the score displays. Unlike
// LeaveShopToTitle, it neither sets up a level nor shows the title.
void GameScene::LeaveUnlockScreen() {
  SetShown(m_rootUIScore, true);
  SetShown(m_rootUIBestScore, true);
  SetShown(m_rootMain, true);
  SetShown(m_objectChangeModeBtn, true);
  m_eState = GAME_STATE::IDLE;
}

void GameScene::MarkInShop(bool inShop) { m_eState = inShop ? GAME_STATE::SHOP : GAME_STATE::IDLE; }
