#pragma once
// SaveManager: keeps the player's progress in "Save.json" in the data folder: the profile record
// (GameplayManager::User) and the owned flags and amounts of the catalogue's items, through
// SaveData. One manager lives for the whole run in the persistent scene; a copy that a later scene
// brings destroys itself at creation. The first one reads the file once, at its creation, before
// the profile is first shown; it writes when the application is paused, loses focus or quits, and
// when the manager is disabled or destroyed.
//
// Nothing good is ever lost:
// - writes are atomic (temporary file, flushed, renamed over), and the file they replace is kept
//   beside it as "Save.json.bak";
// - a file that cannot be read, is not JSON, or is too large or too deep is kept aside as
//   "Save.json.damaged-<time>" and the backup is loaded if it is good;
// - a member of the wrong kind or out of range keeps its start value, the rest still loads, and
//   the file is kept aside all the same before a sound one replaces it;
// - one warning line names the file and everything that was wrong. When a damaged file cannot be
//   kept aside it is left alone and nothing is written this run.
// Main thread only.
#include <filesystem>
#include <string_view>

#include "engine/object/component.h"
#include "engine/object/registry.h"

namespace inkfront {

class SaveManager : public ink::Component {
 public:
  static constexpr std::string_view kBackupSuffix = ".bak";
  static constexpr std::string_view kDamagedSuffix = "damaged";

  static void Describe(ink::TypeBuilder<SaveManager>& t) { t.Field("save", &SaveManager::save); }

  // False: the file is neither read at start nor written on pause, focus loss or disable; it is
  // still written on quit.
  bool save = true;

  // The manager of the run; null before the first one is created and after it is destroyed.
  static SaveManager* Instance();
  // "Save.json" in the data folder, and its backup beside it.
  static std::filesystem::path GetPlatformPath();
  static std::filesystem::path BackupPath();

  // Reads the file (or, when it is missing or damaged, the backup) into the current profile and
  // ItemRepository::Instance(); nothing when neither exists.
  static void Load();
  // Writes the current profile; true when the file holds it. Writing what the file already holds
  // (written earlier in this run) touches nothing.
  static bool SaveToFile();

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace inkfront
