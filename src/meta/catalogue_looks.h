#pragma once
// Gives every skeleton the looks of the catalogue: each weapon in the hand slot of its family and
// on the hip or the back, each helmet, mask and backpack in its slot, by the item's Id.
namespace inkfront {

class ItemRepository;

// Returns how many looks could not be loaded (each logged with its sprite's file).
int RegisterCatalogueLooks(const ItemRepository& repository);

}  // namespace inkfront
