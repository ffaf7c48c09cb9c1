// The battle's HUD and touch controls and the menu's panels from the real templates, laid out at
// the screen shapes of phones and tablets: every control lies on the screen and none covers
// another.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/registration.h"
#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/storage/data_dir.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "meta/settings.h"
#include "meta/rate_manager.h"
#include "support/temp_dir.h"

namespace inkfront {
namespace {

// Puts the shipped HUD, touch control, training and menu templates into a bare world, lays them
// out at a list of screen sizes and checks the resulting pixel rectangles. The world must exist
// first, because templates are instantiated into the current one. No frame is ticked:
// SetScreenSize and then LayOut bring the rectangles up to date, so bounds are read after both and
// read again for each shape. Pieces turns the children of a template into named rectangles, which
// are compared with the screen and with one another.
struct Placed {
  std::string name;
  ink::ScreenRect rect;
};

// The comparisons are strict, so rectangles that only share an edge do not overlap: one ending at
// x 100 and one starting at x 100 are apart.
bool Overlap(const ink::ScreenRect& a, const ink::ScreenRect& b) {
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// The visible top-level pieces of a canvas template: panels and controls, not the full-screen
// layers (bars, damage numbers, the blood border) that hold no control.
std::vector<Placed> Pieces(ink::GameObject& root) {
  std::vector<Placed> out;
  for (ink::GameObject* child : root.Children()) {
    auto* rect = child->GetComponent<ink::UiRect>();
    // Equal anchors mean a piece of fixed size pinned to one point; a child stretched along either
    // axis has differing anchors and is skipped, as is an inactive one.
    if (!child->ActiveInHierarchy() || !rect || rect->anchorMin != rect->anchorMax) continue;
    out.push_back({child->Name(), rect->ScreenBounds()});
  }
  return out;
}

// Two templates into the current world, without the log lines their first start writes.
std::pair<ink::GameObject*, ink::GameObject*> InstantiateQuietly(const char* first, const char* second) {
  ink::Log::MuteEcho();
  // A braced list is evaluated from left to right, so the first template exists before the second
  // is made.
  std::pair<ink::GameObject*, ink::GameObject*> made{ink::Instantiate(first), ink::Instantiate(second)};
  // The echo goes to Warning whatever its level was before the call.
  ink::Log::SetEcho(ink::LogLevel::Warning);
  return made;
}

class ScreenShapes : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAllComponents();
    ink::DataDir::Set(data_.Path());
  }
  // Runs before the fixture's members are destroyed, so the data directory no longer points at the
  // temporary folder when that goes.
  void TearDown() override { ink::DataDir::Set({}); }
  ink::test::TempDir data_;
};

// Aspect ratios run from 4:3 (1024 by 768) through 16:9 and 2:1 to 13:6 (2340 by 1080), some of
// them at two resolutions.
const ink::Vec2 kShapes[] = {{1920, 1080}, {1280, 720}, {2160, 1080}, {2340, 1080}, {1440, 720},
                             {1440, 1080}, {1024, 768}, {2048, 1536}};

TEST_F(ScreenShapes, HudAndTouchControlsStayOnScreenWithoutCoveringEachOther) {
  ink::World world;
  auto [hud, controls] = InstantiateQuietly("Prefabs/Battle/HUD", "Prefabs/Battle/Controls");
  ASSERT_TRUE(hud && controls);
  // Pieces skips inactive children, so without this the prompt would be neither counted nor
  // checked.
  hud->Find("Weapon Pick-up")->SetActive(true);  // shown whenever a weapon lies at the soldier's feet
  ink::UiSystem& ui = ink::UiSystem::Of(world);
  for (ink::Vec2 shape : kShapes) {
    SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
    ui.SetScreenSize(shape);
    ui.LayOut();
    std::vector<Placed> all = Pieces(*hud);
    for (const Placed& p : Pieces(*controls)) all.push_back(p);
    // The exact count guards the checks below: a piece that was hidden or stretched would drop out
    // of the list and pass unseen.
    ASSERT_EQ(all.size(), 18u) << "eight HUD pieces and ten touch controls";
    for (std::size_t i = 0; i < all.size(); ++i) {
      const ink::ScreenRect& r = all[i].rect;
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.Right() <= shape.x && r.Bottom() <= shape.y) << all[i].name << " is cut";
      // Starting at i + 1 takes each pair once, which makes 153 pairs for 18 pieces.
      for (std::size_t j = i + 1; j < all.size(); ++j)
        EXPECT_FALSE(Overlap(r, all[j].rect)) << all[i].name << " covers " << all[j].name;
    }
  }
}

TEST_F(ScreenShapes, BoosterButtonAndTrainingPromptKeepClearOfTheHudAndEveryBattlePanelFits) {
  ink::World world;
  auto [hud, guide] = InstantiateQuietly("Prefabs/Battle/HUD", "Prefabs/Battle/training guide");
  ASSERT_TRUE(hud && guide);
  for (const char* panel : {"Result Table", "Pause Panel", "Battle Flow/Resurrect Offer", "Battle Flow/Boosters/Panel"})
    hud->Find(panel)->SetActive(true);
  guide->Find("Panel")->SetActive(true);
  ink::UiSystem& ui = ink::UiSystem::Of(world);
  for (ink::Vec2 shape : kShapes) {
    SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
    ui.SetScreenSize(shape);
    ui.LayOut();
    const std::vector<Placed> pieces = Pieces(*hud);
    for (const char* path : {"Battle Flow/Boosters/Open", "Panel"}) {
      // "Panel" lives in the guide and the other path in the HUD. The conversion to std::string
      // compares the text; two const char pointers would compare addresses.
      ink::GameObject* object = std::string(path) == "Panel" ? guide->Find(path) : hud->Find(path);
      ASSERT_NE(object, nullptr) << path;
      const ink::ScreenRect r = object->GetComponent<ink::UiRect>()->ScreenBounds();
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.Right() <= shape.x && r.Bottom() <= shape.y) << path << " is cut";
      for (const Placed& p : pieces) EXPECT_FALSE(Overlap(r, p.rect)) << path << " covers " << p.name;
    }
    // The cards are held only against the screen, not against the HUD pieces, since an open panel
    // may cover those.
    for (const char* path : {"Result Table/Card", "Pause Panel/Card", "Battle Flow/Resurrect Offer/Card", "Battle Flow/Boosters/Panel"}) {
      const ink::ScreenRect card = hud->Find(path)->GetComponent<ink::UiRect>()->ScreenBounds();
      EXPECT_TRUE(card.x >= 0 && card.y >= 0 && card.Right() <= shape.x && card.Bottom() <= shape.y) << path << " is cut";
    }
  }
}

TEST_F(ScreenShapes, OnATallPhoneTheHudAndControlsKeepClearOfTheNotchOnEitherSide) {
  ink::World world;
  auto [hud, controls] = InstantiateQuietly("Prefabs/Battle/HUD", "Prefabs/Battle/Controls");
  ASSERT_TRUE(hud && controls);
  ink::UiSystem& ui = ink::UiSystem::Of(world);
  const float inset = hud->GetComponent<ink::Canvas>()->notchInset;
  // With an inset of zero the margins below would be zero too and the test would show nothing.
  ASSERT_GT(inset, 0);
  struct Shape {
    ink::Vec2 size;
    bool notched;
  };
  for (const Shape& shape : {Shape{{2340, 1080}, true}, Shape{{2160, 1080}, true}, Shape{{1920, 1080}, false}}) {
    SCOPED_TRACE(testing::Message() << shape.size.x << "x" << shape.size.y);
    ui.SetScreenSize(shape.size);
    ui.LayOut();
    // The inset is in canvas units and the scale factor turns it into pixels: an inset of 60 at a
    // scale of 1.5 would give a margin of 90. The 16:9 screen expects none.
    const float margin = shape.notched ? inset * hud->GetComponent<ink::Canvas>()->ScaleFactor(shape.size) : 0;
    // Starts at the full width, so the first piece measured replaces it; it ends as the smallest
    // gap between a piece and a side edge.
    float nearest = shape.size.x;
    std::vector<Placed> all = Pieces(*hud);
    for (const Placed& p : Pieces(*controls)) all.push_back(p);
    for (const Placed& p : all) {
      // Half a pixel of slack absorbs rounding in the layout.
      EXPECT_GE(p.rect.x, margin - 0.5f) << p.name;
      EXPECT_LE(p.rect.Right(), shape.size.x - margin + 0.5f) << p.name;
      nearest = std::min({nearest, p.rect.x, shape.size.x - p.rect.Right()});
    }
    // The upper bound to the checks above: with a margin of 90, the closest piece has to be less
    // than 130 pixels from its edge.
    EXPECT_LT(nearest, margin + 40) << "the pieces move in by the inset, no further";
    // This layer is looked up by its path because it must ignore the inset that the pieces obey.
    const ink::ScreenRect shade = hud->Find("Blood Border")->GetComponent<ink::UiRect>()->ScreenBounds();
    EXPECT_EQ(shade.x, 0) << "the vignette still reaches the edge";
  }
}

TEST_F(ScreenShapes, MenuPanelsFitEveryShape) {
  ink::World world;
  ink::GameObject* canvas = world.CreateObject("Menu Canvas");
  canvas->AddComponent<ink::Canvas>()->screenMatchMode = ink::ScreenMatchMode::Expand;
  canvas->AddComponent<ink::UiRect>();
  auto* stretch = canvas->GetComponent<ink::UiRect>();
  // Anchors at opposite corners with no extra size make the canvas rectangle fill its parent area,
  // so the panels are laid out against the whole screen.
  stretch->anchorMin = {0, 0};
  stretch->anchorMax = {1, 1};
  stretch->sizeDelta = {0, 0};
  ink::GameObject* settings = ink::Instantiate("Prefabs/Menu/Settings Panel", canvas);
  ink::GameObject* rate = ink::Instantiate("Prefabs/Menu/Rate Panel", canvas);
  ASSERT_TRUE(settings && rate);
  settings->GetComponent<Settings>()->Open();
  rate->GetComponent<RateManager>()->Open();
  ink::UiSystem& ui = ink::UiSystem::Of(world);
  for (ink::Vec2 shape : kShapes) {
    SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
    ui.SetScreenSize(shape);
    ui.LayOut();
    for (ink::GameObject* card : {settings->Find("Shade/Card"), rate->Find("Shade/Card")}) {
      ASSERT_NE(card, nullptr);
      const ink::ScreenRect r = card->GetComponent<ink::UiRect>()->ScreenBounds();
      // The card's parent is the shade and the shade's parent is the panel, so the message names
      // the panel that does not fit.
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.Right() <= shape.x && r.Bottom() <= shape.y) << card->Parent()->Parent()->Name();
    }
  }
}

}  // namespace
}  // namespace inkfront
