// Heap allocations of the roulette's whole spin in the game scene as built (the free spin,
// STOP, the slow-down and the win) after the screen is set up; and of the frames of a screen
// with one of each looping animator running.
#include <cstdio>
#include <filesystem>

#include "bench/support/AllocCounter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "foundation/ZAudioMgr.h"
#include "minigames/roulette/CasinoShop.h"
#include "platform/interfaces/OutsideRecord.h"
#include "scene/Scenes.h"
#include "shell/GameScene.h"
#include "ui/ConfettiBurst.h"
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

using namespace rv;

void Frames(Engine& e, int n) {
  for (int i = 0; i < n; ++i) e.Frame(Time::kHeadlessFrame);
}

bool Land(Engine& e, CasinoShop* casino) {
  casino->StopRoullete();
  for (int i = 0; i < 600 && casino->m_itemToPurchase < 0; ++i) Frames(e, 1);
  Frames(e, 60);  // the win's pulse and burst
  return casino->m_itemToPurchase >= 0;
}

// The allocations of one whole spin (free spin, STOP, slow-down, landing) once the screen is
// set up: a first round has shown every control (their first show wires them up) and the
// measured round is SPIN AGAIN's. -1 when the roulette did not open or never landed.
long long RouletteSpin() {
  platform::OutsideRecord::Get().Clear();
  Engine e;
  ClipSynth::SynthesizeAll(e.clips());
  e.resources().SetRoots(Resources::DefaultRoots(std::filesystem::read_symlink("/proc/self/exe")));
  e.prefs().SetInt("PrivacyOk", 1);
  e.prefs().SetInt("PrivacyPolicy", 1);
  e.prefs().SetInt("Hit", 5000);
  scene::RegisterScenes(e);
  e.LoadSceneNow(scene::kGameScene);
  Frames(e, 3);
  GameScene::instance->ShowShop(true);
  Frames(e, 30);
  CasinoShop* casino = CasinoShop::instance;
  if (!casino || !casino->Open()) return -1;
  Frames(e, 30);
  if (!casino->StartRoullete()) return -1;
  Frames(e, 90);
  if (!Land(e, casino)) return -1;

  alloc::StartCounting();
  casino->Reroll();
  Frames(e, 90);
  const bool landed = Land(e, casino);
  const unsigned long long allocs = alloc::StopCounting();
  return landed ? static_cast<long long>(allocs) : -1;
}

// One of each animator on a screen, some re-enabled now and then as screens do.
unsigned long long AnimatorsFrames(int frames) {
  Engine e;
  AudioClip c;
  c.name = "beat";
  c.samples.assign(AudioClip::kSampleRate / 20, 0);
  const AudioClip* beat = e.clips().Add(std::move(c));
  ZAudioMgr::Instance();
  GameObject* canvas = ui::CreateCanvas(e, "Canvas")->gameObject();
  int n = 0;
  auto thing = [&] {
    return ui::CreateImage(canvas, {"Thing" + std::to_string(n++), {0.5f, 0.5f}, {}, {50, 50}}, Color::White())
        ->gameObject();
  };
  thing()->AddComponent<ZBlinker>()->alphavalue = 0.2f;
  GameObject* fly = thing();
  fly->AddComponent<ZFlyAnimator>();
  thing()->AddComponent<ZHeartbeatAnim>()->m_audioBeat = beat;
  auto* jumper = thing()->AddComponent<ZJumper>();
  jumper->positionChange = {0, 10, 0};
  jumper->isScale = true;
  GameObject* shake = thing();
  auto* shaker = shake->AddComponent<ZObjectAnimator>();
  shaker->animType = ANIM_TYPE::SHAKE_ONCE;
  shaker->value = 20.f;
  auto* pulse = thing()->AddComponent<ZObjectAnimator>();
  pulse->animType = ANIM_TYPE::LOOP_ALPHA_INOUT;
  pulse->value = 0.3f;
  thing()->AddComponent<ZRotator>()->speed = {0, 0, 90};
  thing()->AddComponent<ZScaler>();
  thing()->AddComponent<StarScaler>();
  thing()->AddComponent<ZEnemyScaler>();
  thing()->AddComponent<Rotator>();
  thing()->AddComponent<ZWaterMover>();
  auto* sine = thing()->AddComponent<ScaleEaseInOut>();
  sine->m_RandomMagnitude = {0.1f, 0.2f};
  auto* spatula = thing()->AddComponent<SpatulaAnimator>();
  spatula->m_objSpatula = thing();
  GameObject* burst = thing();
  for (int i = 0; i < 30; ++i)
    ui::CreateImage(burst, {"Piece", {0.5f, 0.5f}, {}, {10, 10}}, Color::White());
  burst->AddComponent<ConfettiBurst>();

  auto frame = [&](int i) {
    if (i % 90 == 0) {
      for (GameObject* o : {fly, shake, burst}) {
        o->SetActive(false);
        o->SetActive(true);
      }
      spatula->Animate(1.f);
    }
    if (i % 90 == 60) spatula->Release();
    e.Frame(Time::kHeadlessFrame);
  };
  for (int i = 0; i < 240; ++i) frame(i);
  alloc::StartCounting();
  for (int i = 0; i < frames; ++i) frame(i);
  return alloc::StopCounting();
}

}  // namespace

int main() {
  const long long spin = RouletteSpin();
  if (spin < 0) {
    std::printf("the roulette did not open or never landed\n");
    return 1;
  }
  constexpr int kFrames = 600;
  const unsigned long long animators = AnimatorsFrames(kFrames);
  std::printf("one spin (free spin, stop, landing), allocations %lld\n", spin);
  std::printf("animators, %d frames, allocations %llu\n", kFrames, animators);
  std::printf("ALLOCS roulette_spin %lld target == 0\n", spin);
  std::printf("ALLOCS animators_frame %llu target == 0\n", animators);
  return 0;
}
