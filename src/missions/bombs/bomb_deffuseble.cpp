#include "missions/bombs/bomb_deffuseble.h"

#include "battle/level.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/physics/collider2d.h"
#include "engine/time/clock.h"
#include "engine/ui/image.h"
#include "missions/brief_mamager.h"
#include "missions/mission_log.h"
#include "missions/player_body.h"
#include "missions/timer.h"

namespace inkfront {

void BombDeffuseble::Describe(ink::TypeBuilder<BombDeffuseble>& t) {
  t.Field("timeDiffuse", &BombDeffuseble::timeDiffuse)
      .Field("progressBar", &BombDeffuseble::progressBar)
      .Field("progress", &BombDeffuseble::progress)
      .Field("isDef", &BombDeffuseble::isDef)
      .Field("sound", &BombDeffuseble::sound)
      .Field("def", &BombDeffuseble::def)
      .Field("undef", &BombDeffuseble::undef)
      .Field("explosion", &BombDeffuseble::explosion)
      .Method("OnEndTimer", &BombDeffuseble::OnEndTimer);
}

void BombDeffuseble::OnEnable() { Listen(Timer::EndTimer, [this] { OnEndTimer(); }); }

void BombDeffuseble::OnTriggerEnter2D(ink::Collider2D& other) {
  // A defused or exploded bomb is done with: walking past it again starts nothing.
  if (!IsPlayerBody(other) || defused_ || exploded_) return;
  if (progress) progress->SetActive(true);
  isDef = true;
  if (sound && !def.empty()) sound->PlayOneShot(def);
  MissionLog::Step("bomb reached", Owner().Name());
}

void BombDeffuseble::OnTriggerExit2D(ink::Collider2D& other) {
  if (!IsPlayerBody(other)) return;
  if (progress) progress->SetActive(false);
  if (isDef) MissionLog::Step("bomb left", Owner().Name());
  isDef = false;
}

void BombDeffuseble::Update() {
  if (!isDef) {
    timeDiffuse = 0;
    if (progressBar) progressBar->fillAmount = 1;
    return;
  }
  timeDiffuse += ink::Time::DeltaTime();
  if (progressBar) progressBar->fillAmount = (TimeDiffuse - timeDiffuse) / TimeDiffuse;
  if (timeDiffuse >= TimeDiffuse) Defuse();
}

void BombDeffuseble::Defuse() {
  if (sound && !undef.empty()) sound->PlayOneShot(undef);
  // Hidden, the countdown stops and never raises its end.
  if (Timer::Instance) Timer::Instance->Disable();
  defused_ = true;
  isDef = false;
  if (progress) progress->SetActive(false);
  MissionLog::Step("bomb defused", Owner().Name());
  if (BriefMamager::Instance) BriefMamager::Instance->NextBrief();
  if (Level::Instance) Level::Instance->ShowResultTable(GameResult::Win, kWinDelay);
}

void BombDeffuseble::OnEndTimer() {
  // After the result table of a battle lost otherwise (the player fell) the clock means nothing;
  // the mission's own loss on this same end has not opened it yet.
  if (defused_ || exploded_ || (Level::Instance && Level::Instance->TableShown())) return;
  exploded_ = true;
  isDef = false;
  if (progress) progress->SetActive(false);
  MissionLog::Step("bomb exploded", Owner().Name());
  // The time ran out: the mission is lost whatever the blast does to whoever stands near it.
  if (Level::Instance) Level::Instance->ShowResultTable(GameResult::Lose, 0);
  if (!explosion.Empty()) ink::Instantiate(explosion.path, GetTransform().Position());
  Owner().SetActive(false);
}

std::vector<std::string> BombDeffuseble::WiringProblems() const {
  std::vector<std::string> out;
  const std::string name = "bomb '" + Owner().Name() + "'";
  if (!Owner().GetComponent<ink::Collider2D>()) out.push_back(name + " has no trigger area: it can never be defused");
  if (!progress || !progressBar) out.push_back(name + " has no defuse progress display");
  return out;
}

}  // namespace inkfront
