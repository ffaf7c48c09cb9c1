#pragma once
// How long the program took to become usable: marked as main() begins, read when the first menu
// frame has run (its controls then answer presses).
namespace inkfront {

void MarkLaunch();
// Seconds since MarkLaunch (since the first call of this function if it was never marked).
double SecondsSinceLaunch();

}  // namespace inkfront
