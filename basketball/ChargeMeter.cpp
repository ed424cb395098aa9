/*
 * Shows the hold of the charge in progress, then follows the thrown ball to learn whether that
 * hold scored from its spot. While the mode reports a charge start, a held ball and a spot,
 * LateUpdate draws the bar; the first frame without them turns the charge into a Flight.
 * FollowFlights settles each flight as a basket or a miss and records its hold in bands_. Those
 * bands in turn set the bar's span and the marked stretch for later charges.
 */
#include "basketball/ChargeMeter.h"

#include <algorithm>
#include <cmath>

#include "basketball/BoardManager.h"
#include "basketball/SBBall.h"
#include "basketball/modes/ModeShotState.h"
#include "basketball/modes/ModeSupport.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "shell/RunReport.h"

using rv::basketball::MissSide;
using rv::basketball::ShotLine;

float ChargeMeter::SpanAt(ShotLine spot) const {
  const auto band = bands_.BandAt(spot);
  // A band topping out at 1 s still gives a 2 s bar, while a top of 2 s gives 3 s, so there is
  // room to show a hold past the band.
  return std::max(kMinSpanSeconds, band ? band->high * kSpanOverBand : 0.f);
}

void ChargeMeter::LateUpdate() {
  const RunReport* game = RunReport::Current();
  FDGamesceneInstance* mode = game ? game->CurrentModeInstance() : nullptr;
  const std::optional<double> start = rv::basketball::ChargeStartOf(mode);
  SBBall* held = start ? rv::basketball::HeldBallOf(mode) : nullptr;
  // The spot cannot change during a charge: it is looked up when one starts.
  const bool fresh = !held || !charging_ || held != heldBall_ || *start != chargeStart_;
  const std::optional<ShotLine> spot =
      !held ? std::nullopt : fresh ? rv::basketball::CurrentShotLine(*game) : std::optional<ShotLine>(heldSpot_);
  if (start && held && spot) {
    if (fresh) wordUntil_ = -1;  // a new charge ends the last word
    charging_ = true;
    chargeStart_ = *start;
    heldBall_ = held;
    heldSpot_ = *spot;
    ShowCharge(held, *spot, static_cast<float>(modes::Now() - *start));
  } else {
    // The modes throw on the frame the finger lifts, before this runs: the hold they used
    // is the time from the press to now.
    if (charging_) Throw(static_cast<float>(modes::Now() - chargeStart_));
    charging_ = false;
    HideMeter();
  }
  FollowFlights();
  if (m_objWord && m_objWord->activeSelf() && modes::Now() >= wordUntil_) m_objWord->SetActive(false);
}

void ChargeMeter::OnDisable() {
  charging_ = false;
  // Balls still in the air are dropped unrecorded, while the bands already learnt stay.
  for (Flight& f : flights_) f.ball = nullptr;
  HideMeter();
  if (m_objWord) m_objWord->SetActive(false);
}

void ChargeMeter::ShowCharge(SBBall* ball, ShotLine spot, float hold) {
  if (!m_objMeter) return;
  const float span = SpanAt(spot);
  fill_ = std::clamp(hold / span, 0.f, 1.f);
  const rv::Vec3 at = ball->transform().position();
  m_objMeter->transform().SetPosition({at.x, at.y - kBelowBall, at.z});
  if (!m_objMeter->activeSelf()) m_objMeter->SetActive(true);
  const auto band = bands_.BandAt(spot);
  if (m_band) {
    m_band->gameObject()->SetActive(band.has_value());
    if (band) {
      // Band edges become fractions of the bar, whose middle is local x 0. A band of 1 to 2 s on a
      // 3 s span starts at about -6.7 and is about 13.3 wide.
      const float low = std::min(band->low / span, 1.f), high = std::min(band->high / span, 1.f);
      m_band->transform().SetLocalPosition({(low - 0.5f) * kWidth, 0, 0});
      // The minimum width keeps a band made of a single hold visible.
      m_band->size.x = std::max(0.5f, (high - low) * kWidth);
    }
  }
  if (m_fill) {
    m_fill->size.x = fill_ * kWidth;
    m_fill->color = !band || hold < band->low ? kFillColor : band->Contains(hold) ? kInBandColor : kPastBandColor;
  }
}

void ChargeMeter::HideMeter() {
  fill_ = 0;
  if (m_objMeter && m_objMeter->activeSelf()) m_objMeter->SetActive(false);
}

void ChargeMeter::Throw(float hold) {
  lastHold_ = hold;
  SBBall* ball = heldBall_;
  // Cleared before the early return, so that an ended charge leaves no ball behind.
  heldBall_ = nullptr;
  // A charge can end without a throw (the run left, the game paused on the title).
  if (!ball || !ball->m_IsStillAlive || !ball->gameObject()->activeInHierarchy()) return;
  const rv::Vec3 at = ball->transform().position();
  BoardManager* hoop = nullptr;
  float best = 0;
  // Picks the nearest hoop in x and y whose entrance zone is active; with none, the flight is
  // followed without a ring.
  for (BoardManager* h : BoardManager::Live()) {
    if (!h->m_objEnterNet || !h->m_objEnterNet->activeInHierarchy()) continue;
    const rv::Vec3 ring = h->m_objEnterNet->transform().position();
    const float d = std::hypot(ring.x - at.x, ring.y - at.y);
    if (!hoop || d < best) hoop = h, best = d;
  }
  // Takes the first free slot; when all eight are in use, the flight in slot 0 is replaced and
  // never recorded.
  Flight* slot = &flights_[0];
  for (Flight& f : flights_)
    if (!f.ball) {
      slot = &f;
      break;
    }
  *slot = Flight{ball, hoop, heldSpot_, at, hold, 1.f, std::nullopt};
  // The sign lets one maximum serve both directions: towards a hoop on the left, x -50 and then
  // -70 count as 50 and then 70.
  if (hoop) slot->towardsHoop = hoop->m_objEnterNet->transform().position().x >= at.x ? 1.f : -1.f;
}

void ChargeMeter::FollowFlights() {
  for (Flight& f : flights_) {
    if (!f.ball) continue;
    // Tested before the ball's end, so a ball that scored and has since gone still counts as a
    // basket.
    if (f.ball->m_DidScore) {
      bands_.Record(f.spot, f.hold, true);
      f.ball = nullptr;
      continue;
    }
    const rv::Vec3 at = f.ball->transform().position();
    if (f.hoop && f.hoop->m_objEnterNet) {
      if (f.ring.Changed(*f.hoop->m_objEnterNet)) f.ringAt = f.ring.pose().position;
      // Reach stays empty if the ball is never seen at the ring's height, less the slack.
      if (at.y >= f.ringAt.y - kRingSlack) f.reach = std::max(f.reach.value_or(at.x * f.towardsHoop), at.x * f.towardsHoop);
    }
    if (f.ball->m_IsStillAlive && f.ball->gameObject()->activeInHierarchy()) continue;
    MissSide geometry = MissSide::kNone;
    if (f.hoop && f.hoop->m_objEnterNet)
      geometry = rv::basketball::MissSideFromFlight(f.reach, f.ringAt.x, f.towardsHoop);
    // Judged before it is recorded, so the verdict rests on earlier throws and not on this one.
    ShowWord(bands_.Judge(f.spot, f.hold, geometry), f.from);
    bands_.Record(f.spot, f.hold, false);
    f.ball = nullptr;
  }
}

void ChargeMeter::ShowWord(MissSide side, rv::Vec3 spot) {
  // LateUpdate sets charging_ before it follows the flights, so a miss that ends during the next
  // charge shows no word.
  if (!m_objWord || !m_textWord || side == MissSide::kNone || charging_) return;
  const char* word = side == MissSide::kShort ? kTooShort : kTooLong;
  m_textWord->text = word;
  if (m_textWordShadow) m_textWordShadow->text = word;
  // Scene units per screen pixel, so that the word reads the same in every mode's framing.
  const rv::Camera* camera = rv::Camera::main();
  // A view 640 units high gives 0.5 units per pixel, which makes the 34-pixel word 17 units high.
  const float perPixel = camera ? camera->viewHeight() / 1280.f : 1.f;
  const float barY = spot.y - kBelowBall;
  // A spot near the edge of the view keeps the whole word on screen.
  float x = spot.x;
  if (camera) {
    const float middle = camera->transform().position().x;
    // In a view narrower than the word, room is 0 and the word sits at the camera's middle; a
    // negative room would give clamp reversed limits.
    const float room = std::max(0.f, camera->viewWidth() / 2 - kWordHalfWidth * perPixel);
    x = std::clamp(x, middle - room, middle + room);
  }
  m_objWord->transform().SetPosition({x, barY - kWordUnderBar * perPixel, spot.z});
  const float scale = kWordPixels * perPixel / m_textWord->size;
  m_objWord->transform().SetLocalScale({scale, scale, 1});
  m_objWord->SetActive(true);
  wordUntil_ = modes::Now() + kWordSeconds;
}
