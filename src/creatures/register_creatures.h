#pragma once

namespace inkfront {

// Registers the creature, weapon and battle component types known so far.
void RegisterBattleComponents();

}  // namespace inkfront
