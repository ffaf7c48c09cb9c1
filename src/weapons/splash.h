#pragma once
// Hit effects shared by bullets and blasts: the blood splash and the metal sparks. Crates and
// bombs never bleed; the boss car sparks instead of bleeding when a bullet hits it.
#include <cstdint>
#include <string>

#include "engine/base/math.h"
#include "engine/object/fields.h"

namespace inkfront {

// Whether a hit on an owner with this tag bleeds: never with blood switched off, never for "box"
// and "bomb", and not for "bossCar" when `bossCarBleeds` is false (bullets).
bool Bleeds(const std::string& tagOwner, bool bossCarBleeds);
// Makes the splash at `position`, unrotated, its first child turned to the side of the hit.
void MakeBloodSplash(const ink::TemplateRef& splash, ink::Vec3 position, std::int32_t direction);
// Sparks of a bullet on metal: only the boss car.
void MakeSparks(const ink::TemplateRef& sparks, const std::string& tagOwner, ink::Vec3 position);

}  // namespace inkfront
