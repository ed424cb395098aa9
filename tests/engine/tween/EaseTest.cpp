/*
 * Checks the easing curves in three ways: against a table of reference values, against one
 * another, and through their names. The first test compares Evaluate with the table at four times
 * and then tests the ends and out-of-range input. The second rebuilds the Out and InOut curves
 * from the In curves, which depends on the order of the enum. The third sends names through
 * EaseName and ParseEase and then tries looser spellings and text that must be refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Ease.h"

namespace {

using rv::Ease;

struct Reference {
  Ease ease;
  float at[4];  // at t = 0.2, 0.45, 0.7, 0.9
};

// Written from the closed forms of the curves (independent of the engine's factoring).
constexpr Reference kReference[] = {
      {Ease::Linear, {0.2f, 0.45f, 0.7f, 0.9f}},
      {Ease::InQuad, {0.04f, 0.2025f, 0.49f, 0.81f}},
      {Ease::OutQuad, {0.36f, 0.6975f, 0.91f, 0.99f}},
      {Ease::InOutQuad, {0.08f, 0.405f, 0.82f, 0.98f}},
      {Ease::InCubic, {0.008f, 0.091125f, 0.343f, 0.729f}},
      {Ease::OutCubic, {0.488f, 0.833625f, 0.973f, 0.999f}},
      {Ease::InOutCubic, {0.032f, 0.3645f, 0.892f, 0.996f}},
      {Ease::InQuart, {0.0016f, 0.04100625f, 0.2401f, 0.6561f}},
      {Ease::OutQuart, {0.5904f, 0.9084937f, 0.9919f, 0.9999f}},
      {Ease::InOutQuart, {0.0128f, 0.32805f, 0.9352f, 0.9992f}},
      {Ease::InQuint, {0.00032f, 0.01845281f, 0.16807f, 0.59049f}},
      {Ease::OutQuint, {0.67232f, 0.9496716f, 0.99757f, 0.99999f}},
      {Ease::InOutQuint, {0.00512f, 0.295245f, 0.96112f, 0.99984f}},
      {Ease::InSine, {0.04894348f, 0.239594f, 0.5460095f, 0.8435655f}},
      {Ease::OutSine, {0.309017f, 0.649448f, 0.8910065f, 0.9876883f}},
      {Ease::InOutSine, {0.0954915f, 0.4217828f, 0.7938926f, 0.9755283f}},
      {Ease::InExpo, {0.00390625f, 0.02209709f, 0.125f, 0.5f}},
      {Ease::OutExpo, {0.75f, 0.9558058f, 0.9921875f, 0.9980469f}},
      {Ease::InOutExpo, {0.0078125f, 0.25f, 0.96875f, 0.9980469f}},
      {Ease::InCirc, {0.0202041f, 0.1069714f, 0.2858572f, 0.5641101f}},
      {Ease::OutCirc, {0.6f, 0.8351647f, 0.9539392f, 0.9949874f}},
      {Ease::InOutCirc, {0.04174243f, 0.2820551f, 0.9f, 0.9898979f}},
      {Ease::InElastic, {-0.001953125f, 0.01104854f, 0.125f, -0.25f}},
      {Ease::OutElastic, {1.125f, 1.044194f, 1.003906f, 0.9980469f}},
      {Ease::InOutElastic, {-0.00390625f, 0.04341204f, 0.9760611f, 0.9996608f}},
      {Ease::InBack, {-0.04645056f, -0.09838847f, 0.09286774f, 0.591172f}},
      {Ease::OutBack, {0.7058022f, 1.065253f, 1.0802f, 1.014314f}},
      {Ease::InOutBack, {-0.09255566f, 0.2594062f, 1.078833f, 1.037519f}},
      {Ease::InBounce, {0.06f, 0.2498438f, 0.319375f, 0.924375f}},
      {Ease::OutBounce, {0.3025f, 0.8189062f, 0.930625f, 0.988125f}},
      {Ease::InOutBounce, {0.11375f, 0.4621875f, 0.955f, 0.97f}},
};
// The columns of kReference follow these times by index, so the two must change together.
constexpr float kT[4] = {0.2f, 0.45f, 0.7f, 0.9f};

TEST(Ease, EveryCurveMatchesTheClosedFormAndMeetsItsEnds) {
  // A curve added to the enum without a row in the table fails here instead of going untested.
  ASSERT_EQ(std::size(kReference), static_cast<size_t>(rv::kEaseCount));
  for (const Reference& ref : kReference) {
    SCOPED_TRACE(rv::EaseName(ref.ease));
    // As an example, InOutQuad at 0.7 is 1 - 2 * 0.3 * 0.3 = 0.82.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(rv::Evaluate(ref.ease, kT[i]), ref.at[i], 2e-5f);
    // The ends are compared exactly, not within a tolerance, so an eased value finishes on its
    // target with no residue. Times outside 0 to 1 give the nearer end.
    EXPECT_EQ(rv::Evaluate(ref.ease, 0.f), 0.f);
    EXPECT_EQ(rv::Evaluate(ref.ease, 1.f), 1.f);
    EXPECT_EQ(rv::Evaluate(ref.ease, -0.5f), 0.f);
    EXPECT_EQ(rv::Evaluate(ref.ease, 1.5f), 1.f);
    // No jump at either end: the formula itself reaches 0 and 1.
    EXPECT_NEAR(rv::Evaluate(ref.ease, 1e-6f), 0.f, 2e-3f);
    // The tolerance has to allow for steep curves. OutCirc at 1e-6 is already about sqrt(2e-6) =
    // 0.0014, and InExpo starts from 2^-10, about 0.001; both stay under 0.002.
    EXPECT_NEAR(rv::Evaluate(ref.ease, 1.f - 1e-6f), 1.f, 2e-3f);
  }
}

TEST(Ease, OutAndInOutAreBuiltFromIn) {
  for (int family = 0; family < 10; ++family) {
    // The casts depend on the enum order: one value at 0, then In, Out and InOut for each family.
    // Family 0 gives 1, 2, 3 and family 1 gives 4, 5, 6, so inserting a curve in between would
    // pair up the wrong ones.
    const Ease in = static_cast<Ease>(1 + 3 * family);
    const Ease out = static_cast<Ease>(2 + 3 * family);
    const Ease inOut = static_cast<Ease>(3 + 3 * family);
    SCOPED_TRACE(rv::EaseName(in));
    for (float t = 0.05f; t < 1.f; t += 0.1f) {
      // Out is In turned around in both time and value: OutQuad at 0.2 is 1 - InQuad(0.8) = 1 -
      // 0.64 = 0.36.
      EXPECT_NEAR(rv::Evaluate(out, t), 1.f - rv::Evaluate(in, 1.f - t), 1e-5f);
      // By convention in-out elastic has a longer period and in-out back a larger overshoot.
      if (in != Ease::InElastic && in != Ease::InBack) {
        // The first half is In at double speed and half height, and the second half is Out treated
        // the same way and raised by 0.5. InOutCubic at 0.45 is 0.5 * 0.9^3 = 0.3645.
        const float want = t < 0.5f ? 0.5f * rv::Evaluate(in, 2 * t)
                                    : 0.5f + 0.5f * rv::Evaluate(out, 2 * t - 1);
        EXPECT_NEAR(rv::Evaluate(inOut, t), want, 1e-5f);
      }
    }
  }
}

TEST(Ease, NamesRoundTripAndAcceptTheUsualSpellings) {
  for (int i = 0; i < rv::kEaseCount; ++i) {
    const Ease e = static_cast<Ease>(i);
    EXPECT_EQ(rv::ParseEase(rv::EaseName(e)), e) << rv::EaseName(e);
    // The same name with the ease prefix must give the same curve, so the prefix is optional for
    // every curve.
    EXPECT_EQ(rv::ParseEase(std::string("ease") + rv::EaseName(e)), e) << rv::EaseName(e);
  }
  struct Case {
    const char* text;
    std::optional<Ease> want;
  };
  // Letter case, spaces, dashes and underscores don't matter, and long family names such as
  // Quadratic are accepted. A near miss such as one extra letter gives nullopt and not the closest
  // curve, so a typing error can be noticed by the caller.
  const Case cases[] = {
      {"easeInOutCubic", Ease::InOutCubic},
      {"InOutCubic", Ease::InOutCubic},
      {"linear", Ease::Linear},
      {"ease-in-out cubic", Ease::InOutCubic},
      {"easeOutQuadratic", Ease::OutQuad},
      {"in_out_exponential", Ease::InOutExpo},
      {"EASEINCIRCULAR", Ease::InCirc},
      {"outSinusoidal", Ease::OutSine},
      {"", std::nullopt},
      {"ease", std::nullopt},
      {"InOutCubicc", std::nullopt},
      {"Spring", std::nullopt},
      {"easeInOutCubicInOutCubicInOutCubicInOutCubic", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(rv::ParseEase(c.text), c.want) << c.text;
}

}  // namespace
