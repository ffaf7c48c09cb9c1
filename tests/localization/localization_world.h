#pragma once
// A run with a translation service over a sheet of the test's own, a fresh data folder and a device
// language the sheet does not know, so the start language is English unless a test says otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/object/world.h"
#include "engine/storage/data_dir.h"
#include "engine/storage/preferences.h"
#include "localization/localization_service.h"
#include "support/temp_dir.h"

namespace inkfront {

class LocalizationWorld : public ::testing::Test {
 protected:
  explicit LocalizationWorld(const char* sheet) : sheet_(sheet) {}

  void SetUp() override {
    root_ = ink::Assets::Root();
    assets_.Write("Sheets/localization.csv", sheet_);
    ink::Assets::SetRoot(assets_.Path());
    ink::DataDir::Set(data_.Path());
    ink::Preferences::Reload();
    SetDeviceLanguage("xx_XX");
    ink::Log::Clear();
  }
  void TearDown() override {
    world_.reset();
    ink::Assets::SetRoot(root_);
    ink::Preferences::Reload();
    ink::DataDir::Set({});
  }

  static void SetDeviceLanguage(const char* locale) {
    setenv("LANGUAGE", locale, 1);
    setenv("LC_ALL", locale, 1);
    setenv("LANG", locale, 1);
  }

  // A fresh run: a new world whose first scene creates the service.
  LocalizationService* Start(std::function<void(LocalizationService&)> configure = {}) {
    world_.reset();
    world_ = std::make_unique<ink::World>();
    return Create(configure);
  }
  LocalizationService* Create(std::function<void(LocalizationService&)> configure = {}) {
    world_->BeginBatch();
    auto* service = world_->CreateObject("Localization")->AddComponent<LocalizationService>();
    for (const LanguageGame& extra : extraLanguages_) service->languageGames.push_back(extra);
    if (configure) configure(*service);
    world_->EndBatch();
    return service;
  }

  const char* sheet_;
  std::vector<LanguageGame> extraLanguages_;  // appended to the shipped list
  ink::test::TempDir assets_, data_;
  std::filesystem::path root_;
  std::unique_ptr<ink::World> world_;
};

}  // namespace inkfront
