#pragma once
// Registers the battle-flow components: kill series, text notifications, boosters, air support,
// resurrection.
namespace inkfront {
void RegisterBattleFlowComponents();
}
