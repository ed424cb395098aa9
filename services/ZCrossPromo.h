#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "foundation/ZSingleton.h"
#include "platform/overlays/VideoClip.h"
#include "services/CrossPromoData.h"

namespace rv {
class GameObject;
class Image;
class Text;
}  // namespace rv
namespace rv::platform {
class VideoPlayer;
}

/// The small panel that advertises one of the maker's other games: a looping preview clip,
/// the icon, a title, a description and a button that blinks between two tints. Pressing
/// the button opens the game's store page and retires the promotion for good (its name is
/// stored as a preference key). The next promotion is picked at random among those left and
/// prepared behind the hidden panel. The rewards manager decides when the panel shows.
///
/// The component must sit on an object that stays active while the panel is hidden: the
/// display runs from its update (the blink and the wait for the clip are countdowns on
/// scaled time), so preparing the next promotion on every press of the play area allocates
/// nothing once each promotion was shown. Interface references are scene data, not owned.
class ZCrossPromo : public ZSingleton<ZCrossPromo> {
 public:
  static constexpr float kBlinkStep = 0.5f;    ///< seconds per tint
  static constexpr float kPrepareWait = 1.f;   ///< seconds given once to a clip being prepared

  std::vector<CrossPromoData> listOfCrossPromos;  ///< still eligible, in load order
  CrossPromoData curCrossPromo;                   ///< prepared for display
  rv::GameObject* objCrossPromoGroup = nullptr;   ///< the panel
  rv::Text* textTitle = nullptr;
  rv::Text* textDescription = nullptr;
  rv::Image* buttonUI = nullptr;                  ///< blinks
  rv::Image* gameIcon = nullptr;
  rv::GameObject* rawImage = nullptr;             ///< where the clip plays
  rv::platform::VideoPlayer* videoPlayer = nullptr;

  /// At least one promotion is left.
  bool CanShowCrossPromo() const { return !listOfCrossPromos.empty(); }
  /// Hides the panel, drops retired promotions and, when any remain, restarts the display
  /// (a fresh random pick, its clip prepared, the blink from the main tint); with none left
  /// the display stops.
  void LoadCrossPromo();
  /// true shows the panel; false hides it and prepares the next promotion.
  void ShowCrossPromo(bool p_showButton);
  /// The panel's button: retires the promotion and opens its store link.
  void Button_CallBack();
  /// Replaces the list with every record under "CrossPromo/Data"; unreadable ones are left
  /// out with an error in the log naming the file.
  void LoadCrossPromoData();

  void Update() override;

 private:
  struct Media {
    std::string name;
    std::optional<rv::platform::VideoClip> clip;
    std::optional<rv::Sprite> icon;
  };
  /// The media of every listed promotion, looked up again only when the list changed.
  void EnsureMedia();
  /// Steps of the video display up to its wait: pick, texts, tint, clip prepared.
  void PrepareDisplay();
  /// The end of the video display: the picture, the icon, playback.
  void AttachDisplay();

  std::vector<Media> media_;
  size_t current_ = 0;
  // Due times in scaled seconds since the start, as the timed sequences count them.
  bool attachPending_ = false;
  bool attached_ = false;  ///< the prepared promotion's picture and icon are in place
  double attachAt_ = 0;
  bool blinking_ = false;
  bool blinkSub_ = false;  ///< the sub tint is on
  double blinkAt_ = 0;
};
