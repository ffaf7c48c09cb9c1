#include "meta/save_manager.h"

#include <string>
#include <system_error>
#include <vector>

#include "core/constants.h"
#include "core/item_repository.h"
#include "core/user_so.h"
#include "engine/base/log.h"
#include "engine/object/world.h"
#include "engine/storage/data_dir.h"
#include "engine/storage/file_backup.h"
#include "engine/storage/file_io.h"
#include "meta/gameplay_manager.h"
#include "meta/save_data.h"
#include "meta/save_profile.h"

namespace inkfront {
namespace {

// What this run knows of the file at `file`; it all goes when the file's place changes.
struct State {
  SaveManager* instance = nullptr;
  std::filesystem::path file;
  SurplusFlags surplus;
  bool mayWrite = true;        // false while a damaged file could not be kept aside
  bool fileKnownGood = false;  // the file at the path was read whole or written by us this run
  std::string lastWritten;
};

State& S() {
  static State state;
  return state;
}

// A new run, or another data folder: nothing known about the file there yet.
void Forget(const std::filesystem::path& file) {
  State& s = S();
  SaveManager* instance = s.instance;
  s = State{};
  s.instance = instance;
  s.file = file;
}

// The state for the file in use now.
State& For(const std::filesystem::path& file) {
  if (S().file != file) Forget(file);
  return S();
}

// What one file on disk turned out to be.
struct Examined {
  enum class Kind { Missing, Damaged, Flawed, Sound } kind = Kind::Missing;
  SaveParse parse;
  std::string reason;  // what is wrong, for Damaged and Flawed
  std::string text;    // as read
  bool Usable() const { return kind == Kind::Flawed || kind == Kind::Sound; }
};

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += separator;
    text += part;
  }
  return text;
}

Examined Examine(const std::filesystem::path& file) {
  Examined e;
  ink::ReadResult read = ink::ReadWholeFile(file);
  if (read.status == ink::ReadResult::Status::Missing) return e;
  if (!read.Ok()) {
    e.kind = Examined::Kind::Damaged;
    e.reason = read.error;
    return e;
  }
  e.text = std::move(read.contents);
  e.parse = ParseSaveData(e.text);
  e.reason = Joined(e.parse.problems, ", ");
  if (!e.parse.readable) {
    e.kind = Examined::Kind::Damaged;
  } else {
    e.kind = e.parse.problems.empty() ? Examined::Kind::Sound : Examined::Kind::Flawed;
  }
  return e;
}

// Renames a damaged file out of the way, so it is never overwritten. False (and no more writes
// this run) when it cannot be.
bool KeepAside(const std::filesystem::path& file, std::vector<std::string>& report) {
  if (auto kept = ink::MoveAside(file, SaveManager::kDamagedSuffix)) {
    report.push_back("kept it as " + kept->filename().string());
    return true;
  }
  S().mayWrite = false;
  report.push_back("it could not be kept aside, so it is left as it is and progress is not saved this run");
  return false;
}

void Apply(const Examined& e, std::vector<std::string>& report) {
  ItemRepository& catalogue = *ItemRepository::Instance();
  std::vector<std::string> itemProblems = ApplySaveData(e.parse, GameplayManager::User(), catalogue, S().surplus);
  if (!itemProblems.empty()) report.push_back(Joined(itemProblems, ", "));
}

// Loads the backup in place of a file that is missing or damaged.
void LoadBackup(std::vector<std::string>& report) {
  const std::filesystem::path backup = SaveManager::BackupPath();
  const Examined b = Examine(backup);
  if (b.kind == Examined::Kind::Missing) {
    report.push_back("there is no backup, so the profile starts afresh");
    return;
  }
  if (!b.Usable()) {
    report.push_back("the backup " + backup.filename().string() + " is damaged too (" + b.reason + ")");
    KeepAside(backup, report);
    report.push_back("the profile starts afresh");
    return;
  }
  Apply(b, report);
  report.push_back("loaded the backup " + backup.filename().string());
  if (b.kind == Examined::Kind::Flawed)
    report.push_back("in it " + b.reason + ": those keep their start values");
}

}  // namespace

SaveManager* SaveManager::Instance() { return S().instance; }

std::filesystem::path SaveManager::GetPlatformPath() { return ink::DataDir::Path(Constants::NAME_SAVE_FILE); }

std::filesystem::path SaveManager::BackupPath() {
  std::filesystem::path backup = GetPlatformPath();
  backup += kBackupSuffix;
  return backup;
}

void SaveManager::Load() {
  const std::filesystem::path file = GetPlatformPath();
  Forget(file);
  State& s = S();
  if (!ItemRepository::Instance()) {
    // Loading and writing without the catalogue would drop every stored item.
    ink::Log::Error("Save: no item catalogue, so " + file.string() + " is neither read nor written");
    return;
  }

  const Examined e = Examine(file);
  std::vector<std::string> report;
  bool rewrite = false;  // a sound file takes the place of what was kept aside or missing
  switch (e.kind) {
    case Examined::Kind::Sound:
      Apply(e, report);
      s.fileKnownGood = true;
      s.lastWritten = e.text;  // a profile left as loaded is not written again
      break;
    case Examined::Kind::Flawed:
      Apply(e, report);
      report.insert(report.begin(), e.reason + ": those keep their start values, the rest was loaded");
      rewrite = KeepAside(file, report);
      break;
    case Examined::Kind::Damaged:
      report.push_back("it is damaged (" + e.reason + ")");
      if (KeepAside(file, report)) {
        LoadBackup(report);
        rewrite = true;
      }
      break;
    case Examined::Kind::Missing:
      if (!std::filesystem::exists(BackupPath())) return;  // the first start
      report.push_back("it is missing");
      LoadBackup(report);
      rewrite = true;
      break;
  }
  if (report.empty()) return;
  // One line for everything that happened to the file.
  ink::Log::Warning("Save: " + file.string() + ": " + Joined(report, "; "));
  if (rewrite && s.mayWrite) SaveToFile();
}

bool SaveManager::SaveToFile() {
  const std::filesystem::path file = GetPlatformPath();
  State& s = For(file);
  const ItemRepository* catalogue = ItemRepository::Instance();
  if (!catalogue) {
    ink::Log::Error("Save: no item catalogue, so " + file.string() + " is not written");
    return false;
  }
  if (!s.mayWrite) return false;
  std::string text = SerializeSaveData(SaveDataFromProfile(GameplayManager::User(), *catalogue, s.surplus));
  std::error_code ignored;
  const bool exists = std::filesystem::symlink_status(file, ignored).type() != std::filesystem::file_type::not_found;
  if (exists && text == s.lastWritten) return true;

  // The file being replaced becomes the backup if it is a good one; one not read or written this
  // run (a manager that does not load at start) is checked first, and kept aside if damaged.
  bool keep = exists && s.fileKnownGood;
  if (exists && !s.fileKnownGood) {
    const Examined found = Examine(file);
    keep = found.kind == Examined::Kind::Sound;
    if (found.kind == Examined::Kind::Damaged || found.kind == Examined::Kind::Flawed) {
      std::vector<std::string> report{"it is damaged (" + found.reason + ")"};
      const bool keptAside = KeepAside(file, report);
      ink::Log::Warning("Save: " + file.string() + ": " + Joined(report, "; "));
      if (!keptAside) return false;
    }
  }
  if (keep) ink::KeepBackup(file, BackupPath());  // a failure is logged; the new file matters more
  if (!ink::WriteFileAtomic(file, text)) return false;  // logged, naming the file
  s.lastWritten = std::move(text);
  s.fileKnownGood = true;
  return true;
}

// --- the component --------------------------------------------------------------------------

void SaveManager::Awake() {
  State& s = S();
  if (s.instance && s.instance != this) {
    ink::Destroy(&Owner());
    return;
  }
  s.instance = this;
  Forget(GetPlatformPath());  // a new run: what an earlier one knew of the file is stale
  if (ink::World* world = ink::World::Current()) world->DontDestroyOnLoad(&Owner());
  if (save) Load();
}

void SaveManager::OnApplicationPause(bool paused) {
  if (paused && save) SaveToFile();
}

void SaveManager::OnApplicationFocus(bool focused) {
  if (!focused && save) SaveToFile();
}

void SaveManager::OnApplicationQuit() { SaveToFile(); }

void SaveManager::OnDisable() {
  if (save) SaveToFile();
}

void SaveManager::OnDestroy() {
  if (S().instance == this) S().instance = nullptr;
}

}  // namespace inkfront
