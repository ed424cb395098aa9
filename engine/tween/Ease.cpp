/*
 * Evaluates easing curves and converts between curves and their names. Evaluate settles both ends
 * of the range first, then picks a formula by curve; the elastic and bounce families share
 * helpers, with bounce built wholly from its out form. ParseEase reduces a name to lower-case
 * letters, strips a prefix, shortens a long family name and searches the same table that EaseName
 * indexes.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <cstring>

namespace rv {

namespace {

constexpr float kPiF = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;              // Penner's overshoot (10 %)
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;         // of t; in-out stretches it by 1.5
constexpr float kElasticInOutPeriod = kElasticPeriod * 1.5f;

// Four parabolas of equal steepness, each shifted to its own low point. Since n = d * d, the first
// reaches n / (d * d) = 1 at t = 1 / d. The second bottoms at 0.75 and is 0.5 / d from its middle
// at either end, adding 0.25, so it meets its neighbours at 1 as well. Changing one constant alone
// breaks these joins.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.f / d) return n * t * t;
  if (t < 2.f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The quarter-period shift s puts the sine at -1 when t = 1, so the negated product ends at
// exactly the target, 1. Going back from there, the swing halves with every 0.1 of t.
float InElastic(float t, float period) {
  const float s = period / 4.f;
  const float u = t - 1.f;
  return -std::exp2(10.f * u) * std::sin((u - s) * (2.f * kPiF) / period);
}

// At t = 0 the shifted sine is -1, which cancels the added 1 and starts the curve at 0.
float OutElastic(float t, float period) {
  const float s = period / 4.f;
  return std::exp2(-10.f * t) * std::sin((t - s) * (2.f * kPiF) / period) + 1.f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (!(t > 0.f)) return 0.f;  // also catches NaN
  // Past this point t lies strictly between 0 and 1, which keeps the square roots of the circ
  // curves real. The early returns also make the expo ends exact: InExpo's formula alone would
  // give 2^-10, about 0.001, at t = 0.
  if (t >= 1.f) return 1.f;
  switch (ease) {
    case Ease::Linear: return t;

    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : -1.f + (4.f - 2.f * t) * t;

    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      const float u = t - 1.f;
      return u * u * u + 1.f;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.f * t * t * t;
      const float u = 2.f * t - 2.f;
      return 0.5f * u * u * u + 1.f;
    }

    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: {
      const float u = t - 1.f;
      return 1.f - u * u * u * u;
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8.f * t * t * t * t;
      const float u = t - 1.f;
      // At t = 0.75, u is -0.25 and the result 1 - 8 / 256 = 0.96875; at t = 0.5 both halves give
      // 0.5.
      return 1.f - 8.f * u * u * u * u;
    }

    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: {
      const float u = t - 1.f;
      return 1.f + u * u * u * u * u;
    }
    case Ease::InOutQuint: {
      if (t < 0.5f) return 16.f * t * t * t * t * t;
      const float u = t - 1.f;
      return 1.f + 16.f * u * u * u * u * u;
    }

    case Ease::InSine: return 1.f - std::cos(t * kPiF * 0.5f);
    case Ease::OutSine: return std::sin(t * kPiF * 0.5f);
    case Ease::InOutSine: return -0.5f * (std::cos(kPiF * t) - 1.f);

    case Ease::InExpo: return std::exp2(10.f * (t - 1.f));
    case Ease::OutExpo: return 1.f - std::exp2(-10.f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? 0.5f * std::exp2(20.f * t - 10.f)
                      : 1.f - 0.5f * std::exp2(-20.f * t + 10.f);

    case Ease::InCirc: return 1.f - std::sqrt(1.f - t * t);
    case Ease::OutCirc: {
      const float u = t - 1.f;
      return std::sqrt(1.f - u * u);
    }
    case Ease::InOutCirc: {
      if (t < 0.5f) return 0.5f * (1.f - std::sqrt(1.f - 4.f * t * t));
      const float u = 2.f * t - 2.f;
      return 0.5f * (std::sqrt(1.f - u * u) + 1.f);
    }

    case Ease::InElastic: return InElastic(t, kElasticPeriod);
    case Ease::OutElastic: return OutElastic(t, kElasticPeriod);
    case Ease::InOutElastic:
      // Each half runs a full curve at double speed and half height, so both meet at 0.5.
      return t < 0.5f ? 0.5f * InElastic(2.f * t, kElasticInOutPeriod)
                      : 0.5f * OutElastic(2.f * t - 1.f, kElasticInOutPeriod) + 0.5f;

    case Ease::InBack: return t * t * ((kBack + 1.f) * t - kBack);
    case Ease::OutBack: {
      const float u = t - 1.f;
      return u * u * ((kBack + 1.f) * u + kBack) + 1.f;
    }
    case Ease::InOutBack: {
      if (t < 0.5f) {
        const float u = 2.f * t;
        return 0.5f * (u * u * ((kBackInOut + 1.f) * u - kBackInOut));
      }
      const float u = 2.f * t - 2.f;
      return 0.5f * (u * u * ((kBackInOut + 1.f) * u + kBackInOut) + 2.f);
    }

    // The out curve turned end for end in time and value.
    case Ease::InBounce: return 1.f - OutBounce(1.f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? 0.5f * (1.f - OutBounce(1.f - 2.f * t))
                      : 0.5f * (1.f + OutBounce(2.f * t - 1.f));
  }
  // Reached only by a value outside the enum, which then acts as linear.
  return t;
}

namespace {

// Indexed by the enum's value, so the order must match Ease; a missing entry would be a null
// pointer that ParseEase reads through.
constexpr const char* kNames[kEaseCount] = {
    "Linear",
    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",
    "InQuart",   "OutQuart",   "InOutQuart",
    "InQuint",   "OutQuint",   "InOutQuint",
    "InSine",    "OutSine",    "InOutSine",
    "InExpo",    "OutExpo",    "InOutExpo",
    "InCirc",    "OutCirc",    "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic",
    "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce",
};

// Long family names authors write, and the short ones the curves are named by.
struct Synonym {
  const char* longName;
  const char* shortName;
};
constexpr Synonym kSynonyms[] = {
    {"quadratic", "quad"},   {"quartic", "quart"}, {"quintic", "quint"},
    {"exponential", "expo"}, {"circular", "circ"}, {"sinusoidal", "sine"},
};

// Lowers only the first string, so the second must already be lower case. Both must end together,
// or "in" would match "InQuad".
bool EqualsLower(const char* canonical, const char* lowered) {
  for (; *canonical && *lowered; ++canonical, ++lowered) {
    char c = *canonical;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != *lowered) return false;
  }
  return *canonical == *lowered;
}

}  // namespace

const char* EaseName(Ease ease) {
  const int i = static_cast<int>(ease);
  return i >= 0 && i < kEaseCount ? kNames[i] : "Linear";
}

std::optional<Ease> ParseEase(std::string_view name) {
  // Letters only, lower case, into a fixed buffer: no allocation while scene data loads.
  char buf[32];
  size_t n = 0;
  for (char c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // Drops spaces, dashes, digits and other non-letters, so "in-out cubic" becomes "inoutcubic".
    if (c < 'a' || c > 'z') continue;
    // Keeps room for the terminator: a name with more than 31 letters is refused, not cut.
    if (n + 1 >= sizeof buf) return std::nullopt;
    buf[n++] = c;
  }
  buf[n] = '\0';
  const char* s = buf;
  if (n > 4 && std::strncmp(s, "ease", 4) == 0) {
    s += 4;
    n -= 4;
  }
  for (const Synonym& syn : kSynonyms) {
    const size_t len = std::strlen(syn.longName);
    if (n >= len && std::strcmp(s + n - len, syn.longName) == 0) {
      // Overwrites the suffix in place, which fits because each short name is shorter than its
      // long one: "outquadratic" (n = 12, len = 9) is overwritten from offset 3 and becomes
      // "outquad".
      std::strcpy(buf + (s - buf) + n - len, syn.shortName);
      break;
    }
  }
  for (int i = 0; i < kEaseCount; ++i)
    if (EqualsLower(kNames[i], s)) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace rv
