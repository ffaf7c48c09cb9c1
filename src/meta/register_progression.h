#pragma once
namespace inkfront {
// The arsenal, upgrades, chests, daily bonus and duel components, and the duel's set-up.
void RegisterProgressionComponents();
}  // namespace inkfront
