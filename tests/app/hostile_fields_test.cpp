// The game's own components read through their declared fields: a number beyond the field's
// range is refused, never cast.
#include <gtest/gtest.h>

#include "app/registration.h"
#include "engine/object/fields.h"
#include "engine/object/registry.h"
#include "creatures/creature.h"
#include "weapons/gun.h"

namespace inkfront {
namespace {

TEST(HostileFields, TheGunsDamageRefusesNumbersBeyond32Bits) {
  RegisterAllComponents();
  const ink::ComponentType* type = ink::ComponentRegistry::Instance().Find("Gun");
  ASSERT_NE(type, nullptr);
  auto gun = type->create();
  ink::LoadContext ctx;
  // All four lie outside -2147483648 to 2147483647, on both sides; the second is too large even
  // for 64 bits.
  for (const char* value : {"1e10", "99999999999999999999", "-3000000000", "1e300"}) {
    try {
      ink::ReadFields(type->fields, gun.get(), ink::Json::parse(std::string(R"({"damage": )") + value + "}"), ctx, "component");
      // Reached only when ReadFields did not throw. The failure is not fatal, so the remaining
      // values are still tried.
      ADD_FAILURE() << value << " loaded as " << static_cast<Gun*>(gun.get())->damage;
    } catch (const ink::FieldError& e) {
      // rfind with position 0 matches only at the start, so the message must open with the field's
      // name.
      EXPECT_EQ(std::string(e.what()).rfind("field 'damage': number out of range", 0), 0u) << e.what();
    }
  }
  // The largest 32-bit value still loads, even written with a decimal point: the range decides,
  // not the notation.
  ink::ReadFields(type->fields, gun.get(), ink::Json::parse(R"({"damage": 2147483647.0})"), ctx, "component");
  EXPECT_EQ(static_cast<Gun*>(gun.get())->damage, 2147483647);
}

}  // namespace
}  // namespace inkfront
