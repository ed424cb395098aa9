/*
 * Drives UI animator components frame by frame with no real clock and checks the positions,
 * scales, angles and alphas they produce. A test builds its own Stage, adds the component under
 * test to the stage's image object, steps the engine in frames of 1/60 s and reads the result back
 * from the transform or the image colour. Since time moves only through those frames, an expected
 * value follows from the number of frames run. Settings that an animator reads when it is enabled
 * have to be in place before that enable, so some tests switch the component off, fill it in and
 * switch it on again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "foundation/ZAudioMgr.h"
#include "ui/animators/Rotator.h"
#include "ui/animators/ScaleEaseInOut.h"
#include "ui/animators/SpatulaAnimator.h"
#include "ui/animators/StarScaler.h"
#include "ui/animators/ZBlinker.h"
#include "ui/animators/ZEnemyScaler.h"
#include "ui/animators/ZFlyAnimator.h"
#include "ui/animators/ZHeartbeatAnim.h"
#include "ui/animators/ZJumper.h"
#include "ui/animators/ZObjectAnimator.h"
#include "ui/animators/ZRotator.h"
#include "ui/animators/ZWaterMover.h"

namespace {

constexpr float kFrame = 1.f / 60;

// Image and object are two views of the same element, so a test can read the alpha from one and
// the transform from the other. A new Stage per case keeps tweens and time scale from leaking into
// the next one.
struct Stage {
  rv::Engine engine;
  rv::GameObject* obj;
  rv::Image* image;
  Stage() {
    rv::GameObject* canvas = rv::ui::CreateCanvas(engine, "Canvas")->gameObject();
    image = rv::ui::CreateImage(canvas, {"Thing", {0.5f, 0.5f}, {}, {100, 100}}, rv::Color::White());
    obj = image->gameObject();
  }
  // Rounds to the nearest whole frame, because a float quotient can land just under the intended
  // count and truncation would then drop a frame: 0.7 s is run as 42 frames.
  void Run(float seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) engine.Frame(kFrame);
  }
  float Z() const { return obj->transform().localEulerAngles().z; }
  // Angles read back lie in 0..360; this gives them around 0.
  float SignedZ() const { return Z() > 180.f ? Z() - 360.f : Z(); }
};

// The tween-chain animators keep moving between their two ends, and reach each end.
TEST(LoopingAnimators, TweenChainsSwingBetweenTheirEnds) {
  // The component is added through a callback and sampled through another, so a single loop can
  // test motions of alpha, scale, angle and position alike.
  struct Case {
    const char* what;
    std::function<void(rv::GameObject*)> add;
    std::function<float(const Stage&)> read;
    float low, high;  // the ends the motion must reach
    float seconds;
  };
  const Case cases[] = {
      {"blinker", [](rv::GameObject* o) { o->AddComponent<ZBlinker>()->alphavalue = 0.2f; },
       [](const Stage& s) { return s.image->color.a; }, 0.2f, 1.f, 2.5f},
      {"scaler", [](rv::GameObject* o) { o->AddComponent<ZScaler>()->animationTime = 0.5f; },
       [](const Stage& s) { return s.obj->transform().localScale().x; }, 1.f, 1.02f, 1.5f},
      {"star", [](rv::GameObject* o) { o->AddComponent<StarScaler>(); },
       [](const Stage& s) { return s.obj->transform().localScale().y; }, 1.f, 1.02f, 1.5f},
      {"enemy", [](rv::GameObject* o) { o->AddComponent<ZEnemyScaler>(); },
       [](const Stage& s) { return s.obj->transform().localScale().y; }, 0.6f, 1.f, 1.5f},
      {"rotator", [](rv::GameObject* o) { o->AddComponent<Rotator>(); },
       [](const Stage& s) { return s.SignedZ(); }, -30.f, 30.f, 4.f},
      {"jumper", [](rv::GameObject* o) {
         auto* j = o->AddComponent<ZJumper>();
         j->positionChange = {0, 12, 0};
         j->duration = 0.4f;
       }, [](const Stage& s) { return s.obj->transform().localPosition().y; }, 0.f, 12.f, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage s;
    c.add(s.obj);
    // Both extremes start far outside any real value, so the first sample replaces them.
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0, n = static_cast<int>(c.seconds / kFrame); i < n; ++i) {
      s.engine.Frame(kFrame);
      lo = std::min(lo, c.read(s));
      hi = std::max(hi, c.read(s));
    }
    // The check is two-sided: falling short of an end fails, and so does overshooting it.
    EXPECT_NEAR(lo, c.low, 1e-3f);
    EXPECT_NEAR(hi, c.high, 1e-3f);
  }
}

TEST(LoopingAnimators, JumperWaitsForItsDelayAndSquashes) {
  Stage s;
  auto* j = s.obj->AddComponent<ZJumper>();
  j->positionChange = {5, 0, 0};
  j->duration = 0.5f;
  j->startDelay = 1.f;
  j->isScale = true;
  // At 0.9 s the 1 s delay is still running, so x has to be exactly 0. The next 0.6 s brings the
  // total to 1.5 s, the delay plus one leg of 0.5 s, where both the offset and the squash are at
  // their full size.
  s.Run(0.9f);
  EXPECT_EQ(s.obj->transform().localPosition().x, 0.f);
  s.Run(0.6f);  // the delay plus the whole first leg
  EXPECT_NEAR(s.obj->transform().localPosition().x, 5.f, 1e-3f);
  EXPECT_NEAR(s.obj->transform().localScale().y, 1.f - ZJumper::kSquash, 1e-3f);
}

TEST(LoopingAnimators, WaterJumpsExactlyTwentyOnceItPassesItsEnd) {
  Stage s;
  auto* w = s.obj->AddComponent<ZWaterMover>();
  s.engine.Frame(kFrame);
  EXPECT_GE(w->currentSpeed, ZWaterMover::kMinSpeed);
  EXPECT_LE(w->currentSpeed, ZWaterMover::kMaxSpeed);
  // Zero speed isolates the jump: from -11.05 the object must land on 8.95, keeping the 0.05 by
  // which it passed the end instead of snapping to a fixed start.
  w->currentSpeed = 0.f;
  s.obj->transform().SetLocalPosition({-11.05f, 0, 0});
  s.engine.Frame(kFrame);
  EXPECT_FLOAT_EQ(s.obj->transform().localPosition().x, -11.05f + 20.f);
  // At 0.5 units per second, 2 s of leftward drift takes x from 3 to 2.
  w->currentSpeed = 0.5f;
  s.obj->transform().SetLocalPosition({3.f, 0, 0});
  s.Run(2.f);
  EXPECT_NEAR(s.obj->transform().localPosition().x, 2.f, 1e-3f);
}

TEST(LoopingAnimators, RotatorTurnsOnScaledTimeOnlyWhileEnabled) {
  Stage s;
  auto* r = s.obj->AddComponent<ZRotator>();
  r->speed = {0, 0, 45};
  s.Run(1.f);
  EXPECT_NEAR(s.Z(), 45.f, 0.01f);
  r->SetEnabled(false);
  s.Run(1.f);
  EXPECT_NEAR(s.Z(), 45.f, 0.01f);
  r->SetEnabled(true);
  // Half time scale turns one second of frames into 22.5 degrees, added to the 45 kept while
  // disabled.
  s.engine.time().timeScale = 0.5f;
  s.Run(1.f);
  EXPECT_NEAR(s.Z(), 67.5f, 0.05f);
}

TEST(LoopingAnimators, ShakeOnceEndsWhereItStarted) {
  Stage s;
  s.obj->transform().SetLocalEulerAngles({0, 0, 5});
  auto* a = s.obj->AddComponent<ZObjectAnimator>();
  a->SetEnabled(false);
  a->animType = ANIM_TYPE::SHAKE_ONCE;
  a->value = 25.f;
  a->time = 0.3f;
  a->SetEnabled(true);
  s.Run(0.3f);
  // The value is an absolute angle, not an offset: the peak is 25, not 5 + 25.
  EXPECT_NEAR(s.Z(), 25.f, 0.01f);
  s.Run(0.5f);
  EXPECT_NEAR(s.Z(), 5.f, 0.01f);
  EXPECT_FALSE(s.engine.tweens().IsTweening(s.obj));
}

// Shown and hidden again and again, an animator that starts on enable runs one motion: the
// tween count stays put and the motion restarts from where it first began.
TEST(LoopingAnimators, ReEnabledAnimatorsRestartTheirOwnMotionOnce) {
  struct Case {
    const char* what;
    std::function<void(rv::GameObject*)> add;
    std::function<float(const Stage&)> read;
    // The value expected straight after reactivation, before another frame has run.
    float rest;
  };
  const Case cases[] = {
      {"fly", [](rv::GameObject* o) { o->AddComponent<ZFlyAnimator>(); },
       [](const Stage& s) { return s.image->color.a; }, 0.f},
      {"shake", [](rv::GameObject* o) {
         auto* a = o->AddComponent<ZObjectAnimator>();
         a->SetEnabled(false);
         a->animType = ANIM_TYPE::SHAKE_ONCE;
         a->value = 40.f;
         a->time = 0.5f;
         a->SetEnabled(true);
       }, [](const Stage& s) { return s.SignedZ(); }, 0.f},
      {"alpha loop", [](rv::GameObject* o) {
         auto* a = o->AddComponent<ZObjectAnimator>();
         a->SetEnabled(false);
         a->animType = ANIM_TYPE::LOOP_ALPHA_INOUT;
         a->value = 0.1f;
         a->time = 0.5f;
         a->SetEnabled(true);
       }, [](const Stage& s) { return s.image->color.a; }, 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage s;
    // Starts transparent, so that both alpha cases have 0 as their starting value.
    s.image->color = rv::Color::White().WithAlpha(0.f);
    c.add(s.obj);
    s.Run(0.2f);
    const size_t running = s.engine.tweens().ActiveCount();
    EXPECT_EQ(running, 1u);
    // A tween left behind by a hide or added twice by a show would pile up over 40 rounds and
    // raise the final count.
    for (int i = 0; i < 40; ++i) {
      s.obj->SetActive(false);
      s.engine.Frame(kFrame);
      s.obj->SetActive(true);
      EXPECT_NEAR(c.read(s), c.rest, 1e-4f) << "not restarted from the start, time " << i;
      s.engine.Frame(kFrame);
    }
    EXPECT_EQ(s.engine.tweens().ActiveCount(), running);
  }
}

TEST(LoopingAnimators, FlyFadesInOverTwoSeconds) {
  Stage s;
  s.image->color = rv::Color::White().WithAlpha(0.f);
  s.obj->AddComponent<ZFlyAnimator>();
  s.Run(1.f);
  EXPECT_NEAR(s.image->color.a, 0.5f, 0.02f);
  // Three frames beyond the two seconds, so the fade has finished and alpha is exactly 1.
  s.Run(1.05f);
  EXPECT_FLOAT_EQ(s.image->color.a, 1.f);
}

TEST(LoopingAnimators, PulseOnlyPositiveNeverShrinksAndRunsWhilePaused) {
  Stage s;
  s.obj->transform().SetLocalScale({2.f, 2.f, 1.f});
  auto* p = s.obj->AddComponent<ScaleEaseInOut>();
  p->SetEnabled(false);
  p->m_RandomAmplitude = {2.f, 4.f};
  p->m_RandomMagnitude = {0.2f, 0.3f};
  p->m_onlyPositive = true;
  p->SetEnabled(true);
  // With scaled time stopped, any movement must come from unscaled time.
  s.engine.time().timeScale = 0.f;
  float lo = 1e9f, hi = 0.f;
  for (int i = 0; i < 300; ++i) {
    s.engine.Frame(kFrame);
    lo = std::min(lo, s.obj->transform().localScale().x);
    hi = std::max(hi, s.obj->transform().localScale().x);
    ASSERT_EQ(s.obj->transform().localScale().x, s.obj->transform().localScale().y);
  }
  EXPECT_GE(lo, 2.f);
  // The limits here and below lie 0.15 from the resting size of 2, inside the smallest magnitude
  // of 0.2.
  EXPECT_GT(hi, 2.15f) << "it does not move on real time";
  // A re-enable draws anew around the same normal size.
  p->SetEnabled(false);
  p->m_onlyPositive = false;
  p->SetEnabled(true);
  lo = 1e9f;
  for (int i = 0; i < 300; ++i) {
    s.engine.Frame(kFrame);
    lo = std::min(lo, s.obj->transform().localScale().x);
  }
  EXPECT_LT(lo, 1.85f);
  // The component was disabled in mid-pulse, so taking the current scale as the new base on enable
  // would make the size drift.
  EXPECT_EQ(p->m_NormalScale, 2.f);
}

TEST(LoopingAnimators, HeartbeatBeatsRestsAndBeatsAgainWithOrWithoutASound) {
  for (bool withClip : {false, true}) {
    SCOPED_TRACE(withClip ? "with a beat" : "silent");
    Stage s;
    rv::GameObject* audioObj = s.engine.CreateObject("AudioMgr");
    ZAudioMgr* audio = audioObj->AddComponent<ZAudioMgr>();
    rv::AudioClip clip;
    clip.name = "beat";
    clip.samples.assign(rv::AudioClip::kSampleRate / 10, 0);
    auto* h = s.obj->AddComponent<ZHeartbeatAnim>();
    if (withClip) h->m_audioBeat = &clip;
    // Counts the sources that hold this clip and are still playing it.
    auto playing = [&] {
      int n = 0;
      for (const rv::AudioSource* src : audio->m_listAudioSource()) n += src->clip() == &clip && src->isPlaying();
      return n;
    };
    s.engine.Frame(kFrame);
    EXPECT_EQ(playing(), withClip ? 1 : 0);
    // One frame has already run, so this ends at 0.2 s, the top of the beat. The later checks fall
    // at 0.4 s, 2.3 s and 2.6 s, which puts the start of the second beat after a long rest.
    s.Run(0.2f - kFrame);
    EXPECT_NEAR(s.obj->transform().localScale().x, 1.3f, 1e-3f);
    s.Run(0.2f);
    EXPECT_NEAR(s.obj->transform().localScale().x, 1.f, 1e-3f);
    s.Run(1.9f);
    EXPECT_NEAR(s.obj->transform().localScale().x, 1.f, 1e-3f) << "no rest between beats";
    s.Run(0.3f);
    EXPECT_GT(s.obj->transform().localScale().x, 1.1f) << "no second beat";
  }
}

TEST(LoopingAnimators, SpatulaWindsFlicksAndSettles) {
  Stage s;
  auto* spatula = s.obj->AddComponent<SpatulaAnimator>();
  rv::GameObject* blade = s.engine.CreateObject("Spatula");
  spatula->m_objSpatula = blade;
  // Compares where the blade's rotation sends the z axis, since different Euler angles or
  // quaternion signs can describe the same rotation.
  auto pose = [&] { return blade->transform().localRotation().Rotate({0, 0, 1}); };
  auto near = [](rv::Vec3 a, rv::Vec3 b) { return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z) < 1e-3f; };
  spatula->Animate(3.f);
  s.Run(1.2f);
  EXPECT_TRUE(near(pose(), rv::Quat::Euler(SpatulaAnimator::kWound).Rotate({0, 0, 1})));
  spatula->Release();
  s.Run(0.7f);
  EXPECT_TRUE(near(pose(), rv::Quat::Euler(SpatulaAnimator::kRest).Rotate({0, 0, 1})));
  EXPECT_FALSE(s.engine.tweens().IsTweening(blade));
}

}  // namespace
