#include "meta/catalogue_looks.h"

#include "core/constants.h"
#include "core/item_repository.h"
#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/render/vector_sprite.h"
#include "engine/skeleton/attachment_library.h"

namespace inkfront {
namespace {

// Where each kind of look sits on its slot's bone. Item sprites are drawn upright (y up); the
// head and spine bones point up, so upright art turns by -90 degrees onto them.
constexpr ink::AttachmentPlacement kHeld{};
constexpr ink::AttachmentPlacement kHip{{0.03f, -0.12f}, -100, false};
constexpr ink::AttachmentPlacement kBackLong{{0.42f, 0.08f}, 200, false};
constexpr ink::AttachmentPlacement kHead{{0.17f, 0}, -90, false};
constexpr ink::AttachmentPlacement kBack{{0.5f, 0}, -90, false};

bool Add(std::string_view slot, const std::string& id, const std::string& sprite, ink::AttachmentPlacement placement) {
  std::string error;
  std::optional<ink::VectorSprite> loaded;
  try {
    loaded = ink::LoadVectorSprite(ink::Assets::PathOf(sprite, ".json", "item '" + id + "'"), &error);
  } catch (const ink::LoadError& e) {
    ink::Log::Error(e.what());
  }
  if (!loaded) return false;  // logged by the loader with the file and the shape
  ink::AttachmentLibrary::Register(slot, id, *loaded, placement);
  return true;
}

}  // namespace

int RegisterCatalogueLooks(const ItemRepository& repository) {
  int missing = 0;
  for (const auto& w : repository.weaponsSo) {
    if (!w) continue;
    missing += !Add(Constants::GetSlotNameByWeaponType(w->WeaponType), w->Id, w->SpriteMain, kHeld);
    const bool pistol = w->WeaponType == WeaponType::Pistol;
    missing += !Add(pistol ? Constants::BONE_PISTOLS_HIP : Constants::BONE_WEAPON_BACK, w->Id, w->SpriteMain,
                    pistol ? kHip : kBackLong);
  }
  for (const auto& c : repository.clothsSo) {
    if (!c) continue;
    // Clothes go on by their type's name, so masks wear in the helmet slot.
    const bool helmet = c->Type == ClothType::helmets;
    missing += !Add(ink::EnumName(c->Type), c->Id, c->SpriteMain, helmet ? kHead : kBack);
  }
  return missing;
}

}  // namespace inkfront
