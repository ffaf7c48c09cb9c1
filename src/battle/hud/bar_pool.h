#pragma once
// BarPool: the bars over the creatures in play, made in advance and recycled, so a creature that
// becomes active instantiates nothing. The first free bar, in creation order, goes to each
// creature that becomes active; a dying creature's bar comes back. When every bar is busy the
// creature has none.
#include <cstddef>
#include <vector>

#include "core/damager_args.h"
#include "engine/object/registry.h"

namespace inkfront {

class Creature;
class PoolObject;

class BarPool : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<BarPool>& t) { t.Field("barsPrefab", &BarPool::barsPrefab); }
  static constexpr std::size_t kBarsPerEnable = 150;
  static constexpr int kBarAnchorChild = 8;  // the creature template's bar anchor

  static BarPool* Instance;

  std::vector<ink::Ref<PoolObject>> bars;  // in creation order
  ink::TemplateRef barsPrefab;

  BarPool();
  ~BarPool() override;

  void CreateBar();
  // The bar showing `creature`, or null.
  PoolObject* BarOf(const Creature* creature) const;

  void OnEnable() override;

 private:
  void CreatureActivated(Creature* creature);
  void CreatureDied(const DamagerArgs& args);
};

}  // namespace inkfront
