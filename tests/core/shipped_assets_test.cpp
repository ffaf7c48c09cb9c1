// The catalogues' references into other assets: effect and muzzle templates that play, and sound
// names that the sound files define.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "app/registration.h"
#include "core/constants.h"
#include "core/effect_view_repository.h"
#include "core/item_catalogue.h"
#include "engine/audio/sound_file.h"
#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/register_render.h"
#include "engine/render/vector_sprite.h"
#include "weapons/blood.h"
#include "weapons/tracer_line.h"

namespace inkfront {
namespace {

// Instantiates the template, runs one frame and tells whether a particle effect is playing (or,
// for the tracer, that it draws its line).
void ExpectPlays(const std::string& path) {
  SCOPED_TRACE(path);
  ink::World world;
  ink::GameObject* object = nullptr;
  ASSERT_NO_THROW(object = ink::SceneLoader::Instantiate(world, path));
  if (object->GetComponent<TracerLine>()) return;
  auto* particles = object->GetComponentInChildren<ink::ParticleSystem>();
  ASSERT_TRUE(particles);
  // A blood splash outlives its spray: its own rules remove it after the level's blood time.
  if (!object->GetComponent<Blood>()) {
    EXPECT_TRUE(particles->destroyWhenDone);
  }
  world.Tick(1.0f / 60);
  EXPECT_TRUE(particles->IsAlive()) << "effect '" << particles->effect << "' did not play";
}

class ShippedAssetsTest : public ::testing::Test {
 protected:
  // Effect templates use render and weapon components alike.
  static void SetUpTestSuite() { inkfront::RegisterAllComponents(); }
};

TEST_F(ShippedAssetsTest, EffectCatalogueHasEveryIdTheGameAsksForAndEachPlays) {
  const EffectViewRepository effects = EffectViewRepository::Load(Constants::PATH_EFFECT_VIEW_REPOSITORY);
  for (const std::string& id :
       {std::string("blood"), std::string("blood_meat"), std::string("shot_metal"), std::string("tracer"),
        std::string("boom_grenade"), Constants::EFFECT_SLEEVE, Constants::EFFECT_CLIP, Constants::EFFECT_HEALTH_RESET,
        Constants::EFFECT_ARMOR_RESET, Constants::EFFECT_AMMO_RESET, Constants::EFFECT_LEGS,
        Constants::EFFECT_RATE_OF_ATTACK, Constants::EFFECT_INF_AMMO})
    EXPECT_NO_THROW(effects.TryGetEffect(id)) << id;
  for (const auto& effect : effects.All()) ExpectPlays(effect.View.path);
}

TEST_F(ShippedAssetsTest, EveryMuzzleFlashPlays) {
  const auto repository = LoadItemRepository();
  std::set<std::string> templates;
  for (const auto& w : repository->weaponsSo) templates.insert(w->effectShot.path);
  EXPECT_EQ(templates.size(), ink::EnumTraits<WeaponType>::values.size());  // one per family
  for (const auto& path : templates) ExpectPlays(path);
}

TEST_F(ShippedAssetsTest, EveryWeaponSoundIsDefined) {
  std::set<std::string> clips;
  for (const char* file : {"Sounds/sounds", "Sounds/weapons"})
    for (const auto& clip : ink::ParseSoundFile(ink::Assets::Text(file, ".json"), file)) clips.insert(clip.name);
  const auto repository = LoadItemRepository();
  for (const auto& w : repository->weaponsSo) {
    EXPECT_TRUE(clips.count(w->ClipFire)) << w->Id << ": " << w->ClipFire;
    EXPECT_TRUE(clips.count(w->ClipReload)) << w->Id << ": " << w->ClipReload;
  }
}

TEST_F(ShippedAssetsTest, EveryItemPictureIsAVectorSprite) {
  const auto repository = LoadItemRepository();
  std::vector<const ItemSO*> items;
  for (const auto& w : repository->weaponsSo) items.push_back(w.get());
  for (const auto& c : repository->clothsSo) items.push_back(c.get());
  for (const auto& g : repository->grenadesSo) items.push_back(g.get());
  for (const auto& m : repository->medSo) items.push_back(m.get());
  for (const ItemSO* item : items) {
    std::string error;
    EXPECT_TRUE(ink::LoadVectorSprite(ink::Assets::PathOf(item->SpriteMain), &error)) << item->ToString() << ": " << error;
  }
}

}  // namespace
}  // namespace inkfront
