#include "app/bot/campaign_bot.h"

#include <cmath>

#include "battle/level.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "meta/company_changer.h"
#include "meta/company_menu.h"
#include "meta/gameplay_manager.h"
#include "meta/menu_buttons.h"
#include "meta/rate_manager.h"

namespace inkfront {

namespace {

constexpr const char* kCampaignButton = "Campaign Button";
constexpr const char* kLaterButton = "Card/Later Button";

ink::GameObject* Shown(ink::GameObject* o) { return o && o->ActiveInHierarchy() ? o : nullptr; }

template <class T>
ink::GameObject* FindControl(ink::World& world, auto&& matches) {
  for (T* c : world.FindObjectsOfType<T>())
    if (matches(*c)) return &c->Owner();
  return nullptr;
}

}  // namespace

void CampaignBot::Stop(std::string trouble) {
  if (!trouble.empty()) ink::Log::Warning("campaign bot: " + trouble);
  trouble_ = std::move(trouble);
  finished_ = true;
}

void CampaignBot::ReleaseAll() {
  battle_.ReleaseAll();
  if (releasing_) ink::Input::InjectPointerButton(ink::kMouseLeft, false, releaseAt_);
  releasing_ = false;
}

bool CampaignBot::Press(ink::World& world, ink::GameObject* control) {
  auto* rect = control ? control->GetComponent<ink::UiRect>() : nullptr;
  if (!rect || !control->ActiveInHierarchy()) return false;
  ink::UiSystem& ui = ink::UiSystem::Of(world);
  ui.LayOut();
  const ink::ScreenRect bounds = rect->Layout().Bounds();
  const ink::Vec2 at{bounds.x + bounds.w / 2, bounds.y + bounds.h / 2};
  // Only what a finger would touch there: a control under another panel is out of reach.
  ink::GameObject* hit = ui.Raycast(at);
  bool reaches = false;
  for (ink::GameObject* o = hit; o && !reaches; o = o->Parent()) reaches = o == control;
  if (!reaches) return false;
  ink::Input::InjectPointerMove(at);
  ink::Input::InjectPointerButton(ink::kMouseLeft, true, at);
  releasing_ = true;
  releaseAt_ = at;
  wait_ = kTapPause;
  return true;
}

void CampaignBot::Step(ink::World& world) {
  if (finished_) return;
  if (releasing_) {
    ink::Input::InjectPointerButton(ink::kMouseLeft, false, releaseAt_);
    releasing_ = false;
  }
  const std::string& scene = world.ActiveSceneName();
  if (scene != scene_) {
    // A new scene: let it settle for a moment, as a player's eyes would.
    scene_ = scene;
    wait_ = kTapPause;
    lineWritten_ = false;
    continued_ = false;
    shopper_.NewVisit();
  }
  if (GameplayManager::Instance) {
    StepMenu(world);
  } else {
    StepBattle(world);
  }
}

void CampaignBot::StepMenu(ink::World& world) {
  battle_.ReleaseAll();
  if (static_cast<int>(battles_.size()) >= options_.levels) {
    Stop("");
    return;
  }
  if (shopper_.Dragging(world)) {
    wait_ = kTapPause;  // the list settles before the next look
    return;
  }
  if (--wait_ > 0) return;
  const GameplayManager& manager = *GameplayManager::Instance;

  // The rating prompt after a milestone level: a player in a hurry says "later".
  if (const RateManager* rate = world.FindObjectOfType<RateManager>(); rate && Shown(rate->panel.Get())) {
    if (!Press(world, rate->panel->Find(kLaterButton))) Stop("the rating prompt's button is out of reach");
    return;
  }

  // Errands first, while the menu's own buttons are in view.
  const bool choosingDifficulty = FindControl<DifficultyButton>(world, [](const DifficultyButton&) { return true; });
  if (!choosingDifficulty) {
    if (shopper_.Step(world, [this](ink::World& w, ink::GameObject* control) { return Press(w, control); })) return;
    if (!shopper_.Trouble().empty()) {
      Stop("shopping: " + shopper_.Trouble());
      return;
    }
  }

  // The difficulty panel is open: the chosen difficulty starts the level.
  if (ink::GameObject* choice = FindControl<DifficultyButton>(
          world, [&](const DifficultyButton& b) { return b.difficulty == static_cast<int>(options_.difficulty); })) {
    if (!Press(world, choice)) Stop("the difficulty button is out of reach");
    return;
  }

  // The first open level not won yet, Destroyer list first, among the lists it was given.
  CompanyChanger* target = nullptr;
  int page = 0;
  for (const auto* list : {&manager.companyChangersD, &manager.companyChangersM}) {
    const bool wanted = list == &manager.companyChangersD ? options_.destroyer : options_.missions;
    for (const auto& entry : *list)
      if (wanted && entry && entry->Playable() && !won_.count(entry->nameLevel)) {
        target = entry.Get();
        break;
      }
    if (target) break;
    ++page;
  }
  if (!target) {
    Stop("every open level is won; nothing is left to play");
    return;
  }

  auto* map = manager.company ? manager.company->GetComponent<CompanyMenu>() : nullptr;
  if (!Shown(manager.company.Get())) {
    ink::GameObject* open = world.FindByName(kCampaignButton);
    if (!Press(world, open)) Stop("the campaign button is out of reach");
    return;
  }
  if (map && map->Shown() != page) {
    ink::GameObject* tab = FindControl<SectionButton>(world, [&](const SectionButton& b) { return b.section == page; });
    if (!Press(world, tab)) Stop("the tab of page " + std::to_string(page) + " is out of reach");
    return;
  }
  if (!Press(world, &target->Owner())) Stop("the entry of '" + target->nameLevel + "' is out of reach");
}

void CampaignBot::StepBattle(ink::World& world) {
  Level* level = Level::Instance;
  if (!level || !level->TableShown()) {
    // A battle in play (a lost level restarts in a scene of the same name).
    lineWritten_ = false;
    continued_ = false;
    battle_.Step(world);
    return;
  }
  // The battle bot takes the doubled reward first, when it is offered; the line shows what the
  // table finally credited.
  if (!battle_.TableSettled()) {
    battle_.Step(world);
    return;
  }
  if (!lineWritten_) {
    battle_.ReleaseAll();
    BattleLine line;
    line.scene = Level::LevelData.SceneName;
    line.type = std::string(ink::EnumName(Level::LevelData.Type));
    line.number = Level::LevelData.Number;
    line.difficulty = std::string(ink::EnumName(Level::LevelData.Difficulty));
    line.result = std::string(ink::EnumName(level->currentGameResult));
    line.kills = level->countKills;
    line.doubled = level->RewardDoubled();
    const int times = line.doubled ? 2 : 1;
    line.money = times * level->currentLevelMoney;
    line.experience = times * level->currentLevelExp;
    line.time = level->currentLevelTime;
    if (level->currentGameResult == GameResult::Win) won_.insert(line.scene);
    battles_.push_back(std::move(line));
    lineWritten_ = true;
    wait_ = kReadTable;
  }
  if (continued_ || --wait_ > 0) return;
  // The last battle: its button is pressed only when it leads back to the menu (a lost level's
  // button would start the level again).
  const bool toMenu = level->currentGameResult == GameResult::Win || Level::LevelData.Type == TypeLevel::Other;
  if (static_cast<int>(battles_.size()) >= options_.levels && !toMenu) {
    Stop("");
    return;
  }
  ink::GameObject* button = level->result ? &level->result->Owner() : nullptr;
  if (!Press(world, button)) {
    Stop("the result table's button is out of reach");
    return;
  }
  continued_ = true;
}

nlohmann::json CampaignBot::BattlesJson() const {
  nlohmann::json out = nlohmann::json::array();
  for (const BattleLine& b : battles_)
    out.push_back({{"scene", b.scene},
                   {"type", b.type},
                   {"number", b.number},
                   {"difficulty", b.difficulty},
                   {"result", b.result},
                   {"kills", b.kills},
                   {"money", b.money},
                   {"experience", b.experience},
                   {"doubled", b.doubled},
                   {"gameTime", std::round(b.time * 1000.0) / 1000.0}});
  return out;
}

}  // namespace inkfront
