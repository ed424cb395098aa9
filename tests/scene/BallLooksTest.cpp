// The shop's promise that every ball tells apart from the others at a glance.
#include <gtest/gtest.h>

#include <cmath>

#include "scene/looks/BallLook.h"
#include "scene/shell/ShellData.h"

namespace {

float Distance(rv::Color a, rv::Color b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

// Two looks are told apart by their pattern, their finish, or clearly different colours.
TEST(BallLooks, EveryBallDiffersFromEveryOther) {
  const auto& looks = rv::looks::BallLooks();
  ASSERT_EQ(looks.size(), static_cast<size_t>(rv::scene::kBallCount));
  constexpr float kClearlyDifferent = 0.35f;  // RGB distance, 0..1.73
  for (size_t i = 0; i < looks.size(); ++i)
    for (size_t j = i + 1; j < looks.size(); ++j) {
      const auto &a = looks[i], &b = looks[j];
      if (a.pattern != b.pattern || a.finish != b.finish) continue;
      const float colours = std::max(Distance(a.base, b.base), Distance(a.mark, b.mark));
      EXPECT_GT(colours, kClearlyDifferent) << a.name << " and " << b.name << " look alike";
    }
  for (const auto& l : looks) {
    EXPECT_GE(l.pattern, 0);
    EXPECT_LT(l.pattern, rv::Sprite::kBallPatternCount) << l.name;
    EXPECT_LT(l.finish, rv::Sprite::kBallFinishCount) << l.name;
  }
}

}  // namespace
