#pragma once
// BloodSetting: whether blood splashes are shown. The settings screen (Settings.Blood) owns the
// player's choice and writes it here; splashes only read it. On until told otherwise.
namespace inkfront {

class BloodSetting {
 public:
  BloodSetting() = delete;
  static bool Enabled() { return enabled_; }
  static void SetEnabled(bool on) { enabled_ = on; }

 private:
  static inline bool enabled_ = true;
};

}  // namespace inkfront
