#pragma once

namespace inkfront {

// Registers the crates, the floor weapon, the foot dust and the profile and player managers.
void RegisterPickupComponents();

}  // namespace inkfront
