#pragma once
// Whether a movable is the player: the movement driver gives the player its own borders.
namespace inkfront {

class IMovable;
bool IsPlayerMovable(const IMovable* movable);

}  // namespace inkfront
