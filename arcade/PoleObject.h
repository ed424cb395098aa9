#pragma once
#include <cstdint>
#include <vector>

#include "arcade/PoleState.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rv {
class GameObject;
class TextLabel;
}  // namespace rv

/// One pole of the flappy run: an upper and a lower pipe with a gap between them, a scoring
/// trigger in the gap (this object, tagged "Coin"), four score markers, a hidden second pipe
/// pair, an optional coin and an activation trigger ahead of it. The flappy mode dresses it on
/// every spawn (it is pooled, never destroyed): tweens cancelled, Reset, SetPipeColor, Spawn,
/// placed, a behaviour setter, Tuning_SetGapDistance. Pipe offsets are in the pole's local
/// units, heights in world units, times in seconds. Every pointer field is scene data (parts of
/// the template), not owned.
class PoleObject : public rv::Component {
 public:
  bool isHit = true;  ///< the gap has scored (or the pole is not set up yet)
  rv::GameObject* m_objectScore1 = nullptr;
  rv::GameObject* m_objectScore2 = nullptr;
  rv::GameObject* m_objectScore3 = nullptr;
  rv::GameObject* m_objectScore4 = nullptr;
  rv::GameObject* m_topPipeObject = nullptr;
  rv::GameObject* m_bottomPipeObject = nullptr;
  rv::GameObject* m_topPipeObject2 = nullptr;
  rv::GameObject* m_bottomPipeObject2 = nullptr;
  rv::Vec3 m_topPipePosition{};     ///< upper pipe's local position at gap distance 0
  rv::Vec3 m_bottomPipePosition{};  ///< lower pipe's local position at gap distance 0
  rv::TextLabel* m_textMultiplier = nullptr;
  std::vector<rv::Color> m_listColorMaterials;  ///< pipe colours by index; not empty
  rv::GameObject* m_objectCoin = nullptr;       ///< collectible coin (tag "Cat")
  rv::GameObject* m_objectActivationChecker = nullptr;
  int32_t m_tuningDifficulty = 0;
  int32_t m_currentIndex = 0;
  float m_gapDistanceTuning = 0.f;
  POLE_STATE m_poleType = POLE_STATE::GAPFIXED;
  bool isActivate = true;  ///< the motion has started (or is not wanted)
  rv::Color m_colorScore = rv::Color::White();

  /// The lower pipe's name, which the character tests.
  static constexpr const char* kBottomPipeName = "piperedbottom";
  /// The pipes' closed local heights.
  static constexpr float kClosedTopY = 0.44f;
  static constexpr float kClosedBottomY = -1.77f;
  static constexpr float kCloseSeconds = 1.f;
  /// The height that splits "above the middle" from "below": poles above it move down.
  static constexpr float kMiddleHeight = 87.f;
  static constexpr float kSlideDistance = 50.f, kSlideSeconds = 2.f, kSlideExtraGap = 0.015f;
  static constexpr float kBobDistance = 15.f, kBobSeconds = 0.7f;
  /// The activation trigger's local x in the flappy run (mode 0) and flap-and-land (mode 1).
  static constexpr float kTriggerXFlappy = 2.17f, kTriggerXLevel = 1.17f;
  /// A collectible coin's place (the middle of the gap) and its chance (r ≥ this of 100).
  static constexpr rv::Vec3 kCoinPosition{0, -0.665f, 0};
  static constexpr int32_t kCoinDraw = 61;

  /// The two tunings of the pole's motion: the flappy run's and flap-and-land's; other
  /// modes take neither.
  enum class Tuning : int32_t { None = -1, Flappy = 0, Level = 1 };
  /// The tuning of the mode at `modePosition` in the game scene's mode list.
  static Tuning TuningOf(int32_t modePosition);

  /// isHit = false; the markers back to white.
  void Reset();
  /// Every pipe takes colour `index` (wrapped by the number of colours).
  void SetPipeColor(int32_t index);
  void Spawn(int32_t tuningDifficulty, int32_t currentIndex);
  /// Gap g: the pipes stand g above and below their base positions.
  void Tuning_SetGapDistance(float gapDistance);
  void Behavior_GapFixed();
  void Behavior_GapMoving();
  void Behavior_GapClosing();
  void Behavior_GapChangePos();
  void Behavior_Chomping();
  void Behavior_GapFixedAnim();
  /// The character reached the activation trigger: starts the kind's motion once.
  void Activate();
  /// The gap was passed: markers light, particles, the pipes stop (and close behind in the
  /// flappy run).
  void Score();
  /// Freezes the pole: every tween of its pipes and of itself is cancelled.
  void CancelAnims();
  /// Tweens the pipes to their closed heights over kCloseSeconds.
  void CloseFromCurrentPos();
  /// Both pipes move a random 0.3–0.5 past their base positions towards each other.
  void CloseIn();
  /// The game scene's score particles burst at full speed.
  void EmitSuccess();
  /// Shows the second pipe pair.
  void SpawnSubs(int32_t count);
  // Kept as operations of the pole; they do nothing.
  void SpawnCoin() {}
  void FlyCoin() {}
  void IntroAnim_Fixed() {}
  void IntroAnim_ClawIn() {}
  void IntroAnim_MoveIn() {}
  void Spawn_Old(int32_t, int32_t) {}

 private:
  void SetPipeHeights(float topY, float bottomY);
  void ForceClose();
  void MoveFixedAnimPole();
  void Slide();
};
