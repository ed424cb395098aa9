// Listening to a run: the headless game mixes its sound as a sound card would (--audio-out),
// and the mix has headroom and never falls silent, in play and on the title.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/ScriptedRun.h"

namespace {

using rv::testing::ReadFile;
using rv::testing::RunScripted;
using rv::testing::TempDir;

constexpr int kRate = 44100;

std::vector<int16_t> ReadWav(const std::string& file) {
  const std::string bytes = ReadFile(file);
  std::vector<int16_t> s;
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return s;
  s.resize((bytes.size() - 44) / 2);
  std::memcpy(s.data(), bytes.data() + 44, s.size() * 2);
  return s;
}

double Dbfs(double amplitude) { return amplitude > 0 ? 20 * std::log10(amplitude / 32767.0) : -200; }

// The peak, and the quietest half second's RMS, after the first `skip` seconds.
struct Measure {
  double peakDb = -200, quietestDb = 0;
  int quietestAt = -1;
};
Measure Listen(const std::vector<int16_t>& s, double skip) {
  Measure m;
  int peak = 0;
  for (size_t i = static_cast<size_t>(skip * kRate); i < s.size(); ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
  m.peakDb = Dbfs(peak);
  m.quietestDb = 0;
  const size_t window = kRate / 2;
  for (size_t at = static_cast<size_t>(skip * kRate); at + window <= s.size(); at += window) {
    double energy = 0;
    for (size_t i = at; i < at + window; ++i) energy += static_cast<double>(s[i]) * s[i];
    const double db = Dbfs(std::sqrt(energy / window));
    if (db < m.quietestDb) {
      m.quietestDb = db;
      m.quietestAt = static_cast<int>(at / window);
    }
  }
  return m;
}

TEST(SoundScenario, APlayedRunHasHeadroomAndNoSilentHalfSecond) {
  TempDir dir;
  const std::string wav = (dir / "mix.wav");
  nlohmann::json state = RunScripted(dir, dir / "data", "", 1500, "--autoplay --audio-out '" + wav + "'");
  ASSERT_FALSE(state.is_null());
  ASSERT_GE(state["game"]["score"].get<int>() + state["game"]["level"].get<int>(), 3) << "a few baskets were made";
  const std::vector<int16_t> mix = ReadWav(wav);
  ASSERT_EQ(mix.size(), static_cast<size_t>(1500 / 60 * kRate));
  const Measure m = Listen(mix, 0.5);
  EXPECT_LE(m.peakDb, -1.0);
  EXPECT_GT(m.peakDb, -6.0) << "the loud moments stay loud";
  EXPECT_GT(m.quietestDb, -60.0) << "half second " << m.quietestAt << " is silent";
  EXPECT_TRUE(state["audio"]["arena_bed"]["playing"].get<bool>());
}

TEST(SoundScenario, TheTitlePlaysItsMusicAndTheMusicVolumeMutesOnlyIt) {
  for (bool muted : {false, true}) {
    SCOPED_TRACE(muted ? "music muted in the settings" : "music at full volume");
    TempDir dir;
    const std::string wav = (dir / "title.wav");
    // The title stays up (no touch); the settings step the music down in tens of percent.
    std::string script = "2 tap toggle_privacy\n5 tap btn_privacy_ok\n";
    if (muted) {
      script += "20 tap btn_settings\n";
      for (int i = 0; i < 10; ++i) script += std::to_string(30 + 6 * i) + " tap btn_music_down\n";
      script += "130 tap btn_settings_close\n";
    }
    nlohmann::json state = RunScripted(dir, dir / "data", script, 600, "--audio-out '" + wav + "'");
    ASSERT_FALSE(state.is_null());
    const Measure m = Listen(ReadWav(wav), 4.0);
    EXPECT_LE(m.peakDb, -1.0);
    EXPECT_DOUBLE_EQ(state["audio"]["effects_volume"].get<double>(), 1.0) << "the effects keep their level";
    if (!muted) {
      EXPECT_TRUE(state["audio"]["music"]["playing"].get<bool>());
      EXPECT_GT(m.quietestDb, -60.0) << "half second " << m.quietestAt << " of the title is silent";
    } else {
      EXPECT_DOUBLE_EQ(state["audio"]["music_volume"].get<double>(), 0.0);
      EXPECT_DOUBLE_EQ(state["audio"]["music"]["heard"].get<double>(), 0.0);
      // Nothing else sounds on a bare title, so a muted music bus leaves it silent.
      EXPECT_LT(Listen(ReadWav(wav), 4.0).peakDb, -60.0);
    }
  }
}

}  // namespace
