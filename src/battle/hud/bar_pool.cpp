/*
 * Fills a pool of hidden bars on enabling, then lends them out by event. An activated creature
 * gets the bar it already holds or the first free one, tied to an anchor, its gun and the gun's
 * magazine; its death returns the bar. Each PoolObject knows whether it is busy and for whom, so
 * the pool keeps no separate record of loans.
 */
#include "battle/hud/bar_pool.h"

#include "battle/hud/pool_object.h"
#include "creatures/creature.h"
#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "weapons/gun.h"

namespace inkfront {

BarPool* BarPool::Instance = nullptr;

BarPool::BarPool() { Instance = this; }

BarPool::~BarPool() {
  if (Instance == this) Instance = nullptr;
}

void BarPool::CreateBar() {
  if (barsPrefab.Empty()) return;
  ink::GameObject* made = nullptr;
  try {
    made = ink::SceneLoader::Instantiate(Owner().GetWorld(), barsPrefab.path, &Owner());
  } catch (const std::exception& e) {
    ink::Log::Error(e.what());
    return;
  }
  auto* bar = made->GetComponent<PoolObject>();
  if (!bar) {
    ink::Log::Error("bar template has no PoolObject: " + barsPrefab.path);
    return;
  }
  // Hidden before it joins the list, so an unused bar does not show.
  bar->Hide();
  bars.emplace_back(bar);
}

PoolObject* BarPool::BarOf(const Creature* creature) const {
  for (const auto& bar : bars)
    if (bar && bar->GetCreature() == creature) return bar.Get();
  return nullptr;
}

void BarPool::OnEnable() {
  for (std::size_t i = 0; i < kBarsPerEnable; ++i) CreateBar();
  Listen(Creature::EventActiveted, [this](Creature* c) { CreatureActivated(c); });
  Listen(Creature::EventDie, [this](const DamagerArgs& a) { CreatureDied(a); });
}

void BarPool::CreatureActivated(Creature* creature) {
  if (!creature || !creature->OwnerPtr()) return;
  // A creature announced again (a respawn) keeps its one bar instead of taking a second.
  PoolObject* chosen = BarOf(creature);
  for (std::size_t i = 0; !chosen && i < bars.size(); ++i)
    if (bars[i] && !bars[i]->IsBusy()) chosen = bars[i].Get();
  if (!chosen) return;
  Gun* gun = creature->Gun.Get();
  // The announcement may come before the creature has set BarTarget: its bar anchor child serves.
  ink::GameObject* anchor = creature->BarTarget ? creature->BarTarget.Get() : creature->Child(kBarAnchorChild);
  // Last resort: the creature's own object, so Take gets a non-null anchor.
  if (!anchor) anchor = &creature->Owner();
  // The gun may be null; the magazine is then passed as null too.
  chosen->Take(anchor, creature, gun, gun ? gun->GetMagazine() : nullptr);
  chosen->Show();
}

void BarPool::CreatureDied(const DamagerArgs& args) {
  Creature* dead = args.Owner.Get();
  if (!dead) return;
  // A creature that found every bar busy has none to return.
  if (PoolObject* bar = BarOf(dead)) bar->Return();
}

}  // namespace inkfront
