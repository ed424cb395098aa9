#pragma once
#include <string_view>

namespace rv {

class ClipLibrary;

/// Makes the game's sounds in code at start: sine partials, filtered noise and envelopes.
/// Every clip is mono 44.1 kHz 16-bit and the same on every run.
class ClipSynth {
 public:
  /// The names SynthesizeAll adds, in order. "charge_hum", "crowd_bed", "arena_bed",
  /// "menu_theme" (the title's music) and "thrust" loop seamlessly.
  static constexpr std::string_view kNames[] = {
      "bounce_1",       "bounce_2",    "bounce_3",       "bounce_4",   "swish",        "rim_clank",
      "board_thud",     "buzzer",      "countdown_tick", "crowd_cheer", "camera_shutter", "coin",
      "button_click",   "charge_hum",  "reward_jingle",  "whoosh",     "pop",          "fail_sting",
      "win_sting",      "crowd_bed",   "score",          "arena_bed",  "menu_theme",
      "flap",           "pipe_hit",    "thrust"};

  /// Adds (or replaces) every clip of kNames in `library`, which owns them.
  static void SynthesizeAll(ClipLibrary& library);
};

}  // namespace rv
