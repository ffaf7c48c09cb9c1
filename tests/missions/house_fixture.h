#pragma once
// House mission tests' common ground: a battle world with the real templates, the notification
// banner, the briefing, and deaths announced for creatures of each kind.
#include <memory>
#include <string>
#include <vector>

#include "battle/series/text_notification_manager.h"
#include "battle/spawner.h"
#include "battle/spawner_fixture.h"
#include "core/damager_args.h"
#include "creatures/creature_fixture.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "localization/localization_service.h"
#include "missions/brief_mamager.h"
#include "missions/house/door.h"

namespace inkfront::test {

struct HouseWorld {
  HouseWorld() {
    Level::IsWin = false;
    ink::GameObject* sheet = w.world.CreateObject("Localization");
    sheet->SetActive(false);
    auto* language = sheet->AddComponent<LocalizationService>();
    language->isSave = false;
    language->useInspectorLanguage = true;  // English, whatever the machine's locale
    sheet->SetActive(true);
    ink::GameObject* banner = w.world.CreateObject("Notification");
    bannerText = w.world.CreateObject("Text", banner)->AddComponent<ink::Text>();
    notifications = banner->AddComponent<TextNotificationManager>();
    notifications->text = bannerText;
  }

  // A creature of the template, not initialised: enough to be named in a death.
  Creature* Make(const std::string& templatePath, ink::Vec3 at = {0, 0, 0}) {
    ink::GameObject* o = ink::SceneLoader::Instantiate(w.world, templatePath, nullptr, at);
    return o ? o->GetComponent<Creature>() : nullptr;
  }
  static void Die(Creature* creature) {
    DamagerArgs args;
    args.Owner = creature;
    Creature::EventDie(args);
  }
  Door* MakeDoor(ink::Vec3 at) {
    ink::GameObject* o = ink::SceneLoader::Instantiate(w.world, "Prefabs/Missions/Door", nullptr, at);
    return o ? o->GetComponent<Door>() : nullptr;
  }
  // An inactive spawner whose one wave brings `amount` enemies at Easy.
  Spawner* MakeSpawner(int amount) {
    ink::GameObject* o = w.world.CreateObject("Spawner " + std::to_string(amount));
    o->SetActive(false);
    auto* s = o->AddComponent<Spawner>();
    Wave wave;
    wave.Creatures.push_back(EnemyEntry(amount, 30));
    s->waves.push_back(wave);
    return s;
  }
  BriefMamager* MakeBriefing(std::vector<std::string> messages) {
    ink::GameObject* o = w.world.CreateObject("Briefing");
    o->SetActive(false);
    auto* b = o->AddComponent<BriefMamager>();
    b->messages = std::move(messages);
    o->SetActive(true);
    return b;
  }

  CreatureWorld w;
  TextNotificationManager* notifications = nullptr;
  ink::Text* bannerText = nullptr;
};

}  // namespace inkfront::test
