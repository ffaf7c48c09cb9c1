/*
 * Keeps one shared record per asset path for the life of the process.
 */
#include "meta/start_profile.h"

#include <map>

#include "core/user_so.h"

namespace inkfront {

std::shared_ptr<UserSO> StartProfile(const std::string& assetPath) {
  static std::map<std::string, std::shared_ptr<UserSO>> loaded;
  auto& slot = loaded[assetPath];
  // If loading throws, the slot stays null and the next call tries again.
  if (!slot) slot = std::make_shared<UserSO>(LoadUserSO(assetPath));
  return slot;
}

}  // namespace inkfront
