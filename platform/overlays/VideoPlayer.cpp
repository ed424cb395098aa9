/*
 * Plays a clip by computing its picture from the current time, so nothing is stored between frames
 * but time_ and a few flags. SetClip resets everything, Prepare starts a countdown that Update
 * runs down, and pictures move only once both playing_ and prepared_ are set. Paint places four
 * images that Build makes under the output element. Those image pointers are meaningful only while
 * picture_ is, so drawing checks picture_ first.
 */
#include "platform/overlays/VideoPlayer.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "platform/interfaces/OutsideRecord.h"

namespace rv::platform {
namespace {
constexpr float kFigure = 0.22f;  // the figure's size, fraction of the picture's height
constexpr float kGround = 0.22f;  // the ground band, fraction of the picture's height

Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
// Turns 0..2 into a way there and back: 0.5 and 1.5 both give 0.5.
float PingPong(float t) { return t <= 1.f ? t : 2.f - t; }
}  // namespace

void VideoPlayer::SetClip(const std::optional<VideoClip>& clip) {
  clip_ = clip;
  preparing_ = prepared_ = playing_ = false;
  time_ = 0;
  ShowPicture(false);
}

void VideoPlayer::Prepare() {
  // The call is recorded even when there is no clip or it is already prepared. Calling again
  // during preparation restarts the countdown.
  OutsideRecord::Get().Add("videoplayer.prepare clip=", clip_ ? std::string_view(clip_->name) : "-");
  if (!clip_ || prepared_) return;
  preparing_ = true;
  prepareLeft_ = prepareSeconds;
}

void VideoPlayer::Play() {
  OutsideRecord::Get().Add("videoplayer.play clip=", clip_ ? std::string_view(clip_->name) : "-");
  if (!clip_) return;
  // The preparing_ check lets a running countdown go on instead of starting over. With playing_
  // set below, Update begins the clip when the countdown ends.
  if (!prepared_ && !preparing_) Prepare();
  playing_ = true;
  if (prepared_) Paint();
}

// The clip stays prepared, so a later Play starts from the beginning without another wait.
void VideoPlayer::Stop() {
  playing_ = false;
  time_ = 0;
  ShowPicture(false);
}

void VideoPlayer::SetOutput(GameObject* target) {
  if (target == output_) return;
  // The old picture may already have been destroyed along with its output, hence the check before
  // destroying it.
  if (picture_ && !picture_->destroyed()) engine().Destroy(picture_);
  picture_ = nullptr;
  output_ = target;
  if (output_) Build();
  // Draws the current moment at once, so a clip moved to another output needs no further Update to
  // appear there.
  if (isPlaying()) Paint();
}

void VideoPlayer::Build() {
  picture_ = ui::CreateStretched(output_, "VideoPicture")->gameObject();
  sky_ = ui::CreateImage(picture_, {"Sky", {0.5f, 0.5f}, {}, {0, 0}}, Color::White());
  sky_->gameObject()->GetComponent<RectTransform>()->StretchToParent();
  ground_ = ui::CreateImage(picture_, {"Ground", {0.f, 0.f}, {}, {0, 0}}, Color::White());
  figure_ = ui::CreateImage(picture_, {"Figure", {0.f, 0.f}, {}, {10, 10}}, Color::White());
  second_ = ui::CreateImage(picture_, {"Second", {0.f, 0.f}, {}, {10, 10}}, Color::White());
  for (Image* i : {sky_, ground_, figure_, second_}) i->raycastTarget = false;
  ShowPicture(false);
}

void VideoPlayer::ShowPicture(bool on) {
  if (picture_ && !picture_->destroyed()) picture_->SetActive(on);
}

void VideoPlayer::Update() {
  const float dt = engine().time().unscaledDeltaTime;
  if (preparing_) {
    prepareLeft_ -= dt;
    // With the default 0.25 s and frames of 0.1 s, the third update finishes preparing. If Play
    // was called, that same update also advances the clip by its 0.1 s.
    if (prepareLeft_ <= 0) {
      preparing_ = false;
      prepared_ = true;
    }
  }
  if (!isPlaying()) return;
  time_ += dt;
  // The clip is certain to exist here: prepared_ is reached only with one set, and SetClip clears
  // the flag.
  if (time_ >= clip_->lengthSeconds) {
    if (isLooping) {
      // The overshoot carries into the next loop: 4.05 s of a 4 s clip continues at 0.05, so the
      // rhythm doesn't drift.
      time_ = std::fmod(time_, static_cast<double>(clip_->lengthSeconds));
    } else {
      Stop();
      return;
    }
  }
  // The clip plays on behind a hidden panel; it is drawn only where it can be seen.
  if (output_ && output_->activeInHierarchy()) Paint();
}

void VideoPlayer::Paint() {
  if (!picture_ || picture_->destroyed() || !clip_) return;
  ShowPicture(true);
  const VideoClip& c = *clip_;
  RectTransform* out = output_->GetComponent<RectTransform>();
  // An output without a RectTransform gets a fixed 320 by 180 picture.
  const Vec2 size = out ? out->size() : Vec2{320, 180};
  const float w = size.x, h = size.y;
  sky_->sprite = Sprite::VerticalGradient(c.sky, Darker(c.sky, 0.55f));
  ground_->color = c.ground;
  ground_->gameObject()->GetComponent<RectTransform>()->Place({0.f, 0.f}, {0, 0}, {w, h * kGround});
  const float fig = h * kFigure;
  figure_->sprite = Sprite::Disc(c.accent);
  second_->sprite = Sprite{};
  second_->sprite->shape = Sprite::Shape::Star;
  second_->sprite->count = 5;
  second_->sprite->colorA = c.detail;

  const float length = std::max(0.1f, c.lengthSeconds);
  const float t = static_cast<float>(time_) / length;  // 0..1 over one loop
  const float floor = h * kGround;
  Vec2 a{}, b{};
  switch (c.motif) {
    case VideoClip::Motif::Bounce: {
      // Four hops per loop while the figure crosses and returns. At 320 by 180 and t = 0.125, the
      // figure is 39.6 high, x is 70.1 and y is 140.4, so its top just meets the picture's upper
      // edge. The star crosses the opposite way.
      const float hop = std::fabs(std::sin(t * 4.f * kPi));
      a = {PingPong(2.f * t) * (w - fig), floor + hop * (h - floor - fig)};
      b = {w - fig * 0.7f - PingPong(2.f * t) * (w - fig * 0.7f), h - fig};
      break;
    }
    case VideoClip::Motif::Orbit: {
      const float ang = t * 2.f * kPi;
      // The half-size offsets turn a centre into a lower left corner; the star sits still at the
      // centre of the ellipse.
      a = {w * 0.5f - fig * 0.5f + std::cos(ang) * (w * 0.3f), h * 0.55f - fig * 0.5f + std::sin(ang) * (h * 0.25f)};
      b = {w * 0.5f - fig * 0.35f, h * 0.55f - fig * 0.35f};
      break;
    }
    case VideoClip::Motif::Waves: {
      // Three full waves per loop, in one crossing; the next loop starts again at the left.
      a = {t * (w - fig), h * 0.5f + std::sin(t * 6.f * kPi) * h * 0.2f};
      b = {(1.f - t) * (w - fig * 0.7f), floor + fig * 0.2f};
      break;
    }
    case VideoClip::Motif::Rise: {
      a = {w * 0.5f - fig * 0.5f + std::sin(t * 2.f * kPi) * w * 0.2f, floor + t * (h - floor - fig)};
      b = {w * 0.15f, floor + PingPong(2.f * t) * (h - floor - fig)};
      break;
    }
  }
  figure_->gameObject()->GetComponent<RectTransform>()->Place({0.f, 0.f}, a, {fig, fig});
  second_->gameObject()->GetComponent<RectTransform>()->Place({0.f, 0.f}, b, {fig * 0.7f, fig * 0.7f});
}

// Forgets the picture and the output without destroying them, so later drawing calls find nothing
// to touch.
void VideoPlayer::OnDestroy() {
  picture_ = nullptr;
  output_ = nullptr;
}

}  // namespace rv::platform
