#pragma once
// InfiniteAmmo: the battle-wide "empty magazines keep firing" switch. The battle's player manager
// (UserManager.InfiniteAmmo) sets it for the battle it runs and clears it when the battle ends;
// guns only read it, so the weapons do not depend on the profile code.
namespace inkfront {

class InfiniteAmmo {
 public:
  InfiniteAmmo() = delete;
  static bool Battle() { return battle_; }
  static void SetBattle(bool on) { battle_ = on; }

 private:
  static inline bool battle_ = false;
};

}  // namespace inkfront
