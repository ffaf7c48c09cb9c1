// Headless battle frames (no drawing), each against its floor measured in the same run.
//
// BM_FightingFrame: armed soldiers on two sides driven by the battle's movement driver, so they
// walk, fire, reload and throw grenades. The counters prove the fight: bullets fired and hits per
// frame, reloads and grenades over the run, objects alive. Targets: 150 soldiers at most 1 ms a
// frame; 600 at most 4.5 times the cost of 150 (see "ratio_to_150").
//
// BM_IdleFrame: the same 150 soldiers armed but without the driver, so nobody moves or fires.
// Target: at most 1.5 times its floor.
//
// The floor of both is Box2D stepping a mirror of the game's bodies and sensors, each set to where
// the game moved it this frame (as the physics system does every step; bodies the game keeps out of
// Box2D's broadphase, the bullets, stay out of it in the mirror), plus, for the idle frame, posing
// every figure once.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/registration.h"
#include "app/sandbox/skirmisher.h"
#include "battle/gameplay_movement.h"
#include "creatures/creature.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/skeleton/skeleton_animation.h"
#include "meta/game_data.h"
#include "weapons/battle_layers.h"
#include "weapons/bullet.h"
#include "weapons/explosive.h"
#include "weapons/gun.h"

namespace {

using namespace inkfront;
using Clock = std::chrono::steady_clock;

double Microseconds(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::micro>(b - a).count();
}

void Populate(ink::World& world, int soldiers, bool fighting) {
  if (fighting) {
    ink::GameObject* driver = world.CreateObject("Movement");
    auto* movement = driver->AddComponent<GameplayMovement>();
    movement->leftBorder = movement->leftBorderPlayer = -3000;
    movement->rightBorder = movement->rightBorderPlayer = 3000;
  }
  ink::GameObject* floor = world.CreateObject("Floor");
  floor->SetTag("floor");
  floor->SetLayer(BattleLayer::Floor);
  floor->GetTransform().SetPosition({0, -0.5f, 0});
  floor->GetTransform().SetLocalScale({6000, 1, 1});
  floor->AddComponent<ink::BoxCollider2D>();
  const char* weapons[] = {"rifle_assault", "smg_box", "shotgun_pump", "bullpup_rifle", "pistol_45", "launcher_rpg"};
  // Fronts of 50 soldiers, 200 units apart (a bigger battle is a longer one, not a denser one): on
  // each front two sides of 25 stand across 6 units on either side of a 2-unit gap, everyone within
  // a few steps of firing range, so every soldier fights however many there are.
  for (int i = 0; i < soldiers; ++i) {
    const bool left = i % 2 == 0;
    const float front = 200.0f * static_cast<float>(i / 50);
    const float x = front + (left ? -1.0f : 1.0f) * (1.0f + static_cast<float>(i / 2 % 25) * 0.25f);
    ink::GameObject* o = ink::SceneLoader::Instantiate(world, "Prefabs/Creatures/Skirmisher", nullptr, ink::Vec3{x, 0, 0});
    o->SetTag(left ? "ally" : "enemy");
    auto* s = o->GetComponent<Skirmisher>();
    s->weapon = weapons[i % 6];
    s->health = 1000000;  // the fight goes on for the whole measurement
    s->range = 7;  // inside a bullet's flight (0.3 s at 30 units/s)
    s->grenadeEvery = i % 10 == 0 ? 6.0f : 0.0f;
    o->GetComponent<Gun>()->TagsKill = {left ? "enemy" : "ally"};
  }
}

// A second Box2D world holding a copy of every body of the game's, kept in step with it.
class BodyMirror {
 public:
  explicit BodyMirror(b2World& game) : game_(game), mirror_(game.GetGravity()) {
    mirror_.SetContactFilter(game.GetContactManager().m_contactFilter);
  }

  // Adds copies of new bodies and drops copies of bodies that are gone (untimed). The copies are
  // kept in the game's body order, so the timed loop walks memory as the physics system does.
  void Sync() {
    std::unordered_map<const b2Body*, b2Body*> kept;
    order_.clear();
    for (b2Body* b = game_.GetBodyList(); b; b = b->GetNext()) {
      auto it = copies_.find(b);
      b2Body* copy = nullptr;
      if (it != copies_.end() && Same(*b, *it->second)) {
        copy = it->second;
        copies_.erase(it);
      } else {
        copy = Copy(*b);
      }
      kept.emplace(b, copy);
      order_.emplace_back(b, copy);
    }
    for (auto& [original, copy] : copies_) mirror_.DestroyBody(copy);
    copies_.swap(kept);
  }

  // Moves every copy to where its original is now, as the physics system moves bodies to their
  // transforms, and steps (timed).
  void MoveAndStep(float dt) {
    for (auto& [original, copy] : order_) {
      copy->SetTransform(original->GetPosition(), original->GetAngle());
      copy->SetLinearVelocity(original->GetLinearVelocity());
    }
    mirror_.Step(dt, ink::PhysicsWorld::kVelocityIterations, ink::PhysicsWorld::kPositionIterations);
  }

 private:
  static int FixtureCount(const b2Body& b) {
    int n = 0;
    for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) ++n;
    return n;
  }
  static bool Same(b2Body& original, b2Body& copy) {
    return original.GetType() == copy.GetType() && original.IsEnabled() == copy.IsEnabled() &&
           FixtureCount(original) == FixtureCount(copy) &&
           original.GetUserData().pointer == copy.GetUserData().pointer;
  }
  b2Body* Copy(b2Body& original) {
    b2BodyDef def;
    def.type = original.GetType();
    def.position = original.GetPosition();
    def.angle = original.GetAngle();
    def.bullet = original.IsBullet();
    def.fixedRotation = original.IsFixedRotation();
    def.gravityScale = original.GetGravityScale();
    def.enabled = original.IsEnabled();  // bodies kept out of Box2D's broadphase stay out of it here
    def.userData = original.GetUserData();
    b2Body* copy = mirror_.CreateBody(&def);
    for (b2Fixture* f = original.GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fd;
      fd.shape = f->GetShape();
      fd.isSensor = f->IsSensor();
      fd.density = f->GetDensity();
      fd.friction = f->GetFriction();
      fd.filter = f->GetFilterData();
      fd.userData = f->GetUserData();
      copy->CreateFixture(&fd);
    }
    return copy;
  }

  b2World& game_;
  b2World mirror_;
  std::unordered_map<const b2Body*, b2Body*> copies_;
  std::vector<std::pair<const b2Body*, b2Body*>> order_;
};

struct Tally {
  long long bullets = 0, hits = 0, reloads = 0, grenades = 0;
};

// Bullets and grenades made in a frame have not started yet when the frame ends.
void CountNew(ink::World& world, Tally& tally, std::map<const Gun*, bool>& reloading) {
  for (Bullet* b : world.FindObjectsOfType<Bullet>(true)) tally.bullets += b->Started() ? 0 : 1;
  for (Explosive* e : world.FindObjectsOfType<Explosive>(true)) tally.grenades += e->Started() ? 0 : 1;
  for (Gun* g : world.FindObjectsOfType<Gun>()) {
    bool& was = reloading[g];
    if (g->IsReload() && !was) ++tally.reloads;
    was = g->IsReload();
  }
}

void Prepare(ink::World& world, int soldiers, bool fighting) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ink::Log::MuteEcho();
  ink::Random::Seed(1);
  RegisterAllComponents();
  LoadGameData();
  SetupBattleLayers(world);
  Populate(world, soldiers, fighting);
  // A battle is a scene loaded after the menu, which renders every clip before its first shot.
  ink::AudioSystem::Of(world).SceneLoaded(false);
  for (int i = 0; i < 120; ++i) world.Tick(1.0f / 60.0f);  // everyone shown, armed and in the fight
}

// Times each game frame and, separately, its floor; `between` runs untimed after each frame.
// Returns the mean microseconds of a frame and of its floor.
template <class Between, class Floor>
std::pair<double, double> TimeFrames(benchmark::State& state, ink::World& world, Between between, Floor floor) {
  double frameUs = 0, floorUs = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    world.Tick(1.0f / 60.0f);
    const auto t1 = Clock::now();
    state.PauseTiming();
    between();
    state.ResumeTiming();
    const auto t2 = Clock::now();
    floor();
    const auto t3 = Clock::now();
    frameUs += Microseconds(t0, t1);
    floorUs += Microseconds(t2, t3);
  }
  const double n = static_cast<double>(state.iterations());
  return {frameUs / n, floorUs / n};
}

std::map<int, double> g_fightFrameUs;  // by soldier count, for the ratio to 150

void BM_FightingFrame(benchmark::State& state) {
  const int soldiers = static_cast<int>(state.range(0));
  ink::World world;
  Prepare(world, soldiers, true);
  BodyMirror mirror(ink::PhysicsWorld::Of(world).Box2D());
  Tally tally;
  std::map<const Gun*, bool> reloading;
  auto hits = Creature::EventApplyDamage.Subscribe([&tally](const DamagerArgs&) { ++tally.hits; });
  const auto [frameUs, floorUs] = TimeFrames(
      state, world,
      [&] {
        CountNew(world, tally, reloading);
        mirror.Sync();
      },
      [&] { mirror.MoveAndStep(1.0f / 60.0f); });
  hits.Disconnect();  // connections are not scoped: the next run must not count into this tally
  const double n = static_cast<double>(state.iterations());
  g_fightFrameUs[soldiers] = frameUs;
  state.counters["frame_us"] = frameUs;
  state.counters["box2d_floor_us"] = floorUs;
  state.counters["ratio_to_floor"] = frameUs / floorUs;
  if (soldiers != 150 && g_fightFrameUs.count(150)) state.counters["ratio_to_150"] = frameUs / g_fightFrameUs[150];
  state.counters["bullets_per_frame"] = static_cast<double>(tally.bullets) / n;
  state.counters["hits_per_frame"] = static_cast<double>(tally.hits) / n;
  state.counters["reloads"] = static_cast<double>(tally.reloads);
  state.counters["grenades"] = static_cast<double>(tally.grenades);
  state.counters["objects"] = static_cast<double>(world.ObjectCount());
}
BENCHMARK(BM_FightingFrame)->Arg(150)->Arg(50)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_IdleFrame(benchmark::State& state) {
  ink::World world;
  Prepare(world, static_cast<int>(state.range(0)), false);
  BodyMirror mirror(ink::PhysicsWorld::Of(world).Box2D());
  const std::vector<ink::SkeletonAnimation*> figures = world.FindObjectsOfType<ink::SkeletonAnimation>();
  const auto [frameUs, floorUs] = TimeFrames(
      state, world, [&] { mirror.Sync(); },
      [&] {
        for (ink::SkeletonAnimation* figure : figures) figure->Pose();
        mirror.MoveAndStep(1.0f / 60.0f);
      });
  state.counters["frame_us"] = frameUs;
  state.counters["floor_us"] = floorUs;
  state.counters["ratio_to_floor"] = frameUs / floorUs;
  state.counters["objects"] = static_cast<double>(world.ObjectCount());
}
BENCHMARK(BM_IdleFrame)->Arg(150)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
