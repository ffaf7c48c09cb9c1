// Rewarded adverts: the manager's loading and retries, reward buttons, the desktop house advert,
// and the analytics and attribution lines.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "adverts/ads_manager.h"
#include "adverts/analytics.h"
#include "adverts/attribution.h"
#include "adverts/house_advert.h"
#include "adverts/house_advert_provider.h"
#include "adverts/rewarded.h"
#include "adverts/scripted_advert_provider.h"
#include "battle/level_fixture.h"
#include "creatures/creature_fixture.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "localization/localization_service.h"

namespace inkfront::test {
namespace {

// What a reward action reaches: a component with an operation registered by name.
class RewardCounter : public ink::Component {
 public:
  // Registers the operation under the name that MakeButton puts into its MethodCall.
  static void Describe(ink::TypeBuilder<RewardCounter>& t) { t.Method("Grant", &RewardCounter::Grant); }
  int granted = 0;
  void Grant() { ++granted; }
};

// Reads one JSON document per line. A missing file gives an empty list, which the size checks
// catch; a malformed line throws out of the parser.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

// Gives each test its own world and data directory; the analytics and attribution lines are read
// back from that directory.
class Adverts : public ::testing::Test {
 protected:
  void SetUp() override {
    ink::ComponentRegistry::Instance().Register<RewardCounter>("TestRewardCounter");
    dataDir_ = std::make_unique<TestDataDir>("inkfront-adverts-");
  }
  // The manager takes ownership of the provider, so tests that script or inspect it keep a raw
  // pointer taken before the move. The provider is set before the first frame, and the first load
  // request has been made by the time this returns.
  AdsManager* Start(std::unique_ptr<AdvertProvider> provider) {
    auto* m = w.world.CreateObject("Adverts")->AddComponent<AdsManager>();
    m->SetProvider(std::move(provider));
    w.Frames(1);
    return m;
  }
  // The object stays inactive until the image, button and reward action are in place, so Rewarded
  // is first enabled fully set up. The order of these calls matters to tests, because the button
  // enabled last owns the reward.
  Rewarded* MakeButton(RewardCounter* target, bool changeInteractable = true) {
    ink::GameObject* o = w.world.CreateObject("Reward button");
    o->SetActive(false);
    o->AddComponent<ink::Image>()->color = {1, 0.5f, 0, 1};
    o->AddComponent<ink::Button>();
    auto* r = o->AddComponent<Rewarded>();
    r->ChangeInteractable = changeInteractable;
    r->RewardedAdReceived = {ink::MethodCall{&target->Owner(), "Grant"}};
    o->SetActive(true);
    return r;
  }
  RewardCounter* MakeCounter() { return w.world.CreateObject("Counter")->AddComponent<RewardCounter>(); }
  // Converts seconds to 60 Hz frames. Adding a half rounds to the nearest frame, so a product that
  // lands just under a whole number does not lose one.
  void RealSeconds(float s) { w.Frames(static_cast<int>(s * 60 + 0.5f)); }

  CreatureWorld w;
  std::unique_ptr<TestDataDir> dataDir_;
};

// The wait doubles with each failure up to a ceiling of 64 seconds; the seventh failure shows that
// the ceiling holds.
TEST_F(Adverts, FailedLoadsAreRetriedAfterTwoFourEightSixteenThirtyTwoThenSixtyFourSeconds) {
  auto provider = std::make_unique<ScriptedAdvertProvider>();
  ScriptedAdvertProvider* p = provider.get();
  p->script.failLoads = 7;
  AdsManager* m = Start(std::move(provider));
  EXPECT_EQ(p->userId, AdsManager::USER_ID);
  EXPECT_TRUE(p->initialized);
  // The real time of every load request, the first one made at start.
  std::vector<double> loads{ink::Time::RealTime()};
  // The expected waits add up to 190 s, so 200 s of frames covers them and leaves 10 s in which an
  // unwanted ninth request would show up.
  for (int frame = 0; frame < 200 * 60; ++frame) {
    const std::size_t before = p->calls.size();
    w.Frames(1);
    if (p->calls.size() > before) loads.push_back(ink::Time::RealTime());
  }
  // One request at start plus seven retries. This has to stop the test on a mismatch, because the
  // loop below indexes loads[i + 1].
  ASSERT_EQ(loads.size(), 8u);
  const std::vector<double> waits{2, 4, 8, 16, 32, 64, 64};
  // Requests are noticed only at frame ends, so each gap may be off by about a frame; the
  // tolerance is one and a half.
  for (std::size_t i = 0; i < waits.size(); ++i) EXPECT_NEAR(loads[i + 1] - loads[i], waits[i], 1.5 / 60) << i;
  EXPECT_EQ(m->retryAttempt, 7);
  EXPECT_TRUE(m->IsRewardReady()) << "the eighth load succeeds";
  // A negative value after the successful load shows that no retry is left waiting.
  EXPECT_LT(m->RetryIn(), 0);
}

// Covers both ways a button shows readiness, using a one-second load so that the not-ready state
// can be observed first.
TEST_F(Adverts, RewardButtonFollowsReadinessByInteractabilityOrByHalfOpacity) {
  auto provider = std::make_unique<ScriptedAdvertProvider>();
  ScriptedAdvertProvider* p = provider.get();
  p->script.loadSeconds = 1;
  Start(std::move(provider));
  RewardCounter* c = MakeCounter();
  Rewarded* toggling = MakeButton(c);
  Rewarded* dimming = MakeButton(c, false);
  w.Frames(1);
  EXPECT_FALSE(toggling->button->interactable);
  EXPECT_TRUE(dimming->button->interactable);
  EXPECT_FLOAT_EQ(dimming->but->color.a, 0.5f);
  // Dimming touches only alpha: red keeps the 1 that MakeButton gave it.
  EXPECT_FLOAT_EQ(dimming->but->color.r, 1);
  toggling->ShowReward();  // nothing is ready: nothing happens
  // The only call is still the initial load, so the press never reached the provider.
  EXPECT_EQ(p->calls, std::vector<std::string>{"load"});
  RealSeconds(1.1f);
  EXPECT_TRUE(toggling->button->interactable);
  EXPECT_FLOAT_EQ(dimming->but->color.a, 1);
}

TEST_F(Adverts, CompletedAdvertGrantsTheRewardOfTheLastEnabledButtonOnceAndLoadsTheNext) {
  auto provider = std::make_unique<ScriptedAdvertProvider>();
  ScriptedAdvertProvider* p = provider.get();
  Start(std::move(provider));
  // Lets the first load finish, since a press without a ready advert does nothing.
  RealSeconds(1);
  RewardCounter* first = MakeCounter();
  RewardCounter* second = MakeCounter();
  Rewarded* a = MakeButton(first);
  MakeButton(second);
  a->ShowReward();  // pressed on the first button, rewarded as the second
  RealSeconds(p->script.advertSeconds + 0.1f);
  EXPECT_EQ(first->granted, 0);
  EXPECT_EQ(second->granted, 1);
  // The most recent provider call is a new load, requested once the advert was over.
  EXPECT_EQ(p->calls.back(), "load");

  p->script.closeEarly = true;
  // Time for that next load, so the second press really shows an advert and the missing reward
  // comes from the early close.
  RealSeconds(1);
  a->ShowReward();
  RealSeconds(p->script.advertSeconds + 0.1f);
  EXPECT_EQ(second->granted, 1) << "closed early: no reward";
}

TEST_F(Adverts, HouseAdvertCountsDownAndRewardsOnlyWhenWatchedToTheEnd) {
  auto* lang = w.world.CreateObject("Localization")->AddComponent<LocalizationService>();
  lang->isSave = false;
  lang->useInspectorLanguage = true;
  auto provider = std::make_unique<HouseAdvertProvider>();
  HouseAdvertProvider* house = provider.get();
  AdsManager* m = Start(std::move(provider));
  RewardCounter* c = MakeCounter();
  MakeButton(c);
  // Unlike the scripted provider, the house advert is ready without any waiting after start.
  ASSERT_TRUE(m->IsRewardReady());

  m->ShowRewardedAd();
  HouseAdvert* shown = house->Showing();
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(m->IsRewardReady()) << "one advert at a time";
  ASSERT_TRUE(shown->countdownText);
  EXPECT_EQ(shown->countdownText->text, "Reward in 5 s");
  EXPECT_FALSE(shown->taglineText->text.empty());
  // Half a second is left at this point and the text reads 1, so the countdown rounds up and does
  // not show 0 while the advert still runs.
  RealSeconds(shown->seconds - 0.5f);
  EXPECT_EQ(shown->countdownText->text, "Reward in 1 s");
  EXPECT_EQ(c->granted, 0);
  // Passes the remaining 0.5 s with a tenth to spare. From here on `shown` must not be used, as
  // the advert is gone; the second half asks the provider again.
  RealSeconds(0.6f);
  EXPECT_EQ(c->granted, 1);
  EXPECT_EQ(house->Showing(), nullptr);

  // Closed early: gone without the reward, and the next one is ready.
  ASSERT_TRUE(m->IsRewardReady());
  m->ShowRewardedAd();
  RealSeconds(1);
  house->Showing()->closeButton->onClick();
  w.Frames(1);
  EXPECT_EQ(house->Showing(), nullptr);
  // Longer than the five-second countdown, so a timer that survived the close would have granted a
  // second reward by now.
  RealSeconds(6);
  EXPECT_EQ(c->granted, 1);
  EXPECT_TRUE(m->IsRewardReady());
}

TEST_F(Adverts, StartImpressionsAndOutcomesAreWrittenAsJsonLines) {
  auto provider = std::make_unique<ScriptedAdvertProvider>();
  ScriptedAdvertProvider* p = provider.get();
  p->script.failLoads = 1;
  AdsManager* m = Start(std::move(provider));
  // Covers the two-second wait after the single failed load and the load that follows it.
  RealSeconds(3);
  m->ShowRewardedAd();
  RealSeconds(p->script.advertSeconds + 0.1f);
  m->OnApplicationPause(true);
  m->OnApplicationPause(false);  // resuming connects attribution again

  const auto analytics = Lines(dataDir_->Path() / Analytics::FILE_NAME);
  // Start, the failed load and the finished advert give one line each; the successful retry adds
  // none.
  ASSERT_EQ(analytics.size(), 3u);
  EXPECT_EQ(analytics[0], nlohmann::json({{"event", "initialize"}}));
  EXPECT_EQ(analytics[1]["outcome"], "failed_to_load");
  EXPECT_EQ(analytics[2], nlohmann::json({{"event", "rewarded_advert"}, {"unit", "rewarded"}, {"outcome", "rewarded"}}));
  const auto attribution = Lines(dataDir_->Path() / Attribution::FILE_NAME);
  // Connect at start, the impression, then connect on resume. Pausing writes nothing, or there
  // would be a fourth line.
  ASSERT_EQ(attribution.size(), 3u);
  EXPECT_EQ(attribution[0], nlohmann::json({{"event", "connect"}, {"store", "GooglePlay"}}));
  EXPECT_EQ(attribution[1], nlohmann::json({{"event", "impression"}, {"unit", "rewarded"}, {"network", "scripted"}}));
  EXPECT_EQ(attribution[2]["event"], "connect");
}

TEST_F(Adverts, SecondManagerRemovesItself) {
  AdsManager* first = Start(std::make_unique<ScriptedAdvertProvider>());
  ink::GameObject* made = w.world.CreateObject("Adverts 2");
  // A Ref reads empty once its object is destroyed, whereas the raw pointer would dangle and could
  // not be checked after the frame.
  ink::Ref<ink::GameObject> second = made;
  made->AddComponent<AdsManager>();
  w.Frames(1);
  EXPECT_EQ(AdsManager::Instance, first);
  EXPECT_FALSE(second) << "the later one removed itself";
}

}  // namespace
}  // namespace inkfront::test
