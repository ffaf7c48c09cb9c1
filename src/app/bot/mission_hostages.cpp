// The bot in an open-field rescue: the hostages run to the collection point by themselves, so it
// covers them, keeping near the one farthest from safety, and fights whatever comes for them.
#include <cmath>
#include <optional>

#include "app/bot/mission_plan.h"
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
    if (!straggler) return std::nullopt;
    const float hx = straggler->GetTransform().Position().x;
    MissionGoal goal;
    goal.x = hx + (safeX < hx ? -kCoverDistance : kCoverDistance);
    goal.tolerance = 1.5f;
    return goal;
  }
};

}  // namespace

std::unique_ptr<MissionPlan> MakeHostagesPlan() { return std::make_unique<HostagesPlan>(); }

}  // namespace inkfront
