// The bot in an open-field rescue: the hostages run to the collection point by themselves, so it
// covers them, keeping near the one farthest from safety, and fights whatever comes for them.
#include <cmath>
#include <optional>

#include "app/bot/mission_plan.h"
#include "battle/level_creature_kind.h"
#include "battle/spawner.h"
#include "creatures/hostage.h"
#include "creatures/player.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "missions/hostages/hostage_collector.h"
#include "missions/hostages/hostages_scenario.h"

namespace inkfront {

namespace {

// How far the bot stands from the straggler, on the collector's side: close enough to draw the
// enemies' fire and shoot past it, not so close that it blocks the way.
constexpr float kCoverDistance = 2.5f;

// The spawn point farthest from safety among the hostages the scene's spawners have still to bring.
std::optional<float> HostagesToCome(ink::World& world, float safeX) {
  std::optional<float> farthest;
  for (const Spawner* spawner : world.FindObjectsOfType<Spawner>()) {
    if (spawner->Finished()) continue;
    for (const Wave& wave : spawner->waves)
      for (const GeneralInfoWave& entry : wave.Creatures) {
        if (entry.Settings.Amount() <= 0 || TemplateTag(entry.CreaturePrefab.path) != "hostage") continue;
        const float x = entry.Settings.spawnPosition.x;
        if (!farthest || std::fabs(x - safeX) > std::fabs(*farthest - safeX)) farthest = x;
      }
  }
  return farthest;
}

class HostagesPlan final : public MissionPlan {
 public:
  std::optional<MissionGoal> Goal(ink::World& world, const Player&) override {
    const HostagesScenario* rescue = world.FindObjectOfType<HostagesScenario>();
    const HostageCollector* collector = world.FindObjectOfType<HostageCollector>();
    if (!rescue || !collector) return std::nullopt;
    const float safeX = collector->GetTransform().Position().x;
    const Hostage* straggler = nullptr;
    for (const Hostage* h : world.FindObjectsOfType<Hostage>()) {
      if (h->CurrentState() == StateCreature::Dead) continue;
      const float d = std::fabs(h->GetTransform().Position().x - safeX);
      if (!straggler || d > std::fabs(straggler->GetTransform().Position().x - safeX)) straggler = h;
    }
    // Before the hostages show, the bot heads for where they will come from.
    const std::optional<float> from = straggler ? std::optional<float>(straggler->GetTransform().Position().x) : HostagesToCome(world, safeX);
    if (!from) return std::nullopt;
    const float hx = *from;
    MissionGoal goal;
    goal.x = hx + (safeX < hx ? -kCoverDistance : kCoverDistance);
    goal.tolerance = 1.5f;
    return goal;
  }
};

}  // namespace

std::unique_ptr<MissionPlan> MakeHostagesPlan() { return std::make_unique<HostagesPlan>(); }

}  // namespace inkfront
