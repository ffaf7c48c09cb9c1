#include "app/run_game.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <memory>

#include "app/battle_world.h"
#include "app/bot/battle_report.h"
#include "app/bot/bot.h"
#include "app/bot/campaign_bot.h"
#include "app/key_script.h"
#include "app/launch_clock.h"
#include "app/report/battle_log.h"
#include "battle/level.h"
#include "app/replay/run_recording.h"
#include "app/report/run_report.h"
#include "battle/level.h"
#include "engine/app/application.h"
#include "engine/app/url_opener.h"
#include "engine/base/log.h"
#include "engine/app/presentation.h"
#include "engine/app/quit_signals.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "core/enums.h"
#include "engine/base/random.h"
#include "localization/localization_service.h"
#include "engine/audio/audio_system.h"
#include "meta/game_data.h"
#include "meta/gameplay_manager.h"
#include "weapons/battle_layers.h"

namespace inkfront {

namespace {
constexpr const char* kMenuScene = "Menu";
// Ten minutes of game time at 60 frames a second.
constexpr long long kCampaignFramesPerBattle = 10LL * 60 * 60;
constexpr int kFramesAfterTable = 8 * 60;  // room for the doubled reward's advert
}  // namespace

int RunGame(const CommandLine& o, std::optional<RunRecording> replay) {
  ink::AppOptions app;
  app.headless = o.headless;
  app.frames = o.frames.value_or(-1);
  app.screenshot = o.screenshot;
  app.width = o.width;
  app.height = o.height;
  app.fullscreen = o.fullscreen;
  if (!app.headless && !ink::Application::HasDisplay()) {
    std::printf("No display found: running headless instead.\n");
    app.headless = true;
  }

  // What the run starts from, before anything of the game reads or writes the data folder.
  std::map<std::string, std::string> start;
  if (!o.record.empty()) start = RunRecording::CurrentStart();

  // Headless runs are silent by design; don't let the sound driver probe for hardware.
  if (app.headless) setenv("SDL_AUDIODRIVER", "dummy", 0);
  // A headless run never starts a browser: it logs the address instead.
  ink::UrlOpener::SetMode(app.headless ? ink::UrlOpener::Mode::Log : ink::UrlOpener::Mode::System);
  // Before anything opens: Ctrl+C and SIGTERM end the run through the quit hooks (the save file).
  ink::QuitSignals::Install();
  LoadGameData();
  if (o.difficulty == "medium") GameplayManager::SetCurrentDifficultyType(DifficultyType::Medium);
  if (o.difficulty == "hard") GameplayManager::SetCurrentDifficultyType(DifficultyType::Hard);
#ifdef __EMSCRIPTEN__
  // In a browser the frame loop goes on after this call's stack is gone (it never returns), so
  // both live on the heap; under node the run ends here as natively.
  auto logOwner = std::make_unique<BattleLog>();  // listens from the first spawn on
  auto worldOwner = std::make_unique<ink::World>();
  BattleLog& log = *logOwner;
  ink::World& world = *worldOwner;
#else
  BattleLog log;  // listens from the first spawn on
  ink::World world;
#endif
  PrepareGameWorld(world, {.keepProfile = true});  // the profile is read here, before any scene shows it
  if (app.headless) ink::AudioSystem::Of(world).SetSkipUnheard(true);
  if (!world.LoadSceneNow(o.scene)) {
    std::fprintf(stderr, "inkfront: scene '%s' could not be loaded\n", o.scene.c_str());
    return 1;
  }
  // The bot presses keys before each frame reads its input, as a person's fingers would. From the
  // menu it plays the campaign through the menu's controls; started in a level, that one battle.
  const nlohmann::json profileBefore = ProfileJson();
  std::shared_ptr<Bot> bot;
  std::shared_ptr<CampaignBot> campaign;
  if (o.autoplay && world.ActiveSceneName() == kMenuScene) {
    CampaignBot::Options options;
    options.difficulty = GameplayManager::CurrentDifficultyType();
    options.levels = o.levels.value_or(1);
    options.destroyer = o.campaign != "missions";
    options.missions = o.campaign != "destroyer";
    campaign = std::make_shared<CampaignBot>(options);
    app.afterFrame = [campaign](ink::World&) { return !campaign->Finished(); };
    // Until the battles are played, with a generous ceiling for a bot that cannot win.
    if (!o.frames) app.frames = static_cast<long long>(options.levels) * kCampaignFramesPerBattle;
  } else if (o.autoplay) {
    Bot::Tuning tuning;
    tuning.standStill = o.standStill;
    bot = std::make_shared<Bot>(tuning);
    // One battle: the run is over once its result table has been up a few seconds (the doubled
    // reward's advert, and what still happens then, belong in the report). Headless without a
    // frame count, the same ceiling as a campaign battle.
    if (!o.frames && app.headless) app.frames = kCampaignFramesPerBattle;
    app.afterFrame = [tableFrames = 0](ink::World&) mutable {
      if (Level::Instance && Level::Instance->TableShown()) ++tableFrames;
      return tableFrames < kFramesAfterTable;
    };
  }
  if (bot || campaign || !o.keys.empty()) {
    app.beforeFrame = [bot, campaign, keys = o.keys, frame = 0LL](ink::World& w) mutable {
      PlayKeyScript(keys, frame++);
      if (campaign) campaign->Step(w);
      if (bot) bot->Step(w);
    };
  }
  std::shared_ptr<RunRecorder> recorder;
  if (!o.record.empty()) {
    std::string difficulty(ink::EnumName(GameplayManager::CurrentDifficultyType()));
    for (char& c : difficulty) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    recorder = std::make_shared<RunRecorder>(
        world, RunRecording{o.scene, difficulty, ink::Random::SeedInUse(), std::move(start), {}});
    app.frameTime = [recorder](float dt) {
      recorder->EndFrame(dt);
      return dt;
    };
  }
  if (replay) {
    auto player = std::make_shared<RunPlayer>(std::move(*replay));
    auto frame = std::make_shared<long long>(0);
    app.deviceInput = false;
    if (!o.frames) app.frames = player->Frames();
    app.beforeFrame = [player, frame](ink::World& w) { player->Feed(w, *frame); };
    app.frameTime = [player, frame](float) { return player->FrameTime((*frame)++); };
  }
  // The launch figure: the first frame the menu has run, its controls ready for a press.
  auto afterFrame = app.afterFrame;
  app.afterFrame = [afterFrame, printed = false](ink::World& w) mutable {
    if (!printed && GameplayManager::Instance && w.ActiveSceneName() == kMenuScene) {
      printed = true;
      std::printf("menu interactive %.1f ms after launch\n", SecondsSinceLaunch() * 1000);
    }
    return afterFrame ? afterFrame(w) : true;
  };
  ink::AppResult result = ink::Application::Run(world, app);
  if (recorder && !recorder->Save(o.record) && result.exitCode == 0) result.exitCode = 1;
  if (recorder && result.exitCode == 0) std::printf("recorded: %s\n", o.record.c_str());
  // The recorder lets go of the world's input while the world is still there.
  app.frameTime = nullptr;
  recorder.reset();
  if (bot) {
    bot->ReleaseAll();
    std::printf("%s\n", bot->Summary().c_str());
  }
  if (campaign) {
    campaign->ReleaseAll();
    std::printf("campaign bot: %zu battles%s%s\n", campaign->Battles().size(),
                campaign->Trouble().empty() ? "" : "; stopped: ", campaign->Trouble().c_str());
  }
  if (!o.report.empty()) {
    RunFacts facts{world.ActiveSceneName(), std::string(ink::EnumName(GameplayManager::CurrentDifficultyType())),
                   ink::Random::SeedInUse(), result.frames};
    nlohmann::json report = MakeRunReport(world, facts, log);
    if (campaign) {
      report["profileBefore"] = profileBefore;
      report["profileAfter"] = ProfileJson();
      report["battles"] = campaign->BattlesJson();
      report["purchases"] = campaign->Shopper().PurchasesJson();
      if (!campaign->Trouble().empty()) report["campaignStopped"] = campaign->Trouble();
    }
    nlohmann::json standing = BattleTallyJson(world, campaign ? &campaign->BattleBot() : bot.get());
    report["standing"] = {{"alive", standing["alive"]}, {"dead", standing["dead"]}, {"playerHealth", standing["playerHealth"]}};
    if (standing.contains("bot")) report["bot"] = standing["bot"];
    if (WriteRunReport(o.report, report)) {
      nlohmann::json summary = report;
      summary.erase("events");
      std::printf("report: %s\n%s\n", o.report.c_str(), summary.dump().c_str());
    } else if (result.exitCode == 0) {
      result.exitCode = 1;
    }
  }
  std::printf("ran scene '%s' for %lld frames%s: %.2f s of game time, %zu objects, %d warnings, %d errors\n",
              world.ActiveSceneName().c_str(), result.frames, app.headless ? " headless" : "", world.GetClock().time,
              world.ObjectCount(), ink::Log::Count(ink::LogLevel::Warning), ink::Log::Count(ink::LogLevel::Error));
  if (!app.screenshot.empty() && result.exitCode == 0) std::printf("screenshot: %s\n", app.screenshot.c_str());
  return result.exitCode;
}

}  // namespace inkfront
