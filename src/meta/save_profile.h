#pragma once
// Between the save record and the game's state: the profile record and the owned flags and amounts
// of the catalogue's definitions. The rules of what is stored live here; files are the save
// manager's business.
#include <string>
#include <vector>

namespace inkfront {

class ItemRepository;
class UserSO;
struct SaveData;
struct SaveParse;

// Owned flags stored past the end of a catalogue list (an item a later version may bring back):
// kept from the load and written again after the catalogue's own.
struct SurplusFlags {
  std::vector<bool> Weapons, Cloths, Grenades, Meds;
};

// The record of the profile as it stands. Only the equipped grenade and med-kit kinds have their
// amounts stored.
SaveData SaveDataFromProfile(const UserSO& user, const ItemRepository& catalogue, const SurplusFlags& surplus);

// Copies every member `parse` took into the profile and the catalogue: balances, settings, open
// levels, upgrade levels (padded with 0 to four), equipped items by Id, owned flags by position
// (items past the end of a stored list keep their flags; stored flags past the end of a list go
// to `surplus`), then the equipped kinds' amounts. An Id that names no item of the right kind
// leaves its slot as it was; each such case is returned as a problem naming the member.
std::vector<std::string> ApplySaveData(const SaveParse& parse, UserSO& user, ItemRepository& catalogue,
                                       SurplusFlags& surplus);

}  // namespace inkfront
