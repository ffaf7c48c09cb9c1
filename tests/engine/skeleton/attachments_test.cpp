// What a slot shows: skin lookups with the default skin behind them, the game's attachment
// library, unknown names, and the body's fill colour.
#include <gtest/gtest.h>

#include "engine/skeleton/attachment_library.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_test_support.h"

namespace ink {
namespace {

int Slot(const Skeleton& s, const char* name) { return s.Data().FindSlot(name); }

// Each pass fills the slot with "spare" before trying a name, so the null that follows must come
// from that name and not from the pass before.
TEST(Attachments, UnknownOrEmptyNamesEmptyTheSlot) {
  Skeleton skeleton(test::Arm());
  const int lower = Slot(skeleton, "lower");
  ASSERT_NE(skeleton.GetAttachment(lower), nullptr);  // the slot's default
  for (const char* name : {"no-such-thing", ""}) {
    ASSERT_TRUE(skeleton.SetAttachment("lower", "spare"));
    EXPECT_NE(skeleton.GetAttachment(lower), nullptr);
    // True even though nothing answers to the name: the result tells whether the slot exists, not
    // whether an attachment was found. The last line of the test has the false case.
    EXPECT_TRUE(skeleton.SetAttachment("lower", name));
    EXPECT_EQ(skeleton.GetAttachment(lower), nullptr) << name;
  }
  EXPECT_FALSE(skeleton.SetAttachment("no-such-slot", "box"));
}

TEST(Attachments, SkinFallsBackToDefaultThenLibrary) {
  Skeleton skeleton(test::Arm());
  const int upper = Slot(skeleton, "upper"), lower = Slot(skeleton, "lower");
  // Taken before the skin changes, because both skins call their attachment "box" and only the
  // pointer tells them apart.
  const Attachment* defaultLower = skeleton.GetAttachment(lower);
  ASSERT_TRUE(skeleton.SetSkin("Red"));
  EXPECT_NE(skeleton.GetAttachment(lower), defaultLower);            // Red has its own "box"
  // 0.5 is the "x" that the Red skin gives its box in test::Arm.
  EXPECT_FLOAT_EQ(skeleton.GetAttachment(lower)->offset.x, 0.5f);
  EXPECT_EQ(skeleton.GetAttachment(upper), skeleton.Data().DefaultSkin().Find(upper, "box"));  // from default
  // A failed SetSkin leaves the current skin as it was, so Red still applies to the lookups below.
  EXPECT_FALSE(skeleton.SetSkin("Blue"));
  EXPECT_EQ(skeleton.CurrentSkin().Name(), "Red");

  VectorShape dot;
  dot.kind = ShapeKind::Circle;
  dot.radius = 0.1f;
  // The library is static and outlives the skeleton, hence the Clear at the end: without it these
  // entries would still be there for later tests.
  AttachmentLibrary::Register("lower", "sword", std::vector<VectorShape>{dot}, {.offset = {0.2f, 0}});
  AttachmentLibrary::Register("lower", "box", std::vector<VectorShape>{dot});  // the skins win
  skeleton.SetAttachment("lower", "sword");
  ASSERT_NE(skeleton.GetAttachment(lower), nullptr);
  EXPECT_FLOAT_EQ(skeleton.GetAttachment(lower)->offset.x, 0.2f);
  // The library now has a "box" for this slot too, so getting the skin's pointer shows that skins
  // are searched first.
  EXPECT_EQ(skeleton.FindAttachment(lower, "box"), skeleton.CurrentSkin().Find(lower, "box"));
  EXPECT_EQ(skeleton.FindAttachment(upper, "sword"), nullptr);  // registered for another slot
  AttachmentLibrary::Clear();
  EXPECT_EQ(skeleton.FindAttachment(lower, "sword"), nullptr);
}

// A slot remembers the name it was given even while no skin can resolve it. Each case sets the
// name under the default skin, sees nothing, then changes the skin and sees the weapon without
// setting the name again.
TEST(Attachments, StickmanWeaponsComeFromTheirSkins) {
  Skeleton skeleton(test::Stickman());
  struct Case { const char* skin; const char* slot; const char* attachment; };
  for (const Case c : {Case{"Weapons/Rifles", "rifles", "rifle"}, Case{"Weapons/Pistols", "pistols", "pistol"},
                       Case{"Weapons/Pistols", "pistols-hip", "pistol"}, Case{"Weapons/Launchers", "launchers", "launcher"},
                       Case{"Weapons/Submachines", "submachines", "submachine"}}) {
    // Back to the default skin on each pass. "Weapons/Pistols" comes twice in a row, so without
    // this "pistols-hip" would already resolve and the null check would fail.
    skeleton.SetSkin("default");
    skeleton.SetAttachment(c.slot, c.attachment);
    EXPECT_EQ(skeleton.GetAttachment(Slot(skeleton, c.slot)), nullptr) << c.skin;
    ASSERT_TRUE(skeleton.SetSkin(c.skin));  // the slot kept the name
    EXPECT_NE(skeleton.GetAttachment(Slot(skeleton, c.slot)), nullptr) << c.skin;
    EXPECT_NE(skeleton.GetAttachment(Slot(skeleton, "head")), nullptr) << "body from default";
  }
  for (const char* slot : {"helmets", "backpacks", "weapons-back", "masks"}) EXPECT_GE(Slot(skeleton, slot), 0) << slot;
}

TEST(Attachments, MaterialColourSetsTheFillOnlyForTheBodyMaterial) {
  SkeletonAnimation figure;
  figure.SetSkeletonData(test::Arm());
  const Color red{1, 0, 0, 1}, before = figure.FillColor();
  struct Case { std::string_view material, property; bool sets; };
  for (const Case c : {Case{"Stickman_Stickman4 (Instance)", "_FillColor", true}, Case{"Stickman_Stickman4 (Instance)", "_Color", false},
                       Case{"Helmet", "_FillColor", false}}) {
    // Undoes the red of the first case; otherwise the two cases that must change nothing would be
    // compared with a figure that is already red.
    figure.SetFillColor(before);
    EXPECT_EQ(figure.SetMaterialColor(c.material, c.property, red), c.sets);
    EXPECT_EQ(figure.FillColor(), c.sets ? red : before);
  }
}

}  // namespace
}  // namespace ink
