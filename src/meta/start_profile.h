#pragma once
// The authored start profile, read once per run and kept: every menu load makes that same record
// current again, so what the player earned in battle stays for the whole run.
#include <memory>
#include <string>

namespace inkfront {

class UserSO;

// The record read from `assetPath` (first call) or the one read before. Throws ink::LoadError naming
// the file and the field when the asset is missing or broken.
std::shared_ptr<UserSO> StartProfile(const std::string& assetPath);

}  // namespace inkfront
