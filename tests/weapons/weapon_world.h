#pragma once
// A small battle for the weapon tests: a world with the battle layers, a level (for the effect
// catalogue), creatures that stand still, and hit areas whose owners record their hits.
#include <memory>
#include <string>
#include <vector>

#include "app/registration.h"
#include "battle/level.h"
#include "core/damagable.h"
#include "core/user_so.h"
#include "core/weapon_so.h"
#include "creatures/creature.h"
#include "creatures/state_controller.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/object/assets.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/time/clock.h"
#include "meta/gameplay_manager.h"
#include "weapons/battle_layers.h"
#include "meta/settings.h"
#include "weapons/gun.h"
#include "weapons/infinite_ammo.h"
#include "weapons/register_weapons.h"
#include "weapons/target.h"

namespace inkfront::test {

// A creature that does not move; counts the actions the gun asks of it.
class StillCreature : public Creature {
 public:
  void Move() override {}
  void FireEnd() override {
    ++fireEnds;
    Creature::FireEnd();
  }
  void ChangeWeapon() override {
    ++swapRequests;
    Creature::ChangeWeapon();
  }
  int fireEnds = 0;
  int swapRequests = 0;
};

// Anything that takes hits (a crate, an obstacle) and writes them down.
class HitRecorder : public ink::Component, public IDamagable {
 public:
  void ApplyDamage(DamagerArgs args) override { hits.push_back(std::move(args)); }
  bool IsDamagable() const override { return damagable; }
  std::vector<DamagerArgs> hits;
  bool damagable = true;
};

inline std::shared_ptr<WeaponSO> MakeWeapon(float shotsPerMinute, WeaponType type = WeaponType::Rifle,
                                            int ammo = 30, int magazines = 4, float timeReload = 2,
                                            ScatterType scatter = ScatterType::Exactly) {
  auto w = std::make_shared<WeaponSO>();
  w->Id = "test_gun";
  w->ShotsPerMinute = shotsPerMinute;
  w->WeaponType = type;
  w->Ammo = ammo;
  w->Magazine = magazines;
  w->TimeReload = timeReload;
  w->ScatterType = scatter;
  w->Damage = 25;
  return w;
}

struct Battle {
  static constexpr float kFrame = 1.0f / 60.0f;

  Battle() {
    ink::Assets::SetRoot({});
    RegisterAllComponents();
    RegisterWeaponComponents();
    SetupBattleLayers(world);
    physics = &ink::PhysicsWorld::Of(world);
    level = world.CreateObject("Level")->AddComponent<Level>();
    Level::IsWin = false;
    InfiniteAmmo::SetBattle(false);
    Settings::Blood = true;
    GameplayManager::SetUser(std::make_shared<UserSO>());
    ink::Random::Seed(7);
    ink::Time::SetTimeScale(1);
  }
  ~Battle() {
    Level::IsWin = false;
    InfiniteAmmo::SetBattle(false);
    Settings::Blood = true;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(kFrame);
  }
  // Ticks until `n` more physics steps have run.
  void Steps(int n) {
    const long long until = physics->StepCount() + n;
    while (physics->StepCount() < until) world.Tick(kFrame);
  }

  // A creature object with a gun, tagged `tag`.
  template <class C = StillCreature>
  C* MakeShooter(const std::string& tag = "player", ink::Vec3 at = {}) {
    ink::GameObject* o = world.CreateObject("Shooter");
    o->SetTag(tag);
    o->GetTransform().SetPosition(at);
    C* c = o->AddComponent<C>();
    c->StateController = o->AddComponent<StateController>();
    c->Gun = o->AddComponent<inkfront::Gun>();
    c->Gun->ownerCreature = c;
    c->Gun->bulletPrefab = {"Prefabs/Weapon/bullet"};
    c->Health.Setup(100000);
    return c;
  }

  // A hit area of `tag` (body part "body") at `at`, owned by `creature` or else by a recorder.
  Target* MakeHitArea(ink::Vec3 at, const std::string& tag, Creature* creature = nullptr, float radius = 0.3f) {
    ink::GameObject* o = world.CreateObject("Hit Area");
    o->SetLayer(BattleLayer::HitArea);
    o->GetTransform().SetPosition(at);
    if (creature) {
      o->SetTag("body");
      o->SetParent(&creature->Owner(), true);
    } else {
      o->SetTag(tag);
      o->AddComponent<HitRecorder>();
    }
    auto* collider = o->AddComponent<ink::CircleCollider2D>();
    collider->SetRadius(radius);
    collider->SetTrigger(true);
    Target* t = o->AddComponent<Target>();
    t->creature = creature;
    return t;
  }

  ink::World world;
  ink::PhysicsWorld* physics = nullptr;
  Level* level = nullptr;
};

// Drops its subscription when the test's scope ends, so no handler outlives what it captured.
struct ScopedConnection {
  explicit ScopedConnection(ink::Connection c) : connection(std::move(c)) {}
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ~ScopedConnection() { connection.Disconnect(); }
  ink::Connection connection;
};

inline HitRecorder* Recorder(Target* t) { return t->Owner().GetComponent<HitRecorder>(); }

}  // namespace inkfront::test
