/*
 * Turns the shell's authored tables into ball records, prices, an unlock order, message colours,
 * mode names and leaderboard records. A row of the trait table, a ball look and an item id share
 * one index, so BallRecords joins them by counting up from 0, and BallTypeOf binds a finished
 * record to a scene object and to loaded clips. The vectors are function statics: each is built on
 * its first call, handed out by const reference and kept until the program ends.
 */
#include "scene/shell/ShellData.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "foundation/ModePosition.h"
#include "foundation/PrefKeys.h"
#include "scene/looks/BallLook.h"

namespace keys = rv::game::keys;

namespace rv::scene {

// Copies the record's plain fields and keeps `look` as a bare pointer, so the object has to live
// as long as the returned type is used.
BallType BallTypeOf(const BallRecord& r, GameObject* look, const ClipLibrary& clips) {
  BallType t;
  t.ObjName = r.name;
  t.ObjDesc = r.description;
  t.Obj = look;
  t.Material = r.material;
  t.BallRarity = r.rarity;
  // A name the library does not know gives null and is dropped: AudioList holds no null entries,
  // but may be shorter than bounceClips or empty.
  for (const std::string& clip : r.bounceClips)
    if (const AudioClip* c = clips.Get(clip)) t.AudioList.push_back(c);
  t.minVolumeRange = r.minVolume;
  t.maxVolumeRange = r.maxVolume;
  return t;
}

namespace {
// Per look: rarity and material. Plain looks are common, patterned ones mostly common with a
// few rare ones, glowing ones epic; soft-looking balls squish, metal and stone ones are heavy.
struct Trait {
  // The row number in kTraits is the item id. The table must stay kBallCount rows long: an extra
  // row does not compile, while a left-out one would be zero-filled, with a null description that
  // must not reach a std::string.
  Rarity rarity;
  BallMaterial material;
  const char* description;
};
// One-letter names keep two table entries on a line; the first column is the rarity, the second
// the material.
constexpr Rarity C = Rarity::COMMON, R = Rarity::RARE, E = Rarity::EPIC;
constexpr BallMaterial B = BallMaterial::BOUNCY, S = BallMaterial::SQUISHY, H = BallMaterial::HEAVY;
// clang-format off
const Trait kTraits[kBallCount] = {
  {C, B, "The one every court knows."},          {C, B, "Worn smooth on the asphalt."},
  {C, B, "Bright and eager."},                    {C, H, "Plays best after dark."},
  {C, B, "Cold hands, warm shot."},               {C, S, "Zesty."},
  {C, S, "Soft to the touch."},                   {C, B, "Deep blue range."},
  {C, B, "Stars, stripes and swishes."},          {C, B, "Floats like one."},
  {R, S, "Sweet release."},                       {C, S, "Fresh every time."},
  {R, H, "Pounces on the rim."},                  {C, B, "Two tones, one goal."},
  {R, B, "Balance in every arc."},                {C, S, "Squeeze the day."},
  {R, B, "Ends every run in style."},             {C, S, "Summer all year."},
  {C, S, "Shade for the net."},                   {R, B, "Spins on its own."},
  {C, B, "Clear water, clean shot."},             {C, S, "Dots on the scoreboard."},
  {C, B, "Lucky seven spots."},                   {R, S, "Extra sweet."},
  {C, S, "Leaps from the floor."},                {R, H, "Law of the court."},
  {R, B, "Loud on the rim."},                     {R, B, "Saves the game."},
  {R, B, "Clover on every bounce."},              {C, B, "Beach rules apply."},
  {C, B, "Dances to the hoop."},                  {R, B, "Insert coin, take shot."},
  {C, S, "Reef-grown."},                          {C, H, "Built for speed."},
  {C, B, "Fizzes on contact."},                   {R, H, "Takes off from anywhere."},
  {C, S, "Harvest season."},                      {R, H, "Every move counts."},
  {C, B, "Lunch on the lawn."},                   {R, B, "Eight bits of pure range."},
  {R, B, "From another decade."},                 {E, H, "Hot enough to melt the net."},
  {E, H, "Leaves ice on the rim."},               {E, H, "Solid gold. Heavy, too."},
  {E, B, "Glows through the night."},             {E, B, "A universe in your hands."},
  {E, S, "Charged with light."},                  {E, B, "One shot, one explosion."},
  {E, H, "Unbreakable."},
};
// clang-format on
const char* const kBounces[] = {"bounce_1", "bounce_2", "bounce_3", "bounce_4"};
}  // namespace

const std::vector<BallRecord>& BallRecords() {
  static const std::vector<BallRecord> records = [] {
    std::vector<BallRecord> v;
    const auto& looks = looks::BallLooks();
    // i is the item id. It also rotates the sounds, the second one step after the first: item 3
    // gets bounce_4 and, wrapping round, bounce_1.
    for (int i = 0; i < kBallCount; ++i) {
      BallRecord r;
      // The wrap keeps the index valid when there are fewer looks than balls: with 40 looks, item
      // 45 would show look 5 and take its name too. It needs at least one look, since the
      // remainder by zero is undefined.
      r.look = i % static_cast<int>(looks.size());
      r.name = looks[static_cast<size_t>(r.look)].name;
      r.description = kTraits[i].description;
      r.rarity = kTraits[i].rarity;
      r.material = kTraits[i].material;
      // Two bounce sounds per ball; heavy balls sound lower and louder, soft ones quieter.
      r.bounceClips = {kBounces[i % 4], kBounces[(i + 1) % 4]};
      // There is no default case: a material added without a case here keeps the 0.4 to 1 range
      // that BallRecord starts with.
      switch (r.material) {
        case BallMaterial::HEAVY: r.minVolume = 0.6f; r.maxVolume = 1.f; break;
        case BallMaterial::SQUISHY: r.minVolume = 0.25f; r.maxVolume = 0.6f; break;
        case BallMaterial::BOUNCY: r.minVolume = 0.4f; r.maxVolume = 0.9f; break;
      }
      v.push_back(std::move(r));
    }
    return v;
  }();
  return records;
}

// The raw price is 50 + 15n + n²/2, rounded to a multiple of 5: n = 1 gives 65.5 and so 65, n = 2
// gives 82 and so 80, n = 10 gives exactly 250. The raw price climbs by at least 15.5 a step, so
// rounding cannot make two entries equal.
const std::vector<int32_t>& PriceLadder() {
  // Starts at 50 coins (a few good runs) and grows gently: later balls take longer.
  static const std::vector<int32_t> prices = [] {
    std::vector<int32_t> v;
    // The bound is inclusive: 50 entries for 49 balls, the last of them 1985.
    for (int n = 0; n <= kBallCount; ++n) {
      double p = 50.0 + 15.0 * n + 0.5 * n * n;
      v.push_back(static_cast<int32_t>(std::lround(p / 5.0) * 5));
    }
    return v;
  }();
  return prices;
}

// Entry 5 is item 10, the first rare; from entry 39 on, the item id equals the entry number. A
// ball added to the table needs its id added here as well, for nothing derives this list from
// kTraits.
const std::vector<int32_t>& UnlockOrder() {
  // Commons first, a rare now and then, the epics at the end.
  static const std::vector<int32_t> order = {
      0,  1,  2,  5,  8,  10, 3,  13, 6,  17, 12, 7,  9,  21, 4,  14, 11,
      29, 22, 25, 15, 18, 30, 16, 33, 19, 20, 34, 23, 26, 24, 36, 27, 38,
      28, 31, 32, 35, 37, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48};
  return order;
}

const std::vector<Color>& MessageColors() {
  static const std::vector<Color> colors = {Color::Hex(0xff4d3d), Color::Hex(0xffd21a), Color::Hex(0x4dff88),
                                            Color::Hex(0x4dc3ff)};
  return colors;
}

// Copies the names from position 0 through kStepBack. The end of an iterator range is exclusive,
// hence the + 1.
const std::vector<std::string>& ModePositionNames() {
  static const std::vector<std::string> names(game::kModeClassNames, game::kModeClassNames + game::kStepBack + 1);
  return names;
}

// The store id follows the position and the save key follows the name: position 3 gives
// "lb_rimvale_mode_3" on both platforms whatever the mode is called. Renaming a mode therefore
// changes the key its best is kept under, and moving it changes its leaderboard.
LeaderboardData LeaderboardFor(int position, const std::string& gameName) {
  LeaderboardData d;
  d.name = gameName;
  d.saveName = keys::kScorePrefix + gameName;
  d.leaderboardAndroid = "lb_rimvale_mode_" + std::to_string(position);
  d.leaderboardIOS = d.leaderboardAndroid;
  return d;
}

}  // namespace rv::scene
