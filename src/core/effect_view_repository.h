#pragma once
// EffectViewRepository: the battle's visual effects by id ("blood", "tracer", ...), each a template
// to instantiate. File Constants::PATH_EFFECT_VIEW_REPOSITORY:
//   { "version": 1, "Effects": [ { "Id": "tracer", "View": "Prefabs/Effects/tracer" }, ... ] }
#include <string>
#include <vector>

#include "engine/object/fields.h"

namespace inkfront {

struct Effect {
  std::string Id;
  ink::TemplateRef View;

  static void Describe(ink::FieldList<Effect>& f) { f.Field("Id", &Effect::Id).Field("View", &Effect::View); }
};

class EffectViewRepository {
 public:
  EffectViewRepository() = default;
  explicit EffectViewRepository(std::vector<Effect> effects) : Effects(std::move(effects)) {}

  // Reads the catalogue asset; every View must name an existing template. Throws ink::LoadError
  // naming the file and the entry.
  static EffectViewRepository Load(const std::string& assetPath);

  // The template of the first effect with this id; throws std::out_of_range
  // "no such effect by id: <id>" when there is none, so the caller does not go on.
  const ink::TemplateRef& TryGetEffect(const std::string& id) const;

  const std::vector<Effect>& All() const { return Effects; }

  static void Describe(ink::FieldList<EffectViewRepository>& f) { f.Field("Effects", &EffectViewRepository::Effects); }

 private:
  std::vector<Effect> Effects;
};

}  // namespace inkfront
