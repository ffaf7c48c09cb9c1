#include "meta/game_data.h"

#include <memory>

#include "core/item_catalogue.h"
#include "core/item_repository.h"
#include "core/user_so.h"
#include "engine/base/log.h"
#include "meta/catalogue_looks.h"
#include "meta/gameplay_manager.h"
#include "meta/start_profile.h"

namespace inkfront {
namespace {
// The catalogue lives for the whole run and is never torn down at exit: other statics (the
// repositories' own registry) may already be gone by then.
ItemRepository*& Catalogue() {
  static ItemRepository* catalogue = nullptr;
  return catalogue;
}
}  // namespace

ItemRepository* GameCatalogue() { return Catalogue(); }

bool LoadGameData() {
  if (Catalogue()) return true;
  try {
    Catalogue() = LoadItemRepository().release();
    GameplayManager::SetUser(StartProfile(PATH_START_PROFILE));
  } catch (const std::exception& e) {
    ink::Log::Error(e.what());
    return false;
  }
  RegisterCatalogueLooks(*Catalogue());
  return true;
}

}  // namespace inkfront
