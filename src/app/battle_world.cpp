#include "app/battle_world.h"

#include <memory>

#include "adverts/ads_manager.h"
#include "adverts/house_advert_provider.h"

#include "engine/app/presentation.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "localization/localization_service.h"
#include "meta/save_manager.h"
#include "weapons/battle_layers.h"

namespace inkfront {

void PrepareGameWorld(ink::World& world, const GameWorldOptions& options) {
  ink::Presentation::Install(world);
  SetupBattleLayers(world);
  // Managers that live for the whole run; a scene that brings its own copy drops it.
  if (options.keepProfile) {
    ink::GameObject* save = world.CreateObject("Save Manager");
    save->AddComponent<SaveManager>();  // reads the file at once
  }
  ink::GameObject* localization = world.CreateObject("Localization");
  localization->AddComponent<LocalizationService>();
  world.DontDestroyOnLoad(localization);
  // The run's rewarded adverts: on desktop, the game's own house advert.
  ink::GameObject* adverts = world.CreateObject("Adverts");
  adverts->AddComponent<AdsManager>()->SetProvider(std::make_unique<HouseAdvertProvider>());
  world.SetSceneLoader(ink::SceneLoader::LoadSceneLogged);
}

}  // namespace inkfront
