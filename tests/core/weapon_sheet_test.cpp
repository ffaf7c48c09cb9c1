// The catalogue's weapon looks: every sprite loads, is about the size of its family for a 2-unit
// soldier and is held at its grip, and a sheet of all of them (one row per family, cheapest first,
// a red dot at each pivot) is written to <output>/weapon_sheet.png for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "core/item_catalogue.h"
#include "engine/render/render_test_support.h"
#include "engine/render/vector_sprite.h"

namespace inkfront {
namespace {

struct Extent {
  float minLength, maxLength;
};
// Overall length in world units, for a soldier 2 units tall.
const std::map<WeaponType, Extent> kLengths = {
    {WeaponType::Pistol, {0.22f, 0.5f}},   {WeaponType::Submachine, {0.4f, 0.8f}}, {WeaponType::Rifle, {0.75f, 1.4f}},
    {WeaponType::Launcher, {0.85f, 1.4f}}, {WeaponType::ShotGun, {0.45f, 1.1f}},   {WeaponType::Bullpup, {0.6f, 1.1f}},
};

std::map<WeaponType, std::vector<std::shared_ptr<WeaponSO>>> ByFamily(const ItemRepository& repository) {
  std::map<WeaponType, std::vector<std::shared_ptr<WeaponSO>>> rows;
  for (const auto& w : repository.weaponsSo) rows[w->WeaponType].push_back(w);
  for (auto& [type, row] : rows) std::stable_sort(row.begin(), row.end(), ByNaturalOrder{});
  return rows;
}

ink::SpriteMesh Mesh(const WeaponSO& w) {
  std::string error;
  auto sprite = ink::LoadVectorSprite(ink::test::AssetRoot() / (w.SpriteMain + ".json"), &error);
  EXPECT_TRUE(sprite) << w.Id << ": " << error;
  return sprite ? ink::TessellateSprite(*sprite) : ink::SpriteMesh{};
}

TEST(WeaponLooks, SizedForTheirFamilyAndHeldAtTheGrip) {
  const auto repository = LoadItemRepository();
  for (const auto& w : repository->weaponsSo) {
    const ink::SpriteMesh mesh = Mesh(*w);
    const float length = mesh.boundsMax.x - mesh.boundsMin.x;
    const Extent e = kLengths.at(w->WeaponType);
    EXPECT_GE(length, e.minLength) << w->Id;
    EXPECT_LE(length, e.maxLength) << w->Id;
    // Held at the grip: the pivot lies inside the look, the muzzle ahead of the hand.
    EXPECT_LT(mesh.boundsMin.x, 0.0f) << w->Id;
    EXPECT_GT(mesh.boundsMax.x, 0.15f) << w->Id << " should point +x from the grip";
    EXPECT_LT(mesh.boundsMin.y, -0.05f) << w->Id << " needs a grip below the pivot";
    EXPECT_GT(mesh.boundsMax.y, 0.0f) << w->Id;
  }
}

TEST(WeaponLooks, SheetOfEveryWeapon) {
  const auto repository = LoadItemRepository();
  const auto rows = ByFamily(*repository);
  std::size_t columns = 0;
  for (const auto& [type, row] : rows) columns = std::max(columns, row.size());
  constexpr int kCellW = 280, kCellH = 150;
  constexpr float kPixelsPerUnit = 190;
  ink::test::Canvas canvas(static_cast<int>(columns) * kCellW, static_cast<int>(rows.size()) * kCellH,
                           ink::Color{0.86f, 0.87f, 0.84f, 1});
  ASSERT_TRUE(canvas);
  int r = 0;
  for (const auto& [type, row] : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      // Pivot a little left of the cell's centre, as most of a gun lies ahead of the grip.
      const ink::Vec2 pivot{static_cast<float>(c) * kCellW + kCellW * 0.42f, static_cast<float>(r) * kCellH + kCellH * 0.5f};
      const ink::Affine2 toScreen = ink::Affine2::Translation(pivot) * ink::Affine2::Scale({kPixelsPerUnit, -kPixelsPerUnit});
      canvas.renderer->DrawSprite(Mesh(*row[c]), toScreen);
      canvas.renderer->DrawCircle(pivot, 2.5f, {0.9f, 0.1f, 0.1f, 1});
    }
    ++r;
  }
  SDL_Surface* frame = canvas.Frame();
  ASSERT_TRUE(frame);
  // Every cell drew something: a dark pixel away from the pivot dot.
  r = 0;
  for (const auto& [type, row] : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      int dark = 0;
      for (int y = r * kCellH; y < (r + 1) * kCellH; y += 2)
        for (int x = static_cast<int>(c) * kCellW; x < static_cast<int>(c + 1) * kCellW; x += 2)
          if (ink::test::PixelOf(frame, x, y).r < 120) ++dark;
      EXPECT_GT(dark, 60) << row[c]->Id << " drew almost nothing";
    }
    ++r;
  }
  const std::string path = (ink::test::OutputDir() / "weapon_sheet.png").string();
  EXPECT_TRUE(canvas.target->SavePng(path));
  std::printf("weapon sheet: %s\n", path.c_str());
}

}  // namespace
}  // namespace inkfront
