/*
 * Takes one video player through its life inside a test scene: no clip, a clip still preparing,
 * looping play, and the clip taken away. The checks read the player's state and the picture object
 * under its output. The steps build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/overlays/VideoPlayer.h"
#include "tests/platform/PlatformTestSupport.h"

namespace {
using rv::platform::VideoClip;
using rv::platform::VideoPlayer;

TEST(VideoPlayer, APreparedClipPlaysMovingPicturesInItsOutputAndLoops) {
  rvtest::GameScreen s;
  rv::GameObject* screen =
      rv::ui::CreateRect(s.engine.Find("GameCanvas"), {"Screen", {0.5f, 0.5f}, {0, 0}, {320, 180}})->gameObject();
  auto* player = s.engine.CreateObject("Player")->AddComponent<VideoPlayer>();
  player->prepareSeconds = 0.5f;
  player->SetOutput(screen);
  rv::GameObject* picture = screen->FindChild("VideoPicture");
  ASSERT_TRUE(picture);
  EXPECT_FALSE(picture->activeSelf()) << "nothing shows before a clip plays";

  VideoClip clip;
  clip.name = "SkyHopper";
  clip.lengthSeconds = 1.f;
  player->SetClip(clip);
  player->Play();  // before it is prepared: starts once it is
  s.Run(0.25);
  EXPECT_FALSE(player->isPrepared());
  EXPECT_FALSE(picture->activeSelf());
  // 0.25 s and 0.3 s make 0.55 s, just past the 0.5 s of preparation, so the remembered Play has
  // taken effect.
  s.Run(0.3);
  ASSERT_TRUE(player->isPlaying());
  EXPECT_TRUE(picture->activeSelf());
  auto figureAt = [&] { return picture->FindChild("Figure")->GetComponent<rv::RectTransform>()->anchoredPosition(); };
  const rv::Vec2 a = figureAt();
  s.Run(0.2);
  EXPECT_NE(figureAt(), a);
  // By now about 1.2 s have run since the start, more than the 1 s clip, so a time below 1.0 means
  // it wrapped.
  s.Run(1.0);
  EXPECT_LT(player->time(), 1.0) << "loops";
  EXPECT_EQ(rvtest::GameScreen::CountCalls("videoplayer.play clip=SkyHopper"), 1);

  player->SetClip(std::nullopt);
  EXPECT_FALSE(picture->activeSelf());
  player->Play();
  EXPECT_FALSE(player->isPlaying());
}

}  // namespace
