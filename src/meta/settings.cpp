/*
 * Keeps the settings toggles, the profile, the static switches and the audio volumes in step.
 * OnEnable attaches one handler per toggle; Start then copies the profile into the statics and
 * shows that state on the toggles. Setting a toggle may run its handler, so `starting_` marks that
 * phase as not being the player's choice.
 */
#include "meta/settings.h"

#include "core/user_so.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/toggle.h"
#include "meta/gameplay_manager.h"

namespace inkfront {

namespace {
void SetListenerVolume(bool on) {
  if (ink::World* world = ink::World::Current()) ink::AudioSystem::SetRunListenerVolume(*world, on ? 1.f : 0.f);
}
}  // namespace

void Settings::Describe(ink::TypeBuilder<Settings>& t) {
  t.Field("toggles", &Settings::toggles)
      .Field("audioSourceMusic", &Settings::audioSourceMusic)
      .Field("panel", &Settings::panel)
      .Field("openOnStart", &Settings::openOnStart)
      .Method("Open", &Settings::Open)
      .Method("Close", &Settings::Close);
}

// Gives null for an index past the end, so a short `toggles` list is tolerated by both callers.
// Position 2 has no handler in this class.
ink::Toggle* Settings::ToggleAt(std::size_t index) const {
  return index < toggles.size() ? toggles[index].Get() : nullptr;
}

void Settings::Bind(std::size_t index, void (Settings::*action)(bool)) {
  if (ink::Toggle* toggle = ToggleAt(index)) Listen(toggle->onValueChanged, [this, action](bool on) { (this->*action)(on); });
}

void Settings::OnEnable() {
  Bind(kToggleSound, &Settings::OnChangeSound);
  Bind(kToggleBlood, &Settings::OnChangeBlood);
  Bind(kToggleMusic, &Settings::OnChangeMusic);
  Bind(kToggleShaking, &Settings::OnChangeShaking);
  Bind(kToggleTarget, &Settings::OnChangeTarget);
}

void Settings::Start() {
  UserSO& user = GameplayManager::User();
  // Has to run before ApplyProfile, which copies user.Blood into the static that the toggle is set
  // from. A profile with blood off shows it off on the first start; on the second, without
  // "fbset", it is turned on in the profile itself.
  if (!ink::Preferences::HasKey(KEY_BLOOD_FIRST))
    ink::Preferences::SetInt(KEY_BLOOD_FIRST, 1);
  else if (!ink::Preferences::HasKey(KEY_BLOOD_SET))
    user.Blood = true;
  ApplyProfile(user);
  // ApplyProfile is static and cannot reach this component's music source, so its volume is set
  // here.
  if (audioSourceMusic) audioSourceMusic->SetVolume(Music ? 1.f : 0.f);

  // Showing the stored state is not the player touching a toggle: no "fbset" from here.
  starting_ = true;
  // The values are copied before the loop, so a handler run by one toggle cannot change what a
  // later toggle is given.
  const std::pair<std::size_t, bool> shown[] = {
      {kToggleSound, Sound}, {kToggleBlood, Blood}, {kToggleMusic, Music}, {kToggleShaking, CameraShaking},
      {kToggleTarget, Target}};
  for (const auto& [index, on] : shown)
    if (ink::Toggle* toggle = ToggleAt(index)) toggle->SetIsOn(on);
  starting_ = false;
  if (openOnStart) Open();
}

void Settings::ApplyProfile(const UserSO& user) {
  Sound = user.Sound;
  Blood = user.Blood;
  Music = user.Music;
  CameraShaking = user.CameraShaking;
  Target = user.Target;
  SetListenerVolume(Sound);
}

void Settings::OnChangeSound(bool check) {
  Sound = GameplayManager::User().Sound = check;
  SetListenerVolume(check);
}

void Settings::OnChangeMusic(bool check) {
  Music = GameplayManager::User().Music = check;
  if (audioSourceMusic) audioSourceMusic->SetVolume(check ? 1.f : 0.f);
}

void Settings::OnChangeBlood(bool check) {
  Blood = GameplayManager::User().Blood = check;
  if (!starting_) ink::Preferences::SetInt(KEY_BLOOD_SET, 1);
}

void Settings::OnChangeShaking(bool check) { CameraShaking = GameplayManager::User().CameraShaking = check; }

void Settings::OnChangeTarget(bool check) { Target = GameplayManager::User().Target = check; }

void Settings::Open() {
  if (panel) panel->SetActive(true);
}

void Settings::Close() {
  if (panel) panel->SetActive(false);
}

}  // namespace inkfront
