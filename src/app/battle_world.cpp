#include "app/battle_world.h"

#include <memory>

#include "adverts/ads_manager.h"
#include "adverts/house_advert_provider.h"

#include "engine/app/presentation.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "localization/localization_service.h"
#include "weapons/battle_layers.h"

namespace inkfront {

void PrepareGameWorld(ink::World& world) {
  ink::Presentation::Install(world);
  SetupBattleLayers(world);
  // A scene that brings its own copy of the translations drops it.
  ink::GameObject* localization = world.CreateObject("Localization");
  localization->AddComponent<LocalizationService>();
  world.DontDestroyOnLoad(localization);
  // The run's rewarded adverts: on desktop, the game's own house advert.
  ink::GameObject* adverts = world.CreateObject("Adverts");
  adverts->AddComponent<AdsManager>()->SetProvider(std::make_unique<HouseAdvertProvider>());
  world.SetSceneLoader(ink::SceneLoader::LoadSceneLogged);
}

}  // namespace inkfront
