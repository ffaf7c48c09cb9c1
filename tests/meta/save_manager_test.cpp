// The save manager with the real catalogue and start profile: what a restart brings back, when the
// file is written, and what damaged files cost (nothing that was good).
#include "meta/save_manager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/registration.h"
#include "core/item_catalogue.h"
#include "core/item_repository.h"
#include "core/user_so.h"
#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/object/world.h"
#include "engine/storage/data_dir.h"
#include "engine/storage/file_io.h"
#include "engine/storage/temp_folder.h"
#include "meta/game_data.h"
#include "meta/gameplay_manager.h"
#include "meta/save_data.h"
#include "support/web_skip.h"

namespace inkfront {
namespace {

using ink::testing::ReadText;
using ink::testing::WriteText;

// One run of the game as far as the save file goes: the catalogue and start profile as the
// program loads them, and a world whose save manager reads the file as it wakes.
class GameRun {
 public:
  // The catalogue loads in the initialiser list, before the body loads the start profile, so a run
  // begins with fresh definitions and a fresh profile. Whatever a second run shows beyond the
  // start values must therefore have come from the file, not from objects an earlier run changed
  // in memory.
  explicit GameRun(bool save = true) : catalogue_(LoadItemRepository()) {
    GameplayManager::SetUser(std::make_shared<UserSO>(LoadUserSO(PATH_START_PROFILE)));
    world_ = std::make_unique<ink::World>();
    object_ = world_->CreateObject("Save Manager");
    object_->SetActive(false);  // the field is in place before it wakes, as a scene load does
    manager_ = object_->AddComponent<SaveManager>();
    manager_->save = save;
    object_->SetActive(true);
    world_->Tick(0.02f);  // started: it hears the application's notices from now on
  }
  // Leaving a scope ends the run with its last write, which is how the restart tests get their
  // file: the first run sits in a block of its own and the second starts after it.
  ~GameRun() { Quit(); }
  // The world ends as the program's does: the quit notice, then every object torn down.
  void Quit() {
    // Tests may call Quit themselves and the destructor calls it again; the second call finds no
    // world and does nothing.
    if (!world_) return;
    // The world goes first because the write on its way out still takes its values from the
    // profile. Clearing the user before this line would leave that write without one.
    world_.reset();
    GameplayManager::SetUser(nullptr);
  }
  UserSO& User() { return GameplayManager::User(); }
  ItemRepository& Items() { return *catalogue_; }
  // Valid until Quit: afterwards the world is gone, and object_ points at something the world
  // owned.
  ink::World& World() { return *world_; }
  ink::GameObject& Object() { return *object_; }

 private:
  std::unique_ptr<ItemRepository> catalogue_;  // outlives the world: the last write reads it
  std::unique_ptr<ink::World> world_;
  ink::GameObject* object_ = nullptr;
  SaveManager* manager_ = nullptr;
};

// GoogleTest builds a new fixture for each test, so each has its own folder and starts with no
// save file, no backup and nothing kept aside.
class SaveManagerTest : public ::testing::Test {
 protected:
  // Components are registered before the game data is loaded, and the log is cleared last, so that
  // lines from loading are not counted by SaveWarnings.
  void SetUp() override {
    ink::Assets::SetRoot({});
    RegisterAllComponents();
    ASSERT_TRUE(LoadGameData());
    ink::DataDir::Set(folder_.path());
    ink::Log::Clear();
  }
  // Runs declared in a test body end before this is called, so their quit write still lands in the
  // test's folder.
  void TearDown() override { ink::DataDir::Set({}); }

  std::filesystem::path File() const { return folder_ / "Save.json"; }
  std::filesystem::path Backup() const { return folder_ / "Save.json.bak"; }
  // Files kept aside as damaged, with their contents.
  std::vector<std::string> KeptAside() const {
    // Matches the mark anywhere in the name, so a backup kept aside is found as well as a save
    // file. Directory order is unspecified: a test that expects more than one entry has to sort
    // the result.
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
      if (entry.path().filename().string().find(".damaged-") != std::string::npos) kept.push_back(ReadText(entry.path()));
    return kept;
  }
  // Reads the file back through the real parser and expects no complaint at all. The check is not
  // fatal, so a bad file is reported with its text and the caller's own comparisons still run.
  SaveData Stored() const {
    const SaveParse p = ParseSaveData(ReadText(File()));
    EXPECT_TRUE(p.readable && p.problems.empty()) << ReadText(File());
    return p.data;
  }
  // A good file as a finished run leaves it, with this much money and experience.
  std::string GoodText(int money, int exp) {
    // With save off the run ignores whatever file is there at its start, yet it still writes when
    // it quits. That gives a file made by the manager itself, not one typed by hand.
    GameRun run(false);
    run.User().Money = money;
    run.User().Experience = exp;
    // The quit is explicit because the text has to be on disk before it is read; the destructor
    // would come too late.
    run.Quit();
    std::string text = ReadText(File());
    // Both files go, so the caller lays out the folder itself. A backup left here would be loaded
    // by a later run that finds no save file.
    std::filesystem::remove(File());
    std::filesystem::remove(Backup());
    return text;
  }
  // Counts log lines, not problems: one line may name several members, which is why tests with
  // three or more bad values still expect 1. Errors count like warnings.
  int SaveWarnings() const {
    int n = 0;
    for (const auto& line : ink::Log::Lines())
      if (line.level != ink::LogLevel::Info && line.text.starts_with("Save: ")) ++n;
    return n;
  }

  ink::testing::TempFolder folder_;
};

TEST_F(SaveManagerTest, FirstStartKeepsTheStartProfileAndPausingCreatesTheFile) {
  GameRun run;
  EXPECT_NE(SaveManager::Instance(), nullptr);
  EXPECT_EQ(run.User().Money, 50);
  EXPECT_EQ(run.User().Experience, 50);
  EXPECT_EQ(run.User().LevelDOpenedCount, 3);
  EXPECT_FALSE(std::filesystem::exists(File())) << "reading alone writes nothing";
  run.World().NotifyPause(true);
  ASSERT_TRUE(std::filesystem::exists(File()));
  const SaveData d = Stored();
  EXPECT_EQ(d.Money, 50);
  EXPECT_EQ(d.Exp, 50);
  EXPECT_EQ(d.IdWeaponFirst, "rifle_carbine");
  // The file holds one owned flag for each catalogue weapon, bought or not.
  EXPECT_EQ(d.Weapons.size(), run.Items().weaponsSo.size());
  EXPECT_EQ(d.UpgradeLevels, (std::vector<std::int32_t>{0, 0, 0, 0}));
  EXPECT_EQ(SaveWarnings(), 0);
}

// Goes through the notices with save on and off. Pause, lost focus and disabling write only with
// save on; quitting writes either way; resuming and regained focus do not write.
TEST_F(SaveManagerTest, WhichNoticesWriteTheFileWithSaveOnAndOff) {
  enum Notice { Pause, Resume, FocusLost, FocusGained, Disable, Quit };
  const struct {
    Notice notice;
    bool save;
    bool writes;
  } cases[] = {
      {Pause, true, true},       {Resume, true, false},  {FocusLost, true, true},   {FocusGained, true, false},
      {Disable, true, true},     {Quit, true, true},     {Pause, false, false},     {FocusLost, false, false},
      {Disable, false, false},   {Quit, false, true},
  };
  for (const auto& c : cases) {
    // The run of the previous pass wrote the file when it was destroyed, after its check. Without
    // this the next case would find a file it did not write.
    std::filesystem::remove(File());
    std::filesystem::remove(Backup());  // else the start brings the backup back into place
    GameRun run(c.save);
    // Differs from the start profile's 50, so the check also shows that the write takes the values
    // of the moment and not those from the start.
    run.User().Money = 321;  // what the write must carry
    switch (c.notice) {
      case Pause: run.World().NotifyPause(true); break;
      case Resume: run.World().NotifyPause(false); break;
      case FocusLost: run.World().NotifyFocus(false); break;
      case FocusGained: run.World().NotifyFocus(true); break;
      case Disable: run.Object().SetActive(false); break;
      case Quit: run.World().NotifyQuit(); break;
    }
    // Has to come while the run is alive: its destructor quits, and that writes the file even in
    // the cases that expect none.
    EXPECT_EQ(std::filesystem::exists(File()), c.writes) << "notice " << c.notice << " save " << c.save;
    // The expectation above is not fatal, so existence is asked again before the file is parsed.
    if (c.writes && std::filesystem::exists(File())) {
      EXPECT_EQ(Stored().Money, 321);
    }
  }
}

TEST_F(SaveManagerTest, SaveOffReadsNothingAtStartYetQuittingWritesTheFileAndKeepsTheOldOneAsBackup) {
  // The argument is evaluated first: GoodText clears the folder and returns before WriteText puts
  // the new file there.
  WriteText(File(), GoodText(900, 800));
  GameRun run(false);
  EXPECT_EQ(run.User().Money, 50) << "no load at start";
  run.Quit();
  EXPECT_EQ(Stored().Money, 50);
  const SaveParse kept = ParseSaveData(ReadText(Backup()));
  EXPECT_EQ(kept.data.Money, 900) << "the file it replaced is the backup";
}

// The start did not look at this file, so the damage can only be noticed when the quit write is
// about to replace it. The old bytes are then kept aside instead of becoming the backup.
TEST_F(SaveManagerTest, SaveOffNeverWritesOverADamagedFileItDidNotRead) {
  WriteText(File(), "{\"Money\":12");
  GameRun run(false);
  run.User().Money = 80;
  run.Quit();
  EXPECT_EQ(KeptAside(), std::vector<std::string>{"{\"Money\":12"});
  EXPECT_EQ(Stored().Money, 80);
  EXPECT_FALSE(std::filesystem::exists(Backup())) << "a damaged file is no backup";
}

TEST_F(SaveManagerTest, ARestartBringsBackBalancesSettingsLevelsEquipmentAndOwnedItems) {
  {
    // The block ends this run and so writes the file; the run below reads it with a newly loaded
    // catalogue and profile.
    GameRun run;
    UserSO& u = run.User();
    GameplayManager::AddMoney(1234);
    GameplayManager::AddExperience(77);
    u.LevelDOpenedCount = 5;
    u.LevelMOpenedCount = 4;
    u.KeyCount = 2;
    u.Color = ink::Color(0.2f, 0.4f, 0.6f, 1);
    u.Sound = false;
    u.Blood = true;
    u.Target = true;
    u.UpgradeLevels = {1, 2, 3, 4};
    auto gun = run.Items().Find<WeaponSO>("shotgun_pump");
    ASSERT_TRUE(gun);
    // Ownership is a flag on the catalogue's definition, not on the profile. The second run has
    // definitions of its own, so a true flag there was restored from the file.
    gun->IsBuyed = true;
    GameplayManager::ChangeWeapon(gun);
    run.Items().Find<ClothSO>("backpack_satchel")->IsBuyed = true;
    u.SkinSO->Clots[SkinSO::kBackpack] = run.Items().Find<ClothSO>("backpack_satchel");
    auto kit = run.Items().Find<MedSO>("med_kit");
    GameplayManager::ChangeMed(kit, 4);
  }
  GameRun run;
  const UserSO& u = run.User();
  // Balances are start value plus earnings: 50 + 1234 = 1284 money and 50 + 77 = 127 experience.
  // Adding the start profile on top of the stored sum would give 1334 and fail.
  EXPECT_EQ(u.Money, 50 + 1234);
  EXPECT_EQ(u.Experience, 50 + 77);
  EXPECT_EQ(u.LevelDOpenedCount, 5);
  EXPECT_EQ(u.LevelMOpenedCount, 4);
  EXPECT_EQ(u.KeyCount, 2);
  EXPECT_EQ(u.Color, ink::Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_FALSE(u.Sound);
  // Blood and Target were switched on above; Music and CameraShaking were left alone and have to
  // come back as they were, not as off.
  EXPECT_TRUE(u.Blood && u.Target && u.Music && u.CameraShaking);
  EXPECT_EQ(u.UpgradeLevels, (std::vector<std::int32_t>{1, 2, 3, 4}));
  // Compares pointers, not ids: the slot must share the catalogue's object, so that a flag or
  // amount changed on one is seen through the other.
  EXPECT_EQ(u.FirstWeaponSO, run.Items().Find<WeaponSO>("shotgun_pump")) << "the catalogue's own definition";
  EXPECT_TRUE(u.FirstWeaponSO->IsBuyed);
  EXPECT_EQ(u.SecondWeaponSO->Id, "pistol_p9");
  // The first run changed only the backpack place, so the helmet from the start profile has to
  // survive the round trip beside it.
  EXPECT_EQ(u.SkinSO->Clots[SkinSO::kHelmet]->Id, "helmet_cap");
  EXPECT_EQ(u.SkinSO->Clots[SkinSO::kBackpack]->Id, "backpack_satchel");
  EXPECT_TRUE(run.Items().Find<ClothSO>("backpack_satchel")->IsBuyed);
  EXPECT_EQ(u.MedSo->Id, "med_kit");
  EXPECT_EQ(u.MedSo->Amount, 4);
  EXPECT_EQ(SaveWarnings(), 0);
}

// The file carries one grenade id with one amount, that of the equipped kind. Amounts of other
// kinds fall back to their definitions at the next start.
TEST_F(SaveManagerTest, OnlyTheEquippedGrenadeKindKeepsItsAmountAcrossARestart) {
  {
    GameRun run;
    auto frag = run.Items().Find<GrenadeSO>("grenade_frag");
    auto stick = run.Items().Find<GrenadeSO>("grenade_stick");
    // Buying a kind adds to what it already holds: the definition's 3 plus three times 1 makes the
    // 6 asserted below.
    for (int i = 0; i < 3; ++i) GameplayManager::ChangeGrenade(frag, 1);  // kind A bought three times
    GameplayManager::ChangeGrenade(stick, 1);                             // then kind B once
    ASSERT_EQ(frag->Amount, 3 + 3);
  }
  GameRun run;
  // A separately loaded catalogue gives the amount the definition starts with, untouched by either
  // run.
  const int fragAtStart = LoadItemRepository()->Find<GrenadeSO>("grenade_frag")->Amount;
  EXPECT_EQ(run.User().GrenadeSO->Id, "grenade_stick");
  EXPECT_EQ(run.User().GrenadeSO->Amount, 1);
  EXPECT_EQ(run.Items().Find<GrenadeSO>("grenade_frag")->Amount, fragAtStart) << "not 6";
}

// Owned flags are matched to weapons by position in the catalogue. The list covers places 0 and 1;
// from place 2 on, a weapon keeps the flag of its definition instead of being treated as not
// owned.
TEST_F(SaveManagerTest, AShortWeaponsListLeavesLaterWeaponsWithTheirOwnFlags) {
  // Weapon 0 owned by its definition, stored as not owned; weapon 1 not owned, stored as owned.
  WriteText(File(), "{\"Money\":60,\"Weapons\":[false,true]}");
  GameRun run;
  const auto fresh = LoadItemRepository();
  const auto& weapons = run.Items().weaponsSo;
  EXPECT_FALSE(weapons[0]->IsBuyed);
  EXPECT_TRUE(weapons[1]->IsBuyed);
  for (std::size_t i = 2; i < weapons.size(); ++i)
    EXPECT_EQ(weapons[i]->IsBuyed, fresh->weaponsSo[i]->IsBuyed) << weapons[i]->Id;
  // Place 13 ties this check to the catalogue's order. Since flags are stored by position,
  // inserting a weapon before others shifts which weapon an existing flag belongs to.
  EXPECT_TRUE(weapons[13]->IsBuyed) << "the start rifle";
  EXPECT_EQ(run.User().Money, 60);
}

TEST_F(SaveManagerTest, SurplusOwnedFlagsAreWrittenAgainAndShortUpgradeLevelsArePadded) {
  const std::size_t weapons = LoadItemRepository()->weaponsSo.size();
  std::string flags;
  // Each flag brings its own comma, so the fixed tail below can follow directly and the text stays
  // valid JSON.
  for (std::size_t i = 0; i < weapons; ++i) flags += "false,";
  WriteText(File(), "{\"Weapons\":[" + flags + "true,false,true],\"Meds\":[true,true,true,true],\"UpgradeLevels\":[7]}");
  GameRun run;
  // The single stored 7 stays in place 0 and the list is filled with zeros up to four entries, so
  // the write to place 1 on the next line is within range.
  EXPECT_EQ(run.User().UpgradeLevels, (std::vector<std::int32_t>{7, 0, 0, 0}));
  run.User().UpgradeLevels[1] = 1;
  run.World().NotifyPause(true);
  const SaveData d = Stored();
  // Fatal on purpose: the next check steps three back from the end, which needs a list of at least
  // that length.
  ASSERT_EQ(d.Weapons.size(), weapons + 3);
  // Flags beyond the last catalogue weapon have no item to go to, yet a load followed by a write
  // must bring them out again in the same order.
  EXPECT_EQ(std::vector<bool>(d.Weapons.end() - 3, d.Weapons.end()), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(d.Meds, (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(d.UpgradeLevels, (std::vector<std::int32_t>{7, 1, 0, 0}));
}

TEST_F(SaveManagerTest, AnIdOfNoItemOrOfTheWrongKindKeepsTheSlotAndNamesTheMember) {
  WriteText(File(),
            "{\"IdWeaponFirst\":\"pistol_45\",\"IdWeaponSecond\":\"laser_gun\",\"IdClothHelmet\":\"backpack_day\","
            "\"IdClothBackpack\":\"backpack_satchel\",\"Money\":99}");
  // Three of the four ids are refused: one names no item, one is a pistol for the main weapon, one
  // a backpack for the helmet. The start item stays in those slots, while the good backpack id and
  // the money still load.
  GameRun run;
  EXPECT_EQ(run.User().FirstWeaponSO->Id, "rifle_carbine") << "a pistol is no main weapon";
  EXPECT_EQ(run.User().SecondWeaponSO->Id, "pistol_p9");
  EXPECT_EQ(run.User().SkinSO->Clots[SkinSO::kHelmet]->Id, "helmet_cap");
  EXPECT_EQ(run.User().SkinSO->Clots[SkinSO::kBackpack]->Id, "backpack_satchel");
  EXPECT_EQ(run.User().Money, 99);
  // The refusals share a single log line, so the two texts looked for below are parts of the same
  // warning.
  EXPECT_EQ(SaveWarnings(), 1);
  EXPECT_TRUE(ink::Log::Contains("\"IdWeaponSecond\" names 'laser_gun'", ink::LogLevel::Warning));
  EXPECT_TRUE(ink::Log::Contains("\"IdWeaponFirst\" names 'pistol_45'", ink::LogLevel::Warning));
  EXPECT_TRUE(KeptAside().empty()) << "an item a later version removed is no damage";
}

TEST_F(SaveManagerTest, EveryDamagedFileIsKeptAsideAndTheGoodBackupIsLoadedInstead) {
  const std::string good = GoodText(500, 400);
  // The texts fail in different ways. Cutting nine characters takes the closing brace away; the
  // nested brackets are balanced but far too deep; the list is valid JSON whose outermost value is
  // not an object.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"truncated", good.substr(0, good.size() - 9)},
      {"not JSON", "\x89PNG\r\n\x1a\n not a save"},
      {"ten thousand deep", std::string(10000, '[') + std::string(10000, ']')},
      {"a list", "[true,false]"},
  };
  for (const auto& c : cases) {
    // Copies kept aside by the previous case would otherwise be counted in this one, where exactly
    // one is expected.
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) std::filesystem::remove(entry.path());
    ink::Log::Clear();
    WriteText(File(), c.text);
    WriteText(Backup(), good);
    GameRun run;
    EXPECT_EQ(run.User().Money, 500) << c.what;
    EXPECT_EQ(run.User().Experience, 400) << c.what;
    EXPECT_EQ(run.User().FirstWeaponSO->Id, "rifle_carbine") << c.what;
    EXPECT_EQ(KeptAside(), std::vector<std::string>{c.text}) << c.what << ": the damaged bytes, untouched";
    EXPECT_EQ(SaveWarnings(), 1) << c.what;
    EXPECT_TRUE(ink::Log::Contains(File().string() + ": it is damaged", ink::LogLevel::Warning)) << c.what;
    EXPECT_TRUE(ink::Log::Contains("loaded the backup Save.json.bak", ink::LogLevel::Warning)) << c.what;
    // Checked while the run is still alive and without any notice sent, so the sound file was put
    // back during the start itself, not by the quit write.
    EXPECT_EQ(Stored().Money, 500) << c.what << ": a sound file is back in place";
    EXPECT_EQ(ParseSaveData(ReadText(Backup())).data.Money, 500) << c.what << ": the backup is still there";
  }
}

TEST_F(SaveManagerTest, ADamagedFileWithoutABackupLeavesTheStartProfileAndIsKeptAside) {
  WriteText(File(), "{\"Money\":");
  GameRun run;
  EXPECT_EQ(run.User().Money, 50);
  // Code that indexes the four upgrade places relies on this length, also when nothing could be
  // loaded.
  EXPECT_EQ(run.User().UpgradeLevels.size(), 4u);
  EXPECT_EQ(KeptAside(), std::vector<std::string>{"{\"Money\":"});
  EXPECT_TRUE(ink::Log::Contains("there is no backup", ink::LogLevel::Warning));
  EXPECT_EQ(SaveWarnings(), 1);
}

// A FIFO would block the start for ever, /dev/zero would fill the memory, a huge file likewise.
TEST_F(SaveManagerTest, AFifoADeviceOrAHugeFileInsteadOfTheSaveIsKeptAsideWithoutBlocking) {
  INK_SKIP_ON_WEB("node's file layer reads a FIFO as a file (a browser has neither)");
  const std::string good = GoodText(700, 10);
  for (const char* what : {"fifo", "device", "huge"}) {
    // The quit write of the previous pass left a regular file here, and neither mkfifo nor
    // create_symlink replaces an existing name.
    std::filesystem::remove(File());
    if (what == std::string("fifo")) {
      ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    } else if (what == std::string("device")) {
      // A link rather than a device node, which would need special rights to create. Reading
      // through it would not come to an end.
      std::filesystem::create_symlink("/dev/zero", File());
    } else {
      WriteText(File(), "{");
      // Grows the file to one byte over the read limit, the smallest size that must be refused.
      std::filesystem::resize_file(File(), ink::kMaxReadBytes + 1);
    }
    WriteText(Backup(), good);
    ink::Log::Clear();
    GameRun run;
    EXPECT_EQ(run.User().Money, 700) << what << ": the backup is loaded instead";
    EXPECT_TRUE(ink::Log::Contains(File().string() + ": " +
                                       (what == std::string("huge") ? "larger than" : "not a regular file"),
                                   ink::LogLevel::Warning))
        << what;
    // Ends the run now, so that the check below sees the file after the last write too.
    run.Quit();
    // symlink_status does not follow links: a link still standing at this name fails the check,
    // whatever it points to.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(File()))) << what;
  }
  int kept = 0;
  // Counts names only. KeptAside would read the contents, and the kept FIFO and device link are
  // just what must not be read.
  for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
    kept += entry.path().filename().string().starts_with("Save.json.damaged-");
  // The folder is not cleared between passes, so three also means that no kept file overwrote an
  // earlier one.
  EXPECT_EQ(kept, 3);
}

TEST_F(SaveManagerTest, WhenTheBackupIsDamagedTooBothAreKeptAsideAndTheStartProfileStands) {
  WriteText(File(), "not a save");
  WriteText(Backup(), "[]");
  GameRun run;
  EXPECT_EQ(run.User().Money, 50);
  std::vector<std::string> kept = KeptAside();
  // Directory order is unspecified; sorted, '[' comes before 'n', which gives the order expected
  // below.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"[]", "not a save"}));
  EXPECT_TRUE(ink::Log::Contains("the backup Save.json.bak is damaged too", ink::LogLevel::Warning));
  // Two files were damaged, but the player's log gets one line that tells the whole story.
  EXPECT_EQ(SaveWarnings(), 1);
  EXPECT_EQ(Stored().Money, 50);
}

// A readable file with bad members is judged member by member: a bad one keeps its start value and
// a good one loads. The file still counts as damaged, so its exact text is kept aside.
TEST_F(SaveManagerTest, WrongKindsAndAbsurdNumbersKeepStartValuesTheRestLoadsAndTheFileIsKeptAside) {
  const std::string text =
      "{\"Money\":-5,\"Exp\":777,\"KeyCount\":4294967296,\"LevelDOpenedCount\":6,\"Sound\":\"off\",\"Blood\":true,"
      "\"Color\":{\"r\":1e30,\"g\":0,\"b\":0,\"a\":1},\"UpgradeLevels\":[2,-3,4],\"IdMed\":17,"
      "\"IdWeaponFirst\":\"shotgun_pump\",\"CountGrenade\":-1}";
  WriteText(File(), text);
  GameRun run;
  const UserSO& u = run.User();
  EXPECT_EQ(u.Money, 50);
  // 4294967296 is 2^32 and would wrap to 0 if cut to 32 bits, the same 0 that the start profile
  // has. This line cannot tell the two apart; the warning about "KeyCount" below does.
  EXPECT_EQ(u.KeyCount, 0);
  EXPECT_TRUE(u.Sound);
  EXPECT_EQ(u.Color, ink::Color(0, 0, 0, 1));
  EXPECT_EQ(u.MedSo->Id, "med_bandage");
  EXPECT_EQ(u.GrenadeSO->Amount, 3) << "the definition's own amount";
  EXPECT_EQ(u.Experience, 777);
  EXPECT_EQ(u.LevelDOpenedCount, 6);
  EXPECT_TRUE(u.Blood);
  EXPECT_EQ(u.FirstWeaponSO->Id, "shotgun_pump");
  // From [2,-3,4]: the negative entry becomes 0 in its own place, so 4 stays at place 2, and the
  // missing fourth entry is filled with 0.
  EXPECT_EQ(u.UpgradeLevels, (std::vector<std::int32_t>{2, 0, 4, 0}));
  EXPECT_EQ(KeptAside(), std::vector<std::string>{text});
  EXPECT_EQ(SaveWarnings(), 1);
  for (const char* member : {"\"Money\"", "\"KeyCount\"", "\"Sound\"", "\"Color\"", "\"UpgradeLevels\"[1]", "\"IdMed\""})
    EXPECT_TRUE(ink::Log::Contains(member, ink::LogLevel::Warning)) << member;
  // The run has sent no notice yet, so this file was written during the start, from the values
  // just loaded.
  EXPECT_EQ(Stored().Exp, 777) << "a sound file replaces the kept one";
}

// A lost file is not the same as a first start: as long as a backup exists it is loaded, and the
// save file is created again from it at once.
TEST_F(SaveManagerTest, AMissingFileWithABackupLoadsTheBackup) {
  WriteText(Backup(), GoodText(640, 320));
  GameRun run;
  EXPECT_EQ(run.User().Money, 640);
  EXPECT_TRUE(ink::Log::Contains("it is missing; loaded the backup", ink::LogLevel::Warning));
  EXPECT_EQ(Stored().Money, 640);
}

TEST_F(SaveManagerTest, EachWriteKeepsTheFileItReplacesAsTheBackupRewritesNothingUnchangedAndLeavesNoTemporaryFile) {
  GameRun run;
  run.User().Money = 100;
  ASSERT_TRUE(SaveManager::SaveToFile());
  EXPECT_FALSE(std::filesystem::exists(Backup())) << "nothing to keep yet";
  // The second write moves the state with 100 into the backup and puts 200 in the file, so the two
  // are one write apart.
  run.User().Money = 200;
  ASSERT_TRUE(SaveManager::SaveToFile());
  EXPECT_EQ(ParseSaveData(ReadText(Backup())).data.Money, 100);
  EXPECT_EQ(Stored().Money, 200);
  const auto written = std::filesystem::last_write_time(File());
  // Nothing changed since the last write, so neither file may be touched. Writing anyway would
  // push 200 into the backup and lose the older 100, the one state that differs from the file.
  ASSERT_TRUE(SaveManager::SaveToFile());
  EXPECT_EQ(std::filesystem::last_write_time(File()), written);
  EXPECT_EQ(ParseSaveData(ReadText(Backup())).data.Money, 100) << "an unchanged write keeps the older backup";
  for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(SaveManagerTest, ASecondManagerDestroysItselfWithoutReadingTheFileAgainWhileTheFirstStaysPersistent) {
  WriteText(File(), GoodText(70, 60));
  GameRun run;
  SaveManager* first = SaveManager::Instance();
  // The file still says 70. If the second manager read it again, the 5 earned since would be lost.
  run.User().Money = 75;  // earned since the file was read
  ink::GameObject* copy = run.World().CreateObject("Scene's Save Manager");
  copy->AddComponent<SaveManager>();
  EXPECT_EQ(SaveManager::Instance(), first);
  EXPECT_EQ(run.User().Money, 75) << "not read again";
  // The copy is removed in this tick, not at the moment it is added, so the search by name comes
  // after it.
  run.World().Tick(0.02f);
  EXPECT_EQ(run.World().FindByName("Scene's Save Manager"), nullptr);
  EXPECT_EQ(&first->Owner().GetWorld().PersistentScene(), first->Owner().GetScene());
  // The file went from 70 to 75 with no notice sent, which shows that the copy's removal caused
  // the write.
  EXPECT_EQ(Stored().Money, 75) << "the copy's end writes like any disabled manager";
}

}  // namespace
}  // namespace inkfront
