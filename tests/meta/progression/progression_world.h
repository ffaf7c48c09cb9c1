#pragma once
// The menu's progression panels in a world of their own, built from the real templates: a fresh
// item catalogue (items are shared, mutable objects, so no test sees another's purchases), the
// start profile read anew, the program's world (in English), a canvas to hang panels on and a data
// folder for the preference store.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/battle_world.h"
#include "app/registration.h"
#include "core/item_catalogue.h"
#include "core/item_repository.h"
#include "core/user_so.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/object/assets.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/storage/data_dir.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "localization/localization_service.h"
#include "localization/system_language.h"
#include "meta/game_data.h"
#include "meta/gameplay_manager.h"

namespace inkfront::test {

class ProgressionWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    ink::Assets::SetRoot({});
    RegisterAllComponents();
    ASSERT_TRUE(LoadGameData());  // the looks of every item on the skeletons
    catalogue = LoadItemRepository();
    GameplayManager::SetUser(std::make_shared<UserSO>(LoadUserSO(PATH_START_PROFILE)));
    data = std::filesystem::temp_directory_path() /
           ("inkfront-progression-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(data);
    ink::DataDir::Set(data);
    ink::Preferences::Reload();
    ink::Random::Seed(1);
    ink::Log::Clear();
    world = std::make_unique<ink::World>();
    PrepareGameWorld(*world);  // translations, rendering, scenes by name, as the program has them
    LocalizationService::Instance()->ChangeLanguage(SystemLanguage::English);
    canvas = world->CreateObject("Canvas");
    canvas->AddComponent<ink::Canvas>();
    auto* rect = canvas->AddComponent<ink::UiRect>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
  }
  void TearDown() override {
    world.reset();
    GameplayManager::SetUser(nullptr);
    catalogue.reset();
    ink::Preferences::Reload();
    ink::DataDir::Set({});
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
  }

  ink::GameObject* Panel(const std::string& path) {
    ink::GameObject* panel = ink::SceneLoader::Instantiate(*world, path, canvas);
    world->Tick(1.0f / 60);  // every object has started
    return panel;
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) world->Tick(1.0f / 60);
  }
  UserSO& User() { return GameplayManager::User(); }
  template <class T>
  std::shared_ptr<T> Item(const std::string& id) {
    auto item = catalogue->Find<T>(id);
    EXPECT_TRUE(item) << id;
    return item;
  }

  std::unique_ptr<ItemRepository> catalogue;
  std::unique_ptr<ink::World> world;
  ink::GameObject* canvas = nullptr;
  std::filesystem::path data;
};

}  // namespace inkfront::test
