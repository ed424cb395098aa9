#include "basketball/modes/Scoreboard.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"
#include "shell/RunReport.h"

namespace {

struct GradeBand {
  double above;  // percent
  const char* grade;
};
// The B band has no minus grade: "B" is followed by "C+".
constexpr float kNewBestPulse = 0.15f;    // added to the line's scale
constexpr float kNewBestLegSeconds = 0.35f;
constexpr int kNewBestLegs = 8;

constexpr GradeBand kGrades[] = {
    {80, "S+"}, {75, "S"}, {70, "S-"}, {65, "A+"}, {60, "A"}, {55, "A-"}, {50, "B+"}, {45, "B"},
    {40, "C+"}, {35, "C"}, {30, "C-"}, {25, "D+"}, {20, "D"}, {15, "D-"}, {10, "F+"}, {5, "F"},
};

}  // namespace

void Scoreboard::Initialize(int32_t p_shotsMade, int32_t p_totalShots, int32_t p_perfectStreak,
                            int32_t p_averageScore) {
  (void)p_perfectStreak;
  if (m_textTotalShots)
    m_textTotalShots->text = "SHOTS MADE:\n" + std::to_string(p_shotsMade) + "/" + std::to_string(p_totalShots);
  if (m_textAverageScore) m_textAverageScore->text = "AVERAGE SCORE:\n" + std::to_string(p_averageScore);
  const RunReport* scene = RunReport::Current();
  if (m_textPlayerGrade) m_textPlayerGrade->text = std::to_string(scene ? scene->GetScore() : 0);
  if (m_textHighScore) m_textHighScore->text = std::to_string(scene ? scene->GetBestScore() : 0);
}

void Scoreboard::ShowNewBest(bool on) {
  if (!m_textNewBest) return;
  rv::GameObject* t = m_textNewBest->gameObject();
  rv::TweenSystem& tweens = engine().tweens();
  tweens.CancelAll(t);
  t->transform().SetLocalScale({1, 1, 1});
  if (t->activeSelf() != on) t->SetActive(on);
  if (on)
    tweens.Scale(t, {1 + kNewBestPulse, 1 + kNewBestPulse, 1}, kNewBestLegSeconds).SetEase(rv::Ease::InOutCubic).SetLoopPingPong(kNewBestLegs);
}

std::string Scoreboard::GetPlayerGrade(int32_t p_shotsMade, int32_t p_shotsScored) {
  rv::log::Debug("");
  // With no shots taken the ratio is infinite (some made) or undefined (none made, or a
  // negative count): the top grade or the bottom one.
  if (p_shotsScored == 0) return p_shotsMade > 0 ? "S+" : "F-";
  const double x = static_cast<double>(p_shotsMade) / static_cast<double>(p_shotsScored) * 100.0;
  for (const GradeBand& band : kGrades)
    if (x > band.above) return band.grade;
  return "F-";
}
