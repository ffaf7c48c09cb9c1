#pragma once
// Reading the item catalogue asset into an ItemRepository.
//
// File "SO/Repository/Item Repository.json":
//   { "version": 1,
//     "weaponsSo":  [ { "Id": "pistol_p9", "Ammo": 12, "Magazine": 4, ..., "IsBuyed": true } ],
//     "clothsSo":   [ { "Id": "helmet_steel", "Type": "helmets", "PercentArmor": 20, ... } ],
//     "grenadesSo": [ { "Id": "grenade_frag", ..., "Amount": 3 } ],
//     "medSo":      [ { "Id": "med_bandage", ... } ],
//     "skinSo":     [ { "Clots": ["helmet_steel", "backpack_day"] } ] }
// Every field of an entry is required except the player's state, IsBuyed (false) and Amount (0).
//
// A broken entry refuses the whole catalogue: dropping it would shift every later position, and the
// save file keeps owned flags by position, so a player's purchases would move to other items. The
// error lists every broken entry at once, each as "<file>: <list>[<position>] '<Id>': <problem>",
// and nothing is published, so a repository already loaded stays as it was.
#include <memory>
#include <string>

#include "core/item_repository.h"
#include "engine/object/fields.h"

namespace inkfront {

inline const std::string PATH_ITEM_REPOSITORY = "SO/Repository/Item Repository";

// Throws ink::LoadError.
std::unique_ptr<ItemRepository> LoadItemRepository(const std::string& assetPath = PATH_ITEM_REPOSITORY);
// The same from a parsed document; `file` names it in messages.
std::unique_ptr<ItemRepository> ReadItemRepository(const ink::Json& doc, const std::string& file);

}  // namespace inkfront
