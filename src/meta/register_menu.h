#pragma once
// Registers the menu's component types: the soldier, the profile views, colour swatches, the
// campaign map and its entries, scene loading and the control bindings.
namespace inkfront {

void RegisterMenuComponents();

}  // namespace inkfront
