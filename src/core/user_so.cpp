/*
 * Loads a UserSO from a JSON asset: the version marker is checked first, then the fields are read
 * and the upgrade list is measured, and a failed check ends in a LoadError naming the file.
 */
#include "core/user_so.h"

#include "engine/object/assets.h"

namespace inkfront {

UserSO LoadUserSO(const std::string& assetPath) {
  const std::string file = ink::Assets::PathOf(assetPath).string();
  // A copy, so erasing the version below leaves the loaded asset as it was.
  ink::Json doc = *ink::Assets::Json(assetPath);
  if (!doc.is_object() || !doc.contains("version")) throw ink::LoadError(file + ": missing \"version\"");
  doc.erase("version");
  UserSO user;
  ink::LoadContext ctx;
  ctx.file = file;
  try {
    ink::FieldCodec<UserSO>::Read(doc, user, ctx);
  } catch (const ink::FieldError& e) {
    throw ink::LoadError(file + ": " + e.what());
  }
  if (user.UpgradeLevels.size() != 4)
    throw ink::LoadError(file + ": field 'UpgradeLevels': needs four entries (health, accuracy, armour, reload)");
  return user;
}

}  // namespace inkfront
