// The hold-and-release hint in the real game scene: a new player sees the hand loop on the play
// screen, and it goes away with the first press.
#include <gtest/gtest.h>

#include "basketball/HandTutorial.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "tests/basketball/modes/ModeGame.h"

namespace {

// Picks the first child of the tutorial text that carries a HandTutorial. The result is null when
// the game, the text or the component is absent, so callers assert before using it.
HandTutorial* HandOf(GameScene* game) {
  if (!game || !game->m_objectTextTutorial) return nullptr;
  for (rv::GameObject* c : game->m_objectTextTutorial->children())
    if (auto* h = c->GetComponent<HandTutorial>()) return h;
  return nullptr;
}

// Reads the pose from the sprite alone: an image with no sprite counts as released, not as
// pressing.
bool Pressing(HandTutorial* h) {
  auto* img = h->m_objHandTimer->GetComponent<rv::Image>();
  return img->sprite && *img->sprite == h->m_spriteOnHold;
}

TEST(PlayScreenTutorial, ANewPlayerSeesTheHandLoopUntilTheFirstPress) {
  for (int mode : {0, 4}) {
    SCOPED_TRACE(mode);
    modetest::ModeGame g(mode);
    HandTutorial* hand = HandOf(g.game);
    ASSERT_NE(hand, nullptr) << "the tutorial words carry the hand";
    EXPECT_TRUE(hand->gameObject()->activeInHierarchy()) << "shown on a first run";
    bool pressed = false, released = false;
    // Samples the pose after each frame. Both flags end up true only if the sprite changes during
    // these 150 frames.
    for (int i = 0; i < 150; ++i) {
      g.Frame();
      (Pressing(hand) ? pressed : released) = true;
    }
    EXPECT_TRUE(pressed && released) << "it loops between the two poses";
    g.Press();
    EXPECT_FALSE(hand->gameObject()->activeInHierarchy()) << "the first press hides the hint";
  }
}

TEST(PlayScreenTutorial, APlayerWithABestAboveFourSeesNoHand) {
  modetest::ModeGame g(4, [](rv::PrefStore& p) { p.SetInt("Score_HALF COURT", 9); });
  HandTutorial* hand = HandOf(g.game);
  // The hand must still exist here; the saved score of 9 only keeps it inactive.
  ASSERT_NE(hand, nullptr);
  EXPECT_FALSE(hand->gameObject()->activeInHierarchy());
}

}  // namespace
