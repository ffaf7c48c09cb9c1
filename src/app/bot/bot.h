#pragma once
// Bot: plays the battle as a person would, through the input devices only. Each frame it looks
// at the world (where the player and its enemies are, the gun's magazine, the counters) and
// presses or lets go of keys through ink::Input's injection, so everything it does passes through
// the same controls, bindings and rules a person's input does. Same seed, same battle.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/input/key.h"

namespace ink {
class GameObject;
class World;
}

namespace inkfront {

class BoxStandart;
class Creature;
class MissionPlan;
class Player;
struct MissionGoal;

class Bot {
 public:
  struct Tuning {
    float engageRange = 9.5f;      // the distance it keeps from the nearest enemy, firing
    float fireRange = 11.0f;       // starts firing within this distance
    float coverOffset = 0.4f;      // where to crouch: this far on our side of a crate's centre
    float coverReach = 1.0f;       // crouches once this close to that spot
    float standTolerance = 0.25f;  // close enough to where it means to stand
    float runBeyond = 1.5f;        // runs to cover farther than this
    float peekDown = 1.0f, peekUp = 0.7f;  // seconds down hiding and up firing behind cover
    float grenadeMin = 3.5f, grenadeMax = 9.0f;
    float grenadeEvery = 4.0f;     // seconds between grenades
    float healBelow = 0.5f;        // share of full health under which a med-kit is used
    bool standStill = false;       // touches nothing: how a mission is lost by neglect
  };

  static constexpr float kOfferThinking = 1.0f;  // real seconds it reads the offer before choosing
  // Real seconds it waits for the doubling advert it started to end before giving up on it.
  static constexpr float kAdvertPatience = 20.0f;
  static constexpr float kAdvertWait = 3.0f;  // real seconds it waits for an advert to be ready
  static constexpr float kTapSpacing = 0.25f;    // seconds between two taps of action buttons

  Bot();
  explicit Bot(Tuning tuning);
  ~Bot();
  Bot(Bot&&) noexcept;
  Bot& operator=(Bot&&) noexcept;

  // Looks at `world` and injects this frame's input; call before the frame's input is read.
  void Step(ink::World& world);
  // Lets go of every key it holds (end of a run, or a test handing control back).
  void ReleaseAll();
  // At the result table: it has nothing more to do there (a doubled reward it took has been
  // credited, or none was offered), so the table's own button may be pressed.
  bool TableSettled() const { return tableSettled_; }

  // What it has done so far, for reports and tests.
  struct Record {
    long long frames = 0;
    int shots = 0, reloads = 0, grenades = 0, heals = 0, pickUps = 0, crouchFrames = 0;
    int advertsStarted = 0;  // rewarded adverts it chose to watch (resurrection, doubled reward)
    int doubled = 0;         // doubled rewards it took on result tables
    int boosters = 0;        // boosters fired from the panel
  };
  const Record& Done() const { return record_; }
  std::string Summary() const;

 private:
  Creature* NearestEnemy(ink::World& world, const Player& player) const;
  // The standard crate to crouch behind on the way to an enemy at enemyX, or null.
  BoxStandart* CoverTowards(ink::World& world, float x, float enemyX) const;
  bool FloorWeaponIsBetter(const Player& player) const;
  // With the field clear: walks to the best floor weapon that beats its own and picks it up.
  void GoForBetterWeapon(ink::World& world, const Player& player);
  // While the resurrection offer is up: presses its advert button and waits (bot_offer.cpp).
  // True when the frame belongs to the offer.
  bool HandleOffer(ink::World& world);
  // While the result table is up: takes the doubled reward's advert when it is offered, then
  // waits for the advert to end (bot_offer.cpp). True when the frame belongs to the table.
  bool HandleResultTable(ink::World& world);
  // Fires the booster the moment calls for from the panel, opening it first (bot_boosters.cpp).
  // True when it pressed something this frame.
  bool UseBoosters(ink::World& world, const Player& player, float enemyDistance);
  // Walks onto a landed supply crate it can use, when the field is clear or one lies within a
  // step (bot_boosters.cpp). True when it is on its way.
  bool GoForCrate(ink::World& world, const Player& player, bool fieldClear);
  // The goal of the first mission plan that has one this frame (bot_mission.cpp).
  std::optional<MissionGoal> AskPlans(ink::World& world, const Player& player);
  // Walks to the goal, firing at `enemy` (may be null) when in range; once there, taps or presses
  // what the goal names.
  void PursueGoal(ink::World& world, const Player& player, const MissionGoal& goal, const Creature* enemy);
  // Presses a UI button with the pointer: down this frame, up the next.
  void Press(ink::World& world, const ink::GameObject& button);
  // Taps a world object (a door) with the pointer, through the camera of the last frame drawn.
  void TapWorld(ink::World& world, const ink::GameObject& target);
  void ReleasePointer();
  bool Holding(ink::Key key) const;
  void Hold(ink::Key key, bool down);
  void Tap(const char* action);

  Tuning tuning_;
  Record record_;
  std::vector<ink::Key> held_;
  std::vector<std::string> tapped_;  // pressed last frame, let go this frame
  float peek_ = 0;                   // seconds spent at the current cover
  float sinceGrenade_ = 1e9f;
  float sinceAction_ = 1e9f;         // taps are spaced out, as fingers are
  float offerSeen_ = 0;              // real seconds the offer has been up
  float tableSeen_ = 0;              // real seconds the result table has been up, or since its advert began
  bool doublePressed_ = false;       // it pressed the doubled reward's button
  bool tableSettled_ = false;
  int boosterWanted_ = -1;           // the booster it opened the panel for
  bool pointerDown_ = false;
  ink::Vec2 pointerAt_;
  std::vector<std::unique_ptr<MissionPlan>> plans_;
  bool plansMade_ = false;
};

}  // namespace inkfront
