#pragma once
#include <cstdint>

#include "foundation/ZSingleton.h"

class BallWallet;
class ShopHost;

namespace rv {
struct AudioClip;
class Image;
class Text;
}  // namespace rv

/// The random unlock screen: offers one missing ball for the current price, unlocks it with
/// a gift animation and returns to play. Scene-data references are not owned; the manager
/// outlives its scene, drops them when that scene unloads, and the scene builder sets them
/// again for every scene it builds.
class ZUnlockManager : public ZSingleton<ZUnlockManager> {
 public:
  /// What it sells from and the play screen it returns to (the game scene; not owned).
  /// Without them the unlock button pays nothing and the close and play buttons only close.
  BallWallet* m_wallet = nullptr;
  ShopHost* m_host = nullptr;
  rv::GameObject* m_rootUnlock = nullptr;        ///< the screen (a panel screen)
  rv::GameObject* m_rootUnlockObject = nullptr;  ///< one child per item id
  rv::GameObject* m_objectPanindaButton = nullptr;  ///< the unlock button
  rv::GameObject* m_objectCloseButton = nullptr;
  rv::GameObject* m_objectGift = nullptr;        ///< carries the gift Image
  rv::GameObject* m_objectCelebrationParticle = nullptr;
  rv::GameObject* m_objectUnlockPlayButton = nullptr;
  rv::GameObject* m_objectShareUnlock = nullptr;
  rv::Image* m_currentUnlockImage = nullptr;
  rv::Image* m_unlockBackgroundImage = nullptr;
  const rv::AudioClip* m_audioSwoosh = nullptr;
  const rv::AudioClip* m_audioWinSpacey = nullptr;
  const rv::AudioClip* m_audioSuccess = nullptr;
  const rv::AudioClip* m_audioButton = nullptr;
  rv::Text* m_textUnlockText = nullptr;   ///< price
  rv::Text* m_textPaninda = nullptr;      ///< caption
  rv::Text* m_textUnlock = nullptr;
  rv::Text* m_textItemUnlocked = nullptr;

  int32_t m_itemId = 0;  ///< the item on offer

  static constexpr float kGiftDrop = 60.f;         ///< scene units
  static constexpr float kItemFinalScale = 40.f;
  static constexpr float kCelebrationSeconds = 3.f;

  /// Opens the screen offering `p_itemId` for `p_price` coins. The unlock button is enabled
  /// only when the balance covers the price.
  void ShowUnlock(int32_t p_itemId, int32_t p_price);
  /// The unlock button: pays and reveals the item (nothing when the payment is refused).
  void UnlockBirdAnim();
  /// The play button: back to play with the new item stored as the selection.
  void PlayFromUnlock();
  /// The close button: back to the shop.
  void CloseButton();
  /// Shows only child `p_itemId` of the item holder.
  void BuyBirdFromScreen(int32_t p_itemId);

  void OnSceneUnloaded() override;

 private:
  void UnlockBirdAnim2();
  void UnlockBirdAnim3();
  void PlayButtonSound() const;
};
