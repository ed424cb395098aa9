// The hint strip under the score: one place that its members take turns at by rank, and whose
// members (the offers and the cross-promotion card among them) never reach the play below it.
#include <gtest/gtest.h>

#include <string>

#include "basketball/modes/FDAccuracyCourt.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/shell/HudLayout.h"
#include "services/ZCrossPromo.h"
#include "services/ZRewardsMgr.h"
#include "tests/basketball/modes/ModeGame.h"
#include "ui/UISharedSlot.h"

namespace {
namespace hud = rv::scene::hud;

TEST(UISharedSlot, TheBestRankShownOwnsThePlaceAndTheOthersWaitUnseen) {
  rv::Engine engine;
  auto* slot = engine.CreateObject("Slot")->AddComponent<UISharedSlot>();
  rv::GameObject* words = engine.CreateObject("Words");
  rv::GameObject* hand = engine.CreateObject("Hand");
  rv::GameObject* offer = engine.CreateObject("Offer");
  // A member's own group is borrowed and given back.
  auto* own = offer->AddComponent<rv::CanvasGroup>();
  own->alpha = 0.5f;
  slot->Add(words, 1);
  slot->Add(hand, 1);
  slot->Add(offer, 2);
  slot->Add(offer, 0);  // a second add keeps the first rank
  engine.Frame(1.f / 60);
  EXPECT_EQ(slot->OwnerRank(), 1) << "every member is active: the best rank owns the place";
  EXPECT_FALSE(slot->IsDisplaced(words));
  EXPECT_FALSE(slot->IsDisplaced(hand)) << "members of one rank show together";
  EXPECT_TRUE(slot->IsDisplaced(offer));
  EXPECT_EQ(rv::CanvasGroup::AlphaAt(*offer), 0.f);
  EXPECT_FALSE(rv::CanvasGroup::BlocksRaycastsAt(*offer)) << "a waiting member lets the pointer through";
  EXPECT_FALSE(rv::CanvasGroup::InteractableAt(*offer));
  EXPECT_TRUE(offer->activeSelf()) << "its own showing is left as it was";

  words->SetActive(false);
  engine.Frame(1.f / 60);
  EXPECT_EQ(slot->OwnerRank(), 1) << "the hand still wants it";
  hand->SetActive(false);
  engine.Frame(1.f / 60);
  EXPECT_EQ(slot->OwnerRank(), 2);
  EXPECT_FALSE(slot->IsDisplaced(offer));
  EXPECT_FLOAT_EQ(own->alpha, 0.5f);
  EXPECT_TRUE(own->blocksRaycasts);
  EXPECT_TRUE(own->interactable);

  offer->SetActive(false);
  engine.Frame(1.f / 60);
  EXPECT_EQ(slot->OwnerRank(), -1);
  // Shown in the middle of a frame, a better rank takes the place before the frame is drawn.
  offer->SetActive(true);
  words->SetActive(true);
  slot->Apply();
  EXPECT_TRUE(slot->IsDisplaced(offer));

  // After frames in which nothing changed, a member that comes or goes is ranked at once.
  engine.Frame(1.f / 60);
  engine.Frame(1.f / 60);
  rv::GameObject* late = engine.CreateObject("Late");
  slot->Add(late, 0);
  engine.Frame(1.f / 60);
  EXPECT_TRUE(slot->IsDisplaced(words));
  engine.Destroy(late);
  engine.Frame(1.f / 60);
  engine.Frame(1.f / 60);
  EXPECT_FALSE(slot->IsDisplaced(words)) << "the better member is gone";
  EXPECT_TRUE(slot->IsDisplaced(offer));
}

std::string Where(const rv::Rect& r) {
  return "y " + std::to_string(static_cast<int>(r.y)) + ".." + std::to_string(static_cast<int>(r.y + r.h));
}

// In the real game: the reward offer at the top of its pulse, the cross-promotion card and the
// notices lie inside the strip; nothing that takes turns there reaches the play below it; and
// the tutorial of a new player's run keeps the strip until the first press, the offer after it.
TEST(HintStrip, TheOffersStayInTheStripAndWaitForTheTutorial) {
  for (int mode : {0, 4, 7}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    modetest::ModeGame g(mode);
    ZRewardsMgr* rewards = ZRewardsMgr::instance;
    ZCrossPromo* promo = ZCrossPromo::Instance();
    ASSERT_TRUE(rewards && rewards->m_objectButtons && promo && promo->objCrossPromoGroup);
    auto* strip = g.engine.FindObjectOfType<UISharedSlot>();
    ASSERT_NE(strip, nullptr);
    g.Frames(2);
    ASSERT_TRUE(g.game->m_objectTextTutorial->activeInHierarchy()) << "a first run shows the tutorial";
    rewards->ForcedShowRewardSuccess();
    g.Frames(1);
    EXPECT_TRUE(strip->IsDisplaced(rewards->m_objectButtons)) << "the tutorial keeps the strip";
    EXPECT_FALSE(g.game->m_objectTextTutorial->GetComponent<rv::CanvasGroup>()->alpha == 0.f);

    auto inStrip = [](const char* name, rv::GameObject* o) {
      ASSERT_NE(o, nullptr) << name;
      const rv::Rect r = o->GetComponent<rv::RectTransform>()->ScreenRect();
      EXPECT_GE(r.y, hud::kHudBottom - 0.5f) << name << " " << Where(r);
      EXPECT_LE(r.y + r.h, hud::kHintBottom + 0.5f) << name << " " << Where(r);
    };
    auto abovePlay = [](const char* name, rv::GameObject* o) {
      ASSERT_NE(o, nullptr) << name;
      const rv::Rect r = o->GetComponent<rv::RectTransform>()->ScreenRect();
      EXPECT_LE(r.y + r.h, hud::kHintBottom + 0.5f) << name << " " << Where(r);
    };
    rv::Transform& offer = rewards->m_objectButtons->transform();
    const rv::Vec3 rest = offer.localScale();
    offer.SetLocalScale({ZRewardsMgr::kPulseTo, ZRewardsMgr::kPulseTo, 1.f});
    inStrip("reward offer", rewards->m_objectButtons);
    offer.SetLocalScale(rest);
    inStrip("cross-promotion", promo->objCrossPromoGroup);
    inStrip("coins earned", rewards->m_objectGetCash);
    inStrip("no connection", g.game->m_objectNoInternet);
    inStrip("keep going", g.game->m_listButtons.at(0));
    abovePlay("tutorial", g.game->m_objectTextTutorial);
    for (rv::GameObject* c : g.game->m_objectTextTutorial->children()) abovePlay("tutorial hand", c);
    abovePlay("level banner", g.game->m_objectTutorialBanner);
    abovePlay("miss message", g.game->m_textMiss->gameObject());
    if (auto* accuracy = g.As<FDAccuracyCourt>()) abovePlay("mode hint", accuracy->m_textTries->gameObject());

    // The title's logo lies across the strip: nothing else shows there while it is up.
    if (auto* accuracy = g.As<FDAccuracyCourt>()) {
      g.game->ShowTitleScreen();
      accuracy->m_textTries->gameObject()->SetActive(true);  // as the mode's set-up shows it
      g.Frames(1);
      EXPECT_TRUE(strip->IsDisplaced(accuracy->m_textTries->gameObject()));
      g.game->StartGame();
      g.Frames(1);
      rewards->ForcedShowRewardSuccess();
      g.Frames(1);
    }
    // The first press ends the tutorial: the offer has the strip.
    g.Press();
    EXPECT_FALSE(strip->IsDisplaced(rewards->m_objectButtons));
    EXPECT_EQ(strip->OwnerRank(), hud::kHintOffer);
    g.Release();
  }
}

}  // namespace
