// Coins, the price ladder, ball ownership and the unlocks of the game scene.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PrefKeys.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZCameraMgr.h"
#include "foundation/ZObjectMgr.h"
#include "services/ZAnalytics.h"
#include "services/ZPlatformCenterMgr.h"
#include "shell/FDGamesceneInstance.h"
#include "shell/GameScene.h"
#include "shell/ZUnlockManager.h"
#include "shell/shop/ShopBird.h"
#include "shell/shop/ShopScene.h"

namespace keys = rv::game::keys;

namespace {
constexpr int32_t kBigGain = 6;            // coins from which the bar animates
constexpr float kBarGrowSeconds = 0.6f;
constexpr float kGainColorSeconds = 0.2f;  // the gain colour stays this long on small gains
constexpr float kAnnouncePulse = 0.1f;     // added to the gift announcement's scale
constexpr float kAnnouncePulseSeconds = 0.2f;
constexpr float kAnnounceSeconds = 2.f;    // from the gift announcement to the gift unlock
constexpr float kBoxRaise = 30.f;          // the gift box drops in from this high
constexpr float kBoxDropSeconds = 0.3f;

std::string BirdKey(int32_t item) { return keys::kBallOwnedPrefix + std::to_string(item); }
}  // namespace

int32_t GameScene::GetCurrentShopPrice() const { return wallet_.Price(); }

int32_t GameScene::ItemCount() const {
  const int32_t types = BallTypeCount();
  return types > 0 ? types : static_cast<int32_t>(m_listShopBirds.size());
}

bool GameScene::IsBirdBought(int32_t count) const { return engine().prefs().GetInt(BirdKey(count), 0) > 0; }

void GameScene::RefreshCoinText(bool both) {
  const std::string s = std::to_string(m_currentHits) + "/" + std::to_string(GetCurrentShopPrice()) + m_stringSuffix;
  if (m_textHit) m_textHit->text = s;
  if (both && m_textHit2) m_textHit2->text = s;
}

void GameScene::SetBarLength() {
  if (!m_objectFullBar) return;
  m_objectFullBar->transform().SetLocalScale({wallet_.Fill(), kBarHeightScale, 1.f});
}

void GameScene::SetBarColor(rv::Color c) {
  if (!m_objectFullBar) return;
  if (auto* img = m_objectFullBar->GetComponent<rv::Image>()) img->color = c;
}

void GameScene::SetBarColorByBalance() {
  SetBarColor(wallet_.CanAfford(wallet_.Price()) ? m_colorFullBarFull : m_colorFullBarYellow);
}

void GameScene::ResetCoins() { SetBarLength(); }

void GameScene::AddCoins(int32_t index, bool playSound) {
  (void)playSound;  // every gain sounds the same
  wallet_.Earn(engine().prefs(), index);
  RefreshCoinText(false);
  PlayClip(m_audioCoin);
  if (!m_objectFullBar) return;

  rv::TweenSystem& tweens = engine().tweens();
  if (index >= kBigGain) {
    tweens.Scale(m_objectFullBar, {wallet_.Fill(), kBarHeightScale, 1.f}, kBarGrowSeconds)
        .SetEase(rv::Ease::InCubic)
        .SetOnComplete([this] {
          PlayClip(m_audioAddCoinFull);
          SetBarColorByBalance();
        });
    PlayClip(m_audioAddCoinGain);
    SetBarColor(m_colorFullBarGain);
  } else {
    SetBarLength();
    SetBarColor(m_colorFullBarGain);
    // A plain delayed call on the bar: transitions of the scene do not cancel it.
    tweens.DelayedCall(kGainColorSeconds, [this] { SetBarColorByBalance(); }, m_objectFullBar);
  }
}

void GameScene::SpendCoins(int32_t index) {
  if (!wallet_.Pay(engine().prefs(), index)) return;
  ++wallet_.purchases;  // stored by BuyBird
  RefreshCoinText(false);
  PlayClip(m_audioCoin);
  SetBarLength();
  SetBarColor(m_colorCOinYellow);
}

bool GameScene::PurchaseItem() {
  const int32_t price = wallet_.Price();
  if (!wallet_.Pay(engine().prefs(), price)) {
    rv::log::Info("purchase of {} refused: the balance is {}", price, wallet_.balance);
    return false;
  }
  return true;
}

void GameScene::UseBird(int32_t count) {
  if (!IsBirdBought(count)) return;
  const int32_t types = BallTypeCount();
  if (count < 0 || (types > 0 && count >= types)) {
    rv::log::Warn("ball {} is owned but is not one of the {} balls", count, types);
    return;
  }
  m_currentItem = count;
  engine().prefs().SetInt(keys::kCurrentBall, count);
  PlayButtonSound();
  ZAnalytics::Instance()->SendUseChar(count);
  ShowTitleBall(count);
  if (ShopScene::instance) ShopScene::instance->SelectBird();
}

void GameScene::BuyBird(int32_t count) {
  m_eState = GAME_STATE::SHOP;
  rv::PrefStore& prefs = engine().prefs();
  prefs.SetInt(BirdKey(count), 1);
  wallet_.StorePurchases(prefs);
  prefs.Flush();
  UseBird(count);
  SetBarLength();
}

void GameScene::CompletePurchase(int32_t count) {
  ZAnalytics::Instance()->SendSpendShopItemEvent(BirdKey(count), wallet_.Price());
  ZAnalytics::Instance()->SendCharComplete("char", m_currentPurchaseCount);
  ++m_currentPurchaseCount;
  BuyBird(count);
  engine().prefs().Flush();  // BuyBird flushes before it selects: the selection too
  RefreshCoinText(true);
  SetBarColorByBalance();
}

bool GameScene::ConfirmBirdPurchase(int32_t count) {
  const int32_t price = wallet_.Price();
  rv::PrefStore& prefs = engine().prefs();
  if (!wallet_.Pay(prefs, price)) {
    rv::log::Info("unlock of ball {} for {} refused: the balance is {}", count, price, wallet_.balance);
    return false;
  }
  prefs.SetInt(BirdKey(count), 1);
  ZAnalytics::Instance()->SendSpendShopItemEvent(BirdKey(count), price);
  ZAnalytics::Instance()->SendCharComplete("char", m_currentPurchaseCount);
  ++wallet_.purchases;
  wallet_.StorePurchases(prefs);
  prefs.Flush();
  RefreshCoinText(true);

  int32_t owned = 0;
  for (int32_t i = 0; i < ItemCount(); ++i) owned += prefs.GetInt(BirdKey(i), 0) == 1;
  if (owned > kCollectionAchievementItems)
    ZPlatformCenterMgr::Instance()->PostUnlockAchievement(wiring_.collectionAchievementId);
  return true;
}

void GameScene::BuyBall(int32_t count) {
  rv::PrefStore& prefs = engine().prefs();
  const std::string key = keys::kBallPaidPrefix + std::to_string(count);
  if (prefs.GetInt(key, 0) == 0 && wallet_.Pay(prefs, kBallPrice)) {
    prefs.SetInt(key, 1);
    ZAnalytics::Instance()->SendSpendShopItemEvent(key, GetCurrentShopPrice());
    ZAnalytics::Instance()->SendCharComplete("ball", m_currentPurchaseCount);
    RefreshCoinText(true);
    if (ShopScene::instance) ShopScene::instance->SetupScene(false);
  }
  PlayButtonSound();
}

bool GameScene::CheckForUnlock() {
  const int32_t stored = engine().prefs().GetInt(keys::kPurchaseCount, 0);
  if (!wallet_.CanAfford(wallet_.Price()) || stored >= BallTypeCount() - 1) return false;
  m_isUnlocking = true;
  PlayClip(m_audioReward);
  SetShown(m_objectReadyUnlock, true);
  SetShown(m_rootMain, false);
  if (m_objectReadyUnlock) {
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
  if (m_scriptGamesceneInstance) m_scriptGamesceneInstance->Gamescene_Setuplevel(true);
  SetShown(m_objHomeBtn, false);
  SetShown(m_objCreditsBtn, false);
  SetShown(m_objectReadyUnlock, false);
  ShowShop(false);

  if (m_objectBox) {
    SetShown(m_objectBox, true);
    rv::Transform& t = m_objectBox->transform();
    engine().tweens().CancelAll(m_objectBox);
    const float restY = boxRestY_ ? *boxRestY_ : t.localPosition().y;
    boxRestY_ = restY;
    rv::Vec3 p = t.localPosition();
    t.SetLocalPosition({p.x, restY + kBoxRaise, p.z});
    engine().tweens().MoveLocalY(m_objectBox, restY, kBoxDropSeconds).SetEase(rv::Ease::OutCubic);
  }
  PlaceCamera(wiring_.unlockCamera);
  PlayClip(m_audioThrow);
  m_eState = GAME_STATE::UNLOCK;
}

void GameScene::UnlockNewItem() {
  const int32_t n = ItemCount();
  m_listItemsToUnlock.clear();
  for (int32_t i = 0; i < n; ++i)
    if (!IsBirdBought(i)) m_listItemsToUnlock.push_back(i);
  // With every ball owned there is nothing to offer: the screen stays as it is.
  if (m_listItemsToUnlock.empty()) {
    rv::log::Info("every ball is owned; nothing to unlock");
    return;
  }
  SetShown(m_objectChangeModeBtn, false);
  m_eState = GAME_STATE::SHOP;
  const int32_t pick = engine().random().Range(0, static_cast<int32_t>(m_listItemsToUnlock.size()));
  if (ZUnlockManager* u = ZUnlockManager::Instance())
    u->ShowUnlock(m_listItemsToUnlock[static_cast<size_t>(pick)], GetCurrentShopPrice());
}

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
  static const ShopBird kNone{};
  if (m_listShopBirds.empty()) return kNone;
  return m_listShopBirds[static_cast<size_t>(std::clamp<int32_t>(SafeItem(), 0, static_cast<int32_t>(m_listShopBirds.size()) - 1))];
}

void GameScene::PlaceCamera(const CameraStats& pose) {
  rv::Camera* cam = rv::Camera::main();
  if (ZCameraMgr::instance) cam = ZCameraMgr::instance->gameObject()->GetComponent<rv::Camera>();
  if (!cam) return;
  rv::GameObject* obj = cam->gameObject();
  cam->orthographicSize = pose.CameraSize;
  cam->pixelSize = pose.PixelSize;
  cam->sharpFromOrder = pose.SharpFromOrder;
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

void GameScene::LeaveUnlockScreen() {
  SetShown(m_rootUIScore, true);
  SetShown(m_rootUIBestScore, true);
  SetShown(m_rootMain, true);
  SetShown(m_objectChangeModeBtn, true);
  m_eState = GAME_STATE::IDLE;
}

void GameScene::MarkInShop(bool inShop) { m_eState = inShop ? GAME_STATE::SHOP : GAME_STATE::IDLE; }
