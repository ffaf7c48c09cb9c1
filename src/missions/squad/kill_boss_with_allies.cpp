/*
 * Listens for creatures coming into play, hands each ally the shared marker and attaches that
 * marker to the boss when it appears.
 */
#include "missions/squad/kill_boss_with_allies.h"

#include "creatures/ally.h"
#include "creatures/enemy.h"
#include "engine/object/game_object.h"
#include "missions/mission_log.h"

namespace inkfront {

void KillBossWithAllies::Describe(ink::TypeBuilder<KillBossWithAllies>& t) {
  t.Field("target", &KillBossWithAllies::target);
}

void KillBossWithAllies::OnEnable() {
  Listen(Creature::EventActiveted, [this](Creature* creature) { OnActivated(creature); });
}

void KillBossWithAllies::OnActivated(Creature* creature) {
  // Allies hold the marker, not the boss, so the order of arrival does not matter: moving the
  // marker later redirects those already following it.
  if (auto* ally = dynamic_cast<Ally*>(creature)) ally->target = target;
  auto* enemy = dynamic_cast<Enemy*>(creature);
  if (!enemy || !enemy->Owner().CompareTag(kBossTag) || !target) return;
  target->SetParent(&enemy->Owner(), false);
  // As a child at local zero, the marker sits on the boss and moves with it.
  target->GetTransform().SetLocalPosition({0, 0, 0});
  MissionLog::Step("boss appeared", enemy->Owner().Name());
}

std::vector<std::string> KillBossWithAllies::WiringProblems() const {
  std::vector<std::string> out;
  if (!target) out.push_back("KillBossWithAllies on '" + Owner().Name() + "' has no marker for the allies");
  return out;
}

}  // namespace inkfront
