#pragma once
// Settings: the settings panel's switches for sound, music, blood, camera shake and the target
// setting. Each choice is kept in the profile (saved with it) and mirrored in the statics below,
// which battle code reads: blood splashes on hits, the camera shake of explosions.
//
// The component sits on the panel's root, which stays active in the menu (the card itself is the
// child `panel`, shown by Open and hidden by Close), so the choices apply as soon as the menu runs.
// A run that starts straight in a battle applies the profile with ApplyProfile.
//
// Blood: the first start keeps the start profile's choice; from the second start on blood is
// switched on, until the player touches the blood toggle ("BloodFirst", "fbset").
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/object/ref.h"
#include "engine/object/registry.h"

namespace ink {
class AudioSource;
class GameObject;
class Toggle;
}  // namespace ink

namespace inkfront {

class UserSO;

class Settings : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<Settings>& t);

  static constexpr std::string_view KEY_BLOOD_FIRST = "BloodFirst";  // 1 once the panel has first run
  static constexpr std::string_view KEY_BLOOD_SET = "fbset";         // 1 once the player changed blood
  // Positions in `toggles`; a missing toggle (null) is skipped.
  static constexpr std::size_t kToggleSound = 0, kToggleBlood = 1, kToggleMusic = 3, kToggleShaking = 4,
                               kToggleTarget = 5;

  // All on at program start.
  static inline bool Sound = true;
  static inline bool Blood = true;
  static inline bool Music = true;
  static inline bool CameraShaking = true;
  static inline bool Target = true;

  std::vector<ink::Ref<ink::Toggle>> toggles;
  ink::Ref<ink::AudioSource> audioSourceMusic;  // the menu's music
  ink::Ref<ink::GameObject> panel;              // the card Open shows
  bool openOnStart = false;                     // show the card as the menu starts (previews)

  // The toggles' actions: each sets its static and the profile's field.
  void OnChangeSound(bool check);   // also the listener volume, 1 or 0
  void OnChangeMusic(bool check);   // also the music's volume, 1 or 0
  void OnChangeBlood(bool check);   // also remembers that the player chose ("fbset")
  void OnChangeShaking(bool check);
  void OnChangeTarget(bool check);

  void Open();
  void Close();

  // Copies the profile's choices into the statics and sets the listener volume: for battles that
  // run without the menu having run first.
  static void ApplyProfile(const UserSO& user);

  void OnEnable() override;
  void Start() override;

 private:
  void Bind(std::size_t index, void (Settings::*action)(bool));
  ink::Toggle* ToggleAt(std::size_t index) const;
  bool starting_ = false;
};

}  // namespace inkfront
