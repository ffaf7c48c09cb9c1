// The escort family through the real scenes: the bot wins each mission on Easy with its steps in
// order; neglect loses the pilot; and the rules of the pilot escort, the flag, the escort squad and
// the boss hunt, each driven through the scene's own components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/battle_world.h"
#include "app/bot/bot.h"
#include "app/registration.h"
#include "app/report/battle_log.h"
#include "battle/level.h"
#include "battle/spawner.h"
#include "core/grenade_so.h"
#include "core/med_so.h"
#include "core/user_so.h"
#include "creatures/ally.h"
#include "creatures/enemy.h"
#include "creatures/hostage.h"
#include "creatures/player.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/object/assets.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/game_data.h"
#include "meta/gameplay_manager.h"
#include "missions/brief_mamager.h"
#include "missions/escort/flag_scenario.h"
#include "missions/escort/pilot_scenario.h"
#include "missions/escort/pilot_scenario_step.h"
#include "missions/mission_log.h"
#include "missions/squad/kill_boss_with_allies.h"
#include "missions/squad/tuple_scenario.h"
#include "missions/timer.h"

namespace inkfront {
namespace {

// Runs real mission scenes in fixed sixtieth-second ticks and checks what their scenario
// components did. A mission object loads the scene, records the steps announced through the
// mission log and owns the world; tests then either let the bot play up to the result table or
// place creatures and call the components themselves. Outcomes are read from the recorded steps,
// the battle log and the scenario's public fields. Level, briefing, timer, input and difficulty
// are reached through static state, so a test has to build its mission before it touches them, and
// the constructor sets difficulty and supplies afresh.
constexpr float kFrame = 1.0f / 60.0f;

// One mission scene on Easy with a fixed seed, its steps and its declared result recorded.
struct Mission {
  // Seed, difficulty and supplies are set before the scene loads, so whatever the scene reads
  // while loading already sees them. The step subscription also precedes the load, which lets
  // steps announced during loading be recorded. A failed load only clears `loaded`, so each test
  // asserts that first.
  explicit Mission(const std::string& scene, std::uint64_t seed = 1) {
    ink::Assets::SetRoot({});
    RegisterAllComponents();
    LoadGameData();
    ink::Random::Seed(seed);
    GameplayManager::SetCurrentDifficultyType(DifficultyType::Easy);
    Level::LevelData = {};
    UserSO& user = GameplayManager::User();
    if (user.GrenadeSO) user.GrenadeSO->Amount = 3;
    if (user.MedSo) user.MedSo->Amount = 2;
    steps = MissionLog::EventStep.Subscribe([this](const std::string& step, const std::string&) {
      // Briefing steps are left out, so `seen` holds only what the scenarios themselves report.
      if (step != "briefing") seen.push_back(step);
    });
    PrepareGameWorld(world);
    loaded = world.LoadSceneNow(scene);
  }
  // The handler writes to `seen`, which is destroyed before the world because members go in
  // reverse order. Disconnecting here, before any member is destroyed, keeps a step announced
  // during the world's teardown from reaching a dead vector.
  ~Mission() { steps.Disconnect(); }

  void Run(float seconds) {
    // A duration that is no whole number of frames is rounded up: 0.02 s gives two ticks, at t = 0
    // and t = 0.0167.
    for (float t = 0; t < seconds; t += kFrame) world.Tick(kFrame);
  }
  // Plays with the bot until the result table opens or the budget runs out.
  void Play(Bot& bot, float budgetSeconds) {
    // The table is looked for before every frame, so no further tick runs once it is open. The bot
    // acts first and the world ticks after it, so its decision counts in the same frame.
    for (float t = 0; t < budgetSeconds && !(Level::Instance && Level::Instance->TableShown()); t += kFrame) {
      bot.Step(world);
      world.Tick(kFrame);
    }
    // Reached on both ways out of the loop, table open or budget spent, so nothing the bot holds
    // goes on into later ticks.
    bot.ReleaseAll();
  }
  template <class T>
  T& One() {
    T* t = world.FindObjectOfType<T>(true);
    EXPECT_NE(t, nullptr);
    return *t;
  }
  Player* ThePlayer() { return world.FindObjectOfType<Player>(); }
  // Replaces the whole position, so y and z become 0 as well.
  void Place(Creature& c, float x) { c.GetTransform().SetPosition({x, 0, 0}); }
  // Goes through the ordinary damage path, so whatever listens for a death hears this one like a
  // death in battle.
  static void Kill(Creature& c) {
    DamagerArgs hit;
    hit.Damage = 100000;
    c.ApplyDamage(hit);
  }
  bool Saw(const std::string& step) const { return std::find(seen.begin(), seen.end(), step) != seen.end(); }

  BattleLog log;  // before the world: it hears the whole battle
  ink::World world;
  bool loaded = false;
  std::vector<std::string> seen;
  ink::Connection steps;
};

// Tells the pilot apart by tag, since he is an Ally too and would otherwise be counted among the
// others.
std::vector<Ally*> OtherAllies(ink::World& world) {
  std::vector<Ally*> out;
  for (Ally* a : world.FindObjectsOfType<Ally>())
    if (!a->Owner().CompareTag(PilotScenario::kPilotTag)) out.push_back(a);
  return out;
}

TEST(EscortMissions, TheBotWinsEachOnEasyAndTheReportHasItsStepsInOrder) {
  struct Case {
    const char* scene;
    std::vector<std::string> steps;
    float budget;
  };
  // The budget is simulated seconds, and the steps are listed in the order in which they must
  // first appear.
  const Case cases[] = {
      {"Mission 10", {"escort started", "pilot at evacuation", "timer ended", "evacuation", "evacuated"}, 150},
      {"Mission 12", {"flag area entered", "flag taken", "timer ended", "flag held"}, 120},
      {"Mission 14", {"escort started", "squad with the person"}, 180},
      {"Mission 16", {"boss appeared"}, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Mission m(c.scene);
    ASSERT_TRUE(m.loaded);
    Bot bot;
    m.Play(bot, c.budget);
    EXPECT_EQ(m.log.Result(), "win") << bot.Summary();
    // Keeps the first sighting of each expected step and drops the rest: a, x, b, a becomes a, b.
    // Repeated or additional steps do no harm, while a missing step or a wrong order fails the
    // comparison.
    std::vector<std::string> inOrder;
    for (const std::string& s : m.seen)
      if (std::find(c.steps.begin(), c.steps.end(), s) != c.steps.end() &&
          std::find(inOrder.begin(), inOrder.end(), s) == inOrder.end())
        inOrder.push_back(s);
    EXPECT_EQ(inOrder, c.steps);
    // The enemies still to come from every spawner are counted: the readout never runs below zero.
    ASSERT_NE(Level::Instance, nullptr);
    EXPECT_GE(Level::Instance->countEnemy, 0);
  }
}

TEST(EscortMissions, APilotLeftAloneIsKilledAndTheMissionLost) {
  Mission m("Mission 10");
  ASSERT_TRUE(m.loaded);
  Bot::Tuning idle;
  idle.standStill = true;
  Bot bot(idle);
  m.Play(bot, 120);
  EXPECT_EQ(m.log.Result(), "lose");
  EXPECT_TRUE(m.Saw("pilot killed"));
  // The pilot cannot move until the player reaches the step, so with a player who stands still he
  // dies before the escort has begun.
  EXPECT_FALSE(m.Saw("escort started"));
}

TEST(PilotEscort, ThePilotFollowsAtOneAndTheOtherAlliesTakeTheOffsetsInOrder) {
  Mission m("Mission 10");
  ASSERT_TRUE(m.loaded);
  // Long enough for the pilot and all three allies to be on the field, which the checks below
  // need.
  m.Run(6);
  PilotScenario& escort = m.One<PilotScenario>();
  ASSERT_NE(escort.pilot.Get(), nullptr);
  EXPECT_EQ(escort.pilot->distanceFromThePlayer, PilotScenario::kPilotFollow);
  EXPECT_FALSE(escort.pilot->IsMovable()) << "the pilot waits for the player";
  const std::vector<Ally*> allies = OtherAllies(m.world);
  ASSERT_EQ(allies.size(), 3u);  // Easy
  // Activation order is spawn order: ids "Ally 2", "Ally 3", "Ally 4" after the pilot.
  std::vector<float> offsets;
  // Walking the ids in the outer loop puts the offsets into spawn order, whatever order the world
  // search returned the allies in.
  for (const std::string id : {"Ally 2", "Ally 3", "Ally 4"})
    for (Ally* a : allies)
      if (a->Id() == id) offsets.push_back(a->distanceFromThePlayer);
  EXPECT_EQ(offsets, (std::vector<float>{-2, 2, 4}));
}

TEST(PilotEscort, TheStepIsTakenOnceAndOnlyThePilotStartsTheDefence) {
  Mission m("Mission 10");
  ASSERT_TRUE(m.loaded);
  m.Run(1);
  PilotScenario& escort = m.One<PilotScenario>();
  PilotScenarioStep& step = m.One<PilotScenarioStep>();
  Player* player = m.ThePlayer();
  ASSERT_NE(player, nullptr);
  // Compared as a difference, so the test does not depend on where the scene's briefing starts.
  const int before = BriefMamager::Instance->currentIndexBrief;
  // Each stay lasts about twelve ticks, time for the area to notice the player coming and going.
  // The second entry must have no effect, so the briefing moves on from n to n + 1 and not to n +
  // 2.
  for (int pass = 0; pass < 2; ++pass) {  // in, out and in again
    m.Place(*player, step.Owner().GetTransform().Position().x);
    m.Run(0.2f);
    m.Place(*player, -21);
    m.Run(0.2f);
  }
  EXPECT_TRUE(step.isOneScenario);
  EXPECT_EQ(BriefMamager::Instance->currentIndexBrief, before + 1);
  // The one entry does three things: it frees the pilot to walk, brings on the second wave and
  // lets the car spawner go on to its next wave.
  EXPECT_TRUE(escort.pilot->IsMovable());
  EXPECT_TRUE(escort.waveEnemyTwo->ActiveInHierarchy());
  EXPECT_TRUE(escort.enemySpawnerCar->isNextWave);

  const float evacX = escort.Owner().GetTransform().Position().x;
  // The pilot is still away from the evacuation point, so this ally alone tests that the point
  // looks at who arrives.
  Ally* other = OtherAllies(m.world).front();
  m.Place(*other, evacX);
  m.Run(0.2f);
  EXPECT_FALSE(escort.isFinaly) << "another ally at the point changes nothing";
  EXPECT_FALSE(escort.endSpawner->ActiveInHierarchy());

  m.Place(*escort.pilot, evacX);
  // The pilot now follows the player, who was left at -21. Bringing the player along keeps the
  // pilot from being drawn far back while the ticks run.
  m.Place(*player, evacX + 2);
  m.Run(0.2f);
  EXPECT_TRUE(escort.isFinaly);
  EXPECT_EQ(escort.pilot->distanceFromThePlayer, PilotScenario::kPilotDefend);
  EXPECT_TRUE(escort.endSpawner->ActiveInHierarchy());
  EXPECT_TRUE(escort.timer->Owner().ActiveInHierarchy());
}

TEST(PilotEscort, ThePilotKilledWhileTheTimerRunsStillLosesAndTheTimerEndWinsOtherwise) {
  for (bool killed : {true, false}) {
    SCOPED_TRACE(killed ? "pilot killed" : "timer ran out");
    Mission m("Mission 10");
    ASSERT_TRUE(m.loaded);
    m.Run(1);
    PilotScenario& escort = m.One<PilotScenario>();
    // Called directly, so the test need not walk the player to the step; the pilot is then put on
    // the point to start the defence.
    escort.SetNextStep();
    m.Place(*escort.pilot, escort.Owner().GetTransform().Position().x);
    m.Run(0.2f);
    ASSERT_TRUE(escort.isFinaly);
    // With 20 s on the clock the timer cannot end within the 1.5 s run, so that result can only
    // come from the death. With 0.5 s it ends early and leaves the remaining second for the
    // boarding.
    escort.timer->Reset(killed ? 20 : 0.5f);
    if (killed) Mission::Kill(*escort.pilot);
    m.Run(1.5f);
    EXPECT_EQ(m.log.Result(), killed ? "lose" : "win");
    // What follows describes the evacuation, which happens only when the timer has run out.
    if (killed) continue;
    EXPECT_TRUE(escort.animator->GetBool("final"));
    EXPECT_FALSE(escort.enemySpawnerCar->isSpawned);
    // A second after the timer's end everybody has boarded.
    EXPECT_EQ(m.ThePlayer(), nullptr);
    EXPECT_FALSE(escort.pilotSpawner->Owner().ActiveSelf());
    EXPECT_FALSE(escort.allySpawner->Owner().ActiveSelf());
    EXPECT_TRUE(Level::IsWin);
  }
}

TEST(FlagCapture, WalkingAwayHoldsTheCaptureAndItCompletesOnceItsTimeIsSpentInTheArea) {
  Mission m("Mission 12");
  ASSERT_TRUE(m.loaded);
  m.Run(1);
  FlagScenario& flag = m.One<FlagScenario>();
  Player* player = m.ThePlayer();
  ASSERT_NE(player, nullptr);
  // The waits below are worked out from these ten seconds, so another value in the scene must stop
  // the test here.
  ASSERT_EQ(flag.secondStart, 10);
  EXPECT_FALSE(flag.animator->Enabled()) << "the flag waits lowered";
  Level::IsWin = true;  // no bullet hurts: the player stands at the flag for as long as the test needs
  // Walks with the keys until the area says so (at most `limit` seconds).
  auto walk = [&](ink::Key key, bool untilInside, float limit) {
    // Holds the key until the area's state changes or the limit is reached, so the player stops
    // just across the edge. The last tick lets the released key take effect before anything is
    // checked.
    ink::Input::InjectKey(key, true);
    for (float t = 0; t < limit && flag.isTriggeredFlag != untilInside; t += kFrame) m.world.Tick(kFrame);
    ink::Input::InjectKey(key, false);
    m.world.Tick(kFrame);
  };

  m.Place(*player, flag.Owner().GetTransform().Position().x);
  m.world.Tick(kFrame);
  m.world.Tick(kFrame);
  ASSERT_TRUE(flag.isTriggeredFlag);
  // Spends six of the ten seconds, leaving about four.
  m.Run(6);
  walk(ink::Key::A, false, 3);
  ASSERT_FALSE(flag.isTriggeredFlag);
  const float heldAt = flag.second;
  const std::string shown = flag.text->text;
  // Three seconds away would show up either as a lower value, had the count gone on, or as a
  // return to 10, had it started over. The exact comparison rules out both.
  m.Run(3);
  EXPECT_EQ(flag.second, heldAt) << "progress holds while away";
  EXPECT_EQ(flag.text->text, shown);
  // About 4 s were left after the six-second stay, and the walk out of the area may use up less
  // than one more.
  EXPECT_GT(heldAt, 3);
  EXPECT_FALSE(flag.IsComplete);

  walk(ink::Key::D, true, 3);
  ASSERT_TRUE(flag.isTriggeredFlag);
  const float left = flag.second;
  // Stops 0.1 s short of completion, and the next run goes 0.1 s past it. The earlier progress
  // must therefore have counted in full, with no second more or less.
  m.Run(left - 0.1f);
  EXPECT_FALSE(flag.IsComplete);
  m.Run(0.2f);
  EXPECT_TRUE(flag.IsComplete);
  EXPECT_EQ(flag.text->text, "100 %");
  EXPECT_TRUE(flag.enemySpawner->Owner().ActiveInHierarchy());
  EXPECT_TRUE(Timer::Instance->Owner().ActiveInHierarchy());
  EXPECT_TRUE(m.Saw("flag area left"));
  EXPECT_TRUE(m.Saw("flag taken"));
}

TEST(FlagCapture, TheFirstFrameInTheAreaShowsZeroPercent) {
  Mission m("Mission 12");
  ASSERT_TRUE(m.loaded);
  FlagScenario& flag = m.One<FlagScenario>();
  m.Run(0.2f);
  // Set by hand, without moving the player, so that the very next tick is exactly the first one
  // counted as inside.
  flag.isTriggeredFlag = true;
  m.world.Tick(kFrame);
  EXPECT_EQ(flag.text->text, "0 %");
  EXPECT_EQ(flag.image->fillAmount, 0);
  // The second tick shows that the zero was only the starting value and that the countdown does
  // run.
  m.world.Tick(kFrame);
  EXPECT_LT(flag.second, flag.secondStart);
}

TEST(FlagCapture, TheWinComesASecondAfterTheTimerAndTheTableThreeSecondsLater) {
  Mission m("Mission 12");
  ASSERT_TRUE(m.loaded);
  m.Run(0.2f);
  FlagScenario& flag = m.One<FlagScenario>();
  // No time left to spend, so the next tick inside the area completes the capture without the
  // ten-second wait.
  flag.second = 0;
  flag.isTriggeredFlag = true;
  m.world.Tick(kFrame);
  ASSERT_TRUE(flag.IsComplete);
  Timer::Instance->Reset(0.1f);
  bool ended = false;
  // The loop below stops in the very tick the timer ends, which gives the waits after it an exact
  // starting point. The handler refers to a local variable and is therefore disconnected as soon
  // as it has served.
  ink::Connection c = Timer::EndTimer.Subscribe([&] { ended = true; });
  while (!ended) m.world.Tick(kFrame);
  c.Disconnect();
  EXPECT_TRUE(flag.animator->Enabled()) << "the flag is raised at the timer's end";
  // 0.9 s after the timer's end there is no win yet, and at 1.1 s there is, which encloses the
  // one-second delay.
  m.Run(0.9f);
  EXPECT_FALSE(Level::Instance->BattleEnded());
  m.Run(0.2f);
  EXPECT_TRUE(Level::Instance->BattleEnded());
  EXPECT_EQ(m.log.Result(), "win");
  // Now 3.9 s after the timer's end, so about 2.9 s after the win: still no table. The next 0.4 s
  // bring it to about 3.3 s, past the three-second wait.
  m.Run(2.8f);
  EXPECT_FALSE(Level::Instance->TableShown());
  m.Run(0.4f);
  EXPECT_TRUE(Level::Instance->TableShown());
}

TEST(EscortSquad, TheSquadTakesThePersonInTheFrameAfterTheLastOfFourAlliesAndThePersonWhicheverCameLast) {
  for (bool personFirst : {true, false}) {
    SCOPED_TRACE(personFirst ? "person first" : "allies first");
    Mission m("Mission 14");
    ASSERT_TRUE(m.loaded);
    TupleScenario& squad = m.One<TupleScenario>();
    // Our own cast, handed to the scenario as the spawners would announce it.
    squad.SetEnabled(false);
    squad.SetEnabled(true);
    // Drops whatever the scene has already announced, so that the squad is made up from this
    // test's cast alone.
    squad.allys.clear();
    squad.hostage = nullptr;
    squad.c = 0;
    squad.isOne = false;
    auto make = [&](const char* path) {
      return ink::SceneLoader::Instantiate(m.world, path, nullptr, ink::Vec3{0, 0, 0})->GetComponent<Creature>();
    };
    Creature* person = make("Prefabs/Creatures/Hostage");
    std::vector<Creature*> allies;
    for (int i = 0; i < 4; ++i) allies.push_back(make("Prefabs/Creatures/Ally"));
    if (personFirst) squad.OnActiveted(person);
    // Three allies are too few, whether the person is there already or not, so the first Update
    // must leave the squad unformed.
    for (int i = 0; i < 3; ++i) squad.OnActiveted(allies[i]);
    squad.Update();
    EXPECT_FALSE(squad.isOne);
    squad.OnActiveted(personFirst ? allies[3] : person);
    if (!personFirst) squad.OnActiveted(allies[3]);
    // The announcement only records the newcomer; it is Update that forms the squad once everyone
    // is there.
    EXPECT_FALSE(squad.isOne) << "not before the next frame";
    squad.Update();
    EXPECT_TRUE(squad.isOne);
    // The allies gather round the person while the person heads for the squad's own target, so the
    // group moves along as one chain.
    for (Creature* a : allies) EXPECT_EQ(static_cast<Ally*>(a)->target.Get(), &person->Owner());
    EXPECT_EQ(static_cast<Hostage*>(person)->target.Get(), squad.target.Get());
    EXPECT_TRUE(static_cast<Hostage*>(person)->IsPlayerCollection);
    EXPECT_EQ(static_cast<Ally*>(allies[0])->distanceFromThePlayer, -2);
    EXPECT_EQ(static_cast<Ally*>(allies[3])->distanceFromThePlayer, -3);
    // A fifth ally keeps to the player.
    Creature* late = make("Prefabs/Creatures/Ally");
    // The squad has already formed, so a later Update must not hand the person to this ally as its
    // target.
    squad.OnActiveted(late);
    squad.Update();
    EXPECT_NE(static_cast<Ally*>(late)->target.Get(), &person->Owner());
  }
}

TEST(BossHunt, TheMarkerRidesOnTheBossAndAlliesThatComeLaterFollowIt) {
  Mission m("Mission 16");
  ASSERT_TRUE(m.loaded);
  m.Run(0.5f);
  KillBossWithAllies& hunt = m.One<KillBossWithAllies>();
  ink::GameObject* marker = hunt.target.Get();
  ASSERT_NE(marker, nullptr);
  for (Ally* a : m.world.FindObjectsOfType<Ally>()) EXPECT_EQ(a->target.Get(), marker);

  ink::GameObject* made = ink::SceneLoader::Instantiate(m.world, "Prefabs/Creatures/Boss", nullptr, ink::Vec3{30, 0, 0});
  auto* boss = made->GetComponent<Enemy>();
  ASSERT_NE(boss, nullptr);
  // The tag is what the test relies on to tell this enemy from the guard, so it is checked before
  // the marker is.
  ASSERT_TRUE(made->CompareTag("boss"));
  ink::GameObject* guard = ink::SceneLoader::Instantiate(m.world, "Prefabs/Creatures/Enemy", nullptr, ink::Vec3{20, 0, 0});
  // Read after both enemies exist, so the comparison covers only the effect of the direct call for
  // the guard.
  ink::GameObject* before = marker->Parent();
  hunt.OnActivated(guard->GetComponent<Creature>());
  EXPECT_EQ(marker->Parent(), before) << "an ordinary enemy does not take the marker";
  hunt.OnActivated(boss);
  EXPECT_EQ(marker->Parent(), made);
  // Being made a child is not enough: the marker must also stand where the boss stands, or allies
  // would walk to a point beside it.
  EXPECT_EQ(marker->GetTransform().Position().x, 30);
  made->GetTransform().SetPosition({34, 0, 0});
  // No tick runs in between. The marker moves from 30 to 34 simply because a child goes with its
  // parent.
  EXPECT_EQ(marker->GetTransform().Position().x, 34);

  ink::GameObject* late = ink::SceneLoader::Instantiate(m.world, "Prefabs/Creatures/Ally", nullptr, ink::Vec3{0, 0, 0});
  hunt.OnActivated(late->GetComponent<Creature>());
  // Later allies get the marker and not the boss itself as target, and so follow the boss through
  // it.
  EXPECT_EQ(late->GetComponent<Ally>()->target.Get(), marker);
}

TEST(EscortMissions, WiringProblemsNameTheMissingPiece) {
  Mission m("Mission 10");
  ASSERT_TRUE(m.loaded);
  PilotScenario& escort = m.One<PilotScenario>();
  // The untouched scene reports nothing, so both problems found below stem from the two changes
  // made next.
  EXPECT_TRUE(escort.WiringProblems().empty());
  escort.distanceFromPlayer = {1};
  escort.timer = nullptr;
  const std::vector<std::string> problems = escort.WiringProblems();
  // Also guards the indexing below, which relies on the timer being reported before the offsets.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("no timer"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("3 allies but only 1 offsets"), std::string::npos) << problems[1];
}

}  // namespace
}  // namespace inkfront
