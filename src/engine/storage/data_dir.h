#pragma once
// The folder of the player's own files: preferences, the save file, kept copies of damaged files.
// Default: $XDG_DATA_HOME/Inkfront, else ~/.local/share/Inkfront. The --data-dir flag (and, on
// phones, the platform's own app data folder) replaces it through Set, before anything is loaded:
// files already read are not moved or read again. Main thread only.
#include <filesystem>
#include <string_view>

namespace ink {

class DataDir {
 public:
  // Use `folder` from now on; an empty path goes back to the default.
  static void Set(std::filesystem::path folder);
  // The folder in use, created (with its parents) on first use, when the temporary files of
  // writes interrupted in an earlier run are removed; a folder that cannot be created
  // is logged as an error once and the path is returned all the same, so later file operations
  // fail with messages of their own.
  static const std::filesystem::path& Get();
  // `fileName` inside the folder.
  static std::filesystem::path Path(std::string_view fileName);
  // The default folder from the environment; a relative $XDG_DATA_HOME is ignored, as the XDG
  // rules require.
  static std::filesystem::path Default();
};

}  // namespace ink
