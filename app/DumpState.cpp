/*
 * Collects the state of a run into one JSON tree and writes it to a file in a single step. Each
 * section is built in its own value and then moved into the root: game figures from the scene
 * summary, sound, stored preferences, outside calls, readable texts and log lines. It runs no
 * frame, so the values are those left by the last one. Sections for a mini-game, a mode or the
 * roulette appear only when there is something to tell, so a reader of the file must expect them
 * to be missing.
 */
#include "app/DumpState.h"

#include <cmath>
#include <vector>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/MenuMusic.h"
#include "foundation/ZCameraMgr.h"
#include "minigames/roulette/CasinoShop.h"
#include "platform/interfaces/OutsideRecord.h"
#include "scene/GameSummary.h"

namespace rv::app {

bool WriteDumpState(Engine& engine, const std::filesystem::path& file, std::string* error) {
  using nlohmann::json;
  // This json type keeps object keys sorted by name, so the order of the assignments below does
  // not show in the file.
  json root;
  root["frame"] = engine.time().frameCount;

  json game = json::object();
  scene::GameSummary summary = scene::SummarizeGame(engine);
  game["time_scale"] = summary.timeScale;
  game["paused"] = summary.paused;
  game["online"] = summary.online;
  game["scene"] = summary.sceneIndex;
  // Each field holds one of several types. The visit hands over the value with its own type, so a
  // number stays a number in the JSON. A field named like one of the four keys above would replace
  // it.
  for (const auto& field : summary.fields) {
    const std::string& key = field.first;
    std::visit([&game, &key](const auto& v) { game[key] = v; }, field.second);
  }
  root["game"] = std::move(game);
  if (!summary.minigame.empty()) {
    json mini = json::object();
    for (const auto& field : summary.minigame) {
      const std::string& key = field.first;
      std::visit([&mini, &key](const auto& v) { mini[key] = v; }, field.second);
    }
    // Each list becomes an array of objects, one per record, under its own name beside the plain
    // fields. A list named like a field would overwrite it.
    for (const auto& [name, records] : summary.minigameLists) {
      json list = json::array();
      for (const auto& record : records) {
        json item = json::object();
        for (const auto& [key, value] : record) std::visit([&item, &key](const auto& v) { item[key] = v; }, value);
        list.push_back(std::move(item));
      }
      mini[name] = std::move(list);
    }
    root["minigame"] = std::move(mini);
  }
  if (!summary.mode.is_null()) root["mode"] = std::move(summary.mode);

  // The roulette, once the scene has one: whether it is open and where its spin stands.
  if (const CasinoShop* r = CasinoShop::instance)
    root["roulette"] = {{"open", r->IsOpen()},
                        {"spinning", r->IsSpinning()},
                        {"paid", r->IsPaid()},
                        {"index", r->m_currentIndex},
                        {"target_index", r->TARGET_INDEX},
                        {"iterator", r->m_iterator},
                        {"speed", std::round(static_cast<double>(r->m_speed) * 1000.0) / 1000.0},
                        {"won", r->m_itemToPurchase}};

  json audio = {{"effects_volume", engine.audio().effectsVolume()},
                {"music_volume", engine.audio().musicVolume()}};
  // The music object can exist without a source. It then reports playing as false and heard as 0,
  // while the whole entry is left out when there is no such object.
  if (const MenuMusic* music = engine.FindObjectOfType<MenuMusic>()) {
    const AudioSource* voice = music->source();
    audio["music"] = {{"fade", music->fade()},
                      {"playing", voice && voice->isPlaying() && !voice->isPaused()},
                      {"heard", voice ? engine.audio().heardVolume(voice->channel()) : 0.f}};
  }
  if (ZCameraMgr::instance)
    if (const AudioSource* bed = ZCameraMgr::instance->audioSource())
      audio["arena_bed"] = {{"playing", bed->enabled() && bed->isPlaying()},
                            {"heard", engine.audio().heardVolume(bed->channel())}};
  root["audio"] = std::move(audio);

  // Starting from an explicit object or array makes an empty section come out as {} or [] instead
  // of null; the same goes for the sections below.
  json prefs = json::object();
  for (const auto& entry : engine.prefs().Snapshot()) {
    const std::string& key = entry.first;
    std::visit([&prefs, &key](const auto& v) { prefs[key] = v; }, entry.second);
  }
  root["prefs"] = std::move(prefs);

  json outside = json::array();
  for (const auto& e : platform::OutsideRecord::Get().entries())
    outside.push_back({{"frame", e.frame}, {"call", std::string(e.call)}});
  root["outside"] = std::move(outside);

  // What a player can read: every interface text on an active object that is not faded out
  // (a shared place keeps a waiting element so), in creation order.
  json texts = json::array();
  std::vector<Text*> shown;
  engine.FindObjectsOfType(shown);
  for (const Text* t : shown)
    if (t->enabled() && !t->text.empty() && CanvasGroup::AlphaAt(*t->gameObject()) > 0.f) texts.push_back({{"name", t->gameObject()->name()}, {"text", t->text}});
  root["texts"] = std::move(texts);

  json lines = json::array();
  for (const auto& l : log::Recent(200)) lines.push_back({{"level", log::LevelName(l.level)}, {"text", l.text}});
  root["log"] = std::move(lines);

  // Replace invalid UTF-8 rather than fail: texts come from the game's own data.
  std::string why;
  // The file ends with a newline, is indented by two spaces and keeps non-ASCII letters unescaped.
  // With the library's default handler, dump would throw on a broken byte.
  if (!WriteWholeFile(file, root.dump(2, ' ', false, json::error_handler_t::replace) + "\n", &why)) {
    if (error) *error = "state dump: " + why;
    return false;
  }
  return true;
}

}  // namespace rv::app
