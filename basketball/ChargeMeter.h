#pragma once
#include <array>
#include <optional>

#include "basketball/modes/HoldBands.h"
#include "engine/core/Component.h"
#include "engine/core/PoseWatch.h"
#include "engine/core/Math.h"

namespace rv {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace rv
class BoardManager;
class SBBall;

/// The charge meter under the held ball: a bar that fills with the hold the current mode will
/// throw with (read from the mode's own press time, so it follows any retuning of the force),
/// the band of holds that scored from this spot once the player's throws found one, and on a
/// miss "TOO SHORT" or "TOO LONG" under the spot the ball left (clear of the interface strips,
/// the miss message and the hoop, and as large on screen whatever the mode's framing). What the throws taught is kept per spot
/// for as long as the meter lives (the game scene: the session). Placed in the scene; every
/// pointer field is scene data held without ownership. Nothing is allocated per frame.
class ChargeMeter : public rv::Component {
 public:
  rv::GameObject* m_objMeter = nullptr;  ///< world object: frame, band and fill hang under it
  rv::SpriteRenderer* m_fill = nullptr;  ///< pivot at its left end; its width shows the hold
  rv::SpriteRenderer* m_band = nullptr;  ///< pivot at its left end; the holds that scored
  rv::GameObject* m_objWord = nullptr;   ///< world object of the miss word, inactive between words
  rv::TextLabel* m_textWord = nullptr;   ///< the miss word (on m_objWord or under it)
  rv::TextLabel* m_textWordShadow = nullptr;  ///< its drop shadow, same text

  static constexpr float kWidth = 40.f;          ///< scene units, the whole bar
  static constexpr float kBelowBall = 17.f;      ///< scene units from the ball's middle down to the bar's
  static constexpr float kMinSpanSeconds = 2.f;  ///< a full bar is at least this much hold
  static constexpr float kSpanOverBand = 1.5f;   ///< ... and 1.5 × the top of the band
  static constexpr float kRingSlack = 10.f;      ///< scene units under the ring still counted at its height
  static constexpr float kWordSeconds = 1.5f;    ///< how long the miss word shows
  static constexpr float kWordPixels = 34.f;     ///< the word's height on the 1280-pixel-high screen
  static constexpr float kWordUnderBar = 32.f;   ///< pixels from the bar down to the word's middle
  static constexpr float kWordHalfWidth = 130.f; ///< pixels: the longer word's half width, with a margin
  static constexpr const char* kTooShort = "TOO SHORT";
  static constexpr const char* kTooLong = "TOO LONG";
  static constexpr rv::Color kFillColor{1.f, 0.7f, 0.15f};
  static constexpr rv::Color kInBandColor{0.24f, 0.86f, 0.34f};
  static constexpr rv::Color kPastBandColor{1.f, 0.3f, 0.24f};

  /// The hold (seconds) a full bar stands for at `spot`.
  float SpanAt(rv::basketball::ShotLine spot) const;
  /// The part of the bar filled now (0 … 1); 0 while nothing is charging.
  float fill() const { return fill_; }
  const rv::basketball::HoldBands& bands() const { return bands_; }
  /// The hold (seconds) of the last throw the meter saw leave the hand.
  float lastHold() const { return lastHold_; }

  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Flight {
    SBBall* ball = nullptr;
    BoardManager* hoop = nullptr;
    rv::basketball::ShotLine spot;
    rv::Vec3 from;  // where the ball left the hand
    float hold = 0, towardsHoop = 1;
    std::optional<float> reach;  // furthest x × towardsHoop at the ring's height or above
    // The ring's world position, composed again only when its chain moved (every frame asks).
    rv::PoseWatch ring{rv::PoseWatch::Follow::Pose};
    rv::Vec3 ringAt{};
  };
  static constexpr size_t kMaxFlights = 8;

  void ShowCharge(SBBall* ball, rv::basketball::ShotLine spot, float hold);
  void Throw(float hold);
  void FollowFlights();
  void ShowWord(rv::basketball::MissSide side, rv::Vec3 spot);
  void HideMeter();

  rv::basketball::HoldBands bands_;
  std::array<Flight, kMaxFlights> flights_{};
  bool charging_ = false;
  double chargeStart_ = 0;
  SBBall* heldBall_ = nullptr;
  rv::basketball::ShotLine heldSpot_;
  float fill_ = 0, lastHold_ = 0;
  double wordUntil_ = -1;
};
