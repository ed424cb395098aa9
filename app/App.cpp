#include "app/App.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <ctime>

#include "app/DataDir.h"
#include "app/DumpState.h"
#include "app/ElementLocator.h"
#include "app/Options.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "app/Presentation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/OffscreenAudioBackend.h"
#include "engine/audio/WavFile.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PrefStore.h"
#include "foundation/PrefKeys.h"
#include "platform/desktop/DesktopGameServices.h"
#include "platform/desktop/DesktopSetup.h"
#include "platform/desktop/GameServicesStore.h"
#include "platform/desktop/Outbox.h"
#include "shell/PlayerSettings.h"
#include "platform/desktop/DesktopNetwork.h"
#include "platform/desktop/DesktopWebClient.h"
#include "scene/Scenes.h"
#include "scene/minigames/MiniGamesScene.h"
#include "tools/drive/FlipChecker.h"
#include "tools/drive/Autoplay.h"
#include "tools/drive/ShotChecker.h"
#include "scene/shell/ProgressReset.h"
#include "services/NotificationList.h"

namespace keys = rv::game::keys;

namespace rv::app {
namespace {

constexpr float kAttractAfterIdleSeconds = 60.f;  // on the title without a touch

// One line on stderr; the log's own stderr sink would repeat it.
void Report(const std::string& message) { std::fprintf(stderr, "rimvale: %s\n", message.c_str()); }

// A refusal before anything ran: exit code 2.
int Fail(const std::string& message) {
  Report(message);
  return 2;
}

std::filesystem::path ExecutablePath(char** argv) {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::absolute(argv[0]) : p;
}

// --reset-progress: nothing but the three stores is touched; no window, no sound, no scene.
int ResetProgressCommand(const std::filesystem::path& dataDir, bool yes) {
  std::printf(
      "This erases, in %s:\n"
      "  - the progress: coins, balls, every mode's best and attempts, settings and consent (%s)\n"
      "  - the local leaderboards and achievements (%s)\n"
      "  - the outbox: the record of shares and opened addresses, and the scheduled reminders (%s)\n"
      "It keeps the screenshots, the list of installed packages and any file set aside as damaged.\n",
      dataDir.string().c_str(), "prefs.sqlite3", platform::GameServicesStore::kFileName,
      platform::Outbox::kFileName);
  if (!yes) {
    std::printf("Erase all Rimvale progress in %s? [y/N] ", dataDir.string().c_str());
    std::fflush(stdout);
    char answer[16] = {};
    if (!std::fgets(answer, sizeof answer, stdin)) answer[0] = '\0';
    std::string a(answer);
    while (!a.empty() && (a.back() == '\n' || a.back() == '\r' || a.back() == ' ')) a.pop_back();
    for (char& c : a) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (a != "y" && a != "yes") {
      std::printf("nothing changed\n");
      return 1;
    }
  }
  PrefStore store;
  std::string error;
  if (!store.Open(dataDir, &error)) return Fail(error);
  platform::GameServicesStore services;
  if (!services.Open(dataDir, &error)) {
    // Nothing is erased while one of the stores cannot be had.
    return Fail("nothing was reset: the local leaderboards and achievements cannot be opened: " + error);
  }
  platform::Outbox outbox;
  outbox.SetDataDirectory(dataDir);
  if (auto failed = scene::EraseProgress(store, services, outbox); !failed.empty())
    return Fail(failed + " in '" + dataDir.string() + "'");
  std::printf("progress reset\n");
  return 0;
}

// The desktop build's outside world for this run: where it keeps its files, and what of the
// desktop, the sound device and the network it may reach.
void SetUpOutsideWorld(const Options& opt, const std::filesystem::path& dataDir) {
  platform::DesktopGameServices::Default().SetDataDirectory(dataDir);
  // Addresses open in the desktop's browser only in a person's window, never in test runs.
  platform::ConfigureDesktop({dataDir, !opt.headless && !opt.frames && !opt.autoplay, "com.tuvo.rimvale"});
  if (opt.headless) {
    // Never touch a display or a sound device in a headless run.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  platform::DesktopNetwork::SetForcedOffline(opt.offline);
  // Headless runs are tests and tools: they never reach the real network.
  platform::DesktopWebClient::SetSimulated(opt.headless);
}

// Points the engine's resources at --resources and the default places; why not when none of
// them holds the game's data.
std::optional<std::string> FindGameData(Engine& engine, const Options& opt, char** argv) {
  std::vector<std::filesystem::path> roots;
  if (!opt.resources.empty()) roots.push_back(opt.resources);
  for (auto& r : Resources::DefaultRoots(ExecutablePath(argv))) roots.push_back(r);
  engine.resources().SetRoots(roots);
  if (engine.resources().HasGameData()) return std::nullopt;
  std::string tried;
  for (const auto& r : roots) tried += (tried.empty() ? "" : ", ") + r.string();
  return std::string("the game's data (") + Resources::kDataMarker + ") is in none of: " + tried +
         "; reinstall the game or pass --resources FOLDER";
}

// The sound device (none headless), the clips and the stored volumes; the recorder when
// --audio-out asks for the run's sound in a file (owned by the engine).
OffscreenAudioBackend* SetUpSound(Engine& engine, const Options& opt) {
  OffscreenAudioBackend* recorder = nullptr;
  if (!opt.audioOut.empty()) {
    auto offscreen = std::make_unique<OffscreenAudioBackend>();
    recorder = offscreen.get();
    engine.SetAudioBackend(std::move(offscreen));
  }
  if (!opt.headless) {
    // Without a sound device the game runs silently with the same playing states.
    std::string error;
    if (auto mixer = SdlMixerAudioBackend::Create(&error))
      engine.SetAudioBackend(std::move(mixer));
    else
      log::Warn("no sound: {}", error);
  }
  ClipSynth::SynthesizeAll(engine.clips());
  PlayerSettings::ApplyVolumes(engine.prefs(), engine.audio());
  return recorder;
}

// Frames until the game quits or --frames are done, with the script and the bot acting first.
void RunFrames(Engine& engine, Presentation& present, const Options& opt, std::optional<ScriptPlayer>& player) {
  // --autoplay plays from the start; otherwise an idle title gets the attract mode, headless
  // too, where the script is the person.
  std::optional<basketball::Autoplay> bot;
  if (opt.autoplay)
    bot.emplace();
  else
    bot.emplace(basketball::AutoplayDef{.startAfterIdleSeconds = kAttractAfterIdleSeconds});
  int64_t frame = 0;
  while (!engine.quitRequested() && (!opt.frames || frame < *opt.frames)) {
    const bool scripted = player && player->BeforeFrame(engine, frame);
    float dt = present.BeginFrame(engine);
    if (bot && (scripted || present.playerActed())) {
      // The touch that ends the attract mode only ends it.
      if (bot->attracting()) engine.input().DiscardQueued();
      bot->OnPlayerInput();
    }
    if (bot) bot->BeforeFrame(engine);
    engine.Frame(dt);
    present.EndFrame(engine);
    ++frame;
  }
}

// The run itself went well; a picture or a dump that could not be written fails it (exit 1).
int Finish(Engine& engine, Presentation& present, const Options& opt, const OffscreenAudioBackend* recorder) {
  int code = 0;
  if (!engine.prefs().Flush()) log::Error("the last progress could not be saved");
  if (!opt.screenshot.empty()) {
    std::string error;
    if (!present.SaveScreenshot(engine, opt.screenshot, &error)) {
      Report(error);
      code = 1;
    }
  }
  if (recorder) {
    std::string error;
    if (!WriteWav(opt.audioOut, recorder->samples(), AudioClip::kSampleRate, &error)) {
      Report(error);
      code = 1;
    }
  }
  if (!opt.dumpState.empty()) {
    std::string error;
    if (!WriteDumpState(engine, opt.dumpState, &error)) {
      Report(error);
      code = 1;
    }
  }
  return code;
}

}  // namespace

int Main(int argc, char** argv) {
  Options opt;
  if (auto code = ParseOptions(argc, argv, opt)) return *code;
  log::Init(opt.logLevel);

  // Everything that can be refused is checked before anything runs.
  std::optional<ScriptPlayer> player;
  if (!opt.script.empty()) {
    std::string error;
    auto script = LoadScript(opt.script, &error);
    if (!script) return Fail(error);
    player.emplace(std::move(*script), LocateElement);
  }
  std::filesystem::path dataDir;
  {
    std::string error;
    auto resolved = ResolveDataDir(opt.dataDir, &error);
    if (!resolved) return Fail(error);
    dataDir = std::move(*resolved);
  }
  // Listing reads what is there and creates nothing.
  if (opt.notifications) return services::ListNotifications(dataDir, std::cout);
  if (auto error = PrepareDataDir(dataDir)) return Fail(*error);
  // One copy of the game per data folder: two would each keep their own progress in memory
  // and the last to save would wipe the other's. The shot checker reads no progress.
  DataDirLock lock;
  if (!opt.checkShots && !opt.checkFlips) {
    std::string error;
    if (!lock.Acquire(dataDir, &error)) return Fail(error);
  }
  if (opt.resetProgress) return ResetProgressCommand(dataDir, opt.yes);
  SetUpOutsideWorld(opt, dataDir);

  EngineDef def;
  def.seed = opt.seedGiven ? opt.seed : static_cast<uint64_t>(std::time(nullptr));
  if (opt.windowWidth > 0)
    def.frameWidth = static_cast<int>(std::lround(static_cast<double>(def.screenHeight) * opt.windowWidth / opt.windowHeight));
  Engine engine(def);
  if (auto error = FindGameData(engine, opt, argv)) return Fail(*error);
  if (opt.checkShots) return basketball::RunShotChecker(engine, opt.mode, std::cout);
  if (opt.checkFlips) return bottle::CheckFlips(std::cout);
  {
    std::string error;
    if (!engine.prefs().Open(dataDir, &error)) return Fail(error);
  }
  if (opt.mode) {
    engine.prefs().SetInt(keys::kMode, *opt.mode);
    engine.prefs().Flush();
  }

  std::unique_ptr<Presentation> present = Presentation::Create(engine, opt);
  if (!present) return 2;  // Create printed why
  OffscreenAudioBackend* recorder = SetUpSound(engine, opt);
  scene::RegisterScenes(engine);
  // Headless runs (and window smoke tests) start in the game scene: the splash only waits. So
  // does a mini-game asked for on the command line.
  engine.LoadSceneNow(opt.headless || !opt.minigame.empty() ? scene::kGameScene : scene::kSplashScene);
  log::Info("rimvale {} started, data in {}", RIMVALE_VERSION, dataDir.string());
  if (!opt.minigame.empty()) {
    if (!scene::minigames::OpenMiniGame(engine, opt.minigame, opt.variant))
      return Fail("--minigame " + opt.minigame + ": the game is not built into this scene");
  }

  RunFrames(engine, *present, opt, player);
  return Finish(engine, *present, opt, recorder);
}

}  // namespace rv::app
