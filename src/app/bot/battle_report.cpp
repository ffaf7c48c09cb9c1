/*
 * Counts the world's creatures by tag and state, then lays the tally and the optional bot record
 * out as JSON.
 */
#include "app/bot/battle_report.h"

#include <nlohmann/json.hpp>

#include "app/bot/bot.h"
#include "creatures/player.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/storage/file_io.h"

namespace inkfront {

BattleTally TallyBattle(ink::World& world) {
  BattleTally t;
  t.gameTime = world.GetClock().time;
  for (Creature* c : world.FindObjectsOfType<Creature>()) {
    const bool dead = c->CurrentState() == StateCreature::Dead;
    // Indexing creates a missing tag at zero: three enemies with one dead give alive 2 and dead 1,
    // while a tag with no dead has no entry in dead.
    ++(dead ? t.dead : t.alive)[c->Owner().Tag()];
  }
  if (Player* p = world.FindObjectOfType<Player>()) t.playerHealth = p->Health.CurrentValue();
  return t;
}

nlohmann::json BattleTallyJson(ink::World& world, const Bot* bot) {
  const BattleTally t = TallyBattle(world);
  nlohmann::json j;
  j["alive"] = t.alive;
  j["dead"] = t.dead;
  j["playerHealth"] = t.playerHealth;
  if (bot) {
    const Bot::Record& r = bot->Done();
    // The bot adds to shots once per frame of firing, not per bullet, hence the key firingFrames.
    j["bot"] = {{"frames", r.frames},   {"firingFrames", r.shots}, {"reloads", r.reloads},
                {"grenades", r.grenades}, {"heals", r.heals},      {"pickUps", r.pickUps},
                {"crouchFrames", r.crouchFrames}, {"adverts", r.advertsStarted}, {"boosters", r.boosters},
                {"rewardsDoubled", r.doubled}};
  }
  return j;
}

}  // namespace inkfront
