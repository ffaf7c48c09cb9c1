#include "meta/game_data.h"

#include <memory>

#include "core/item_catalogue.h"
#include "core/item_repository.h"
#include "core/user_so.h"
#include "engine/base/log.h"
#include "meta/catalogue_looks.h"
#include "meta/gameplay_manager.h"

namespace inkfront {
namespace {
std::unique_ptr<ItemRepository>& Catalogue() {
  static std::unique_ptr<ItemRepository> catalogue;
  return catalogue;
}
}  // namespace

ItemRepository* GameCatalogue() { return Catalogue().get(); }

bool LoadGameData() {
  if (Catalogue()) return true;
  try {
    Catalogue() = LoadItemRepository();
    GameplayManager::SetUser(std::make_shared<UserSO>(LoadUserSO(PATH_START_PROFILE)));
  } catch (const std::exception& e) {
    ink::Log::Error(e.what());
    return false;
  }
  RegisterCatalogueLooks(*Catalogue());
  return true;
}

}  // namespace inkfront
