/*
 * Reads the effect catalogue from a JSON asset and finds effects by id; a bad version, field or
 * entry stops the load with an error naming the file.
 */
#include "core/effect_view_repository.h"

#include <stdexcept>

#include "engine/object/assets.h"

namespace inkfront {

EffectViewRepository EffectViewRepository::Load(const std::string& assetPath) {
  const std::string file = ink::Assets::PathOf(assetPath).string();
  // Taken by value, so erasing "version" below changes only this copy.
  ink::Json doc = *ink::Assets::Json(assetPath);
  if (!doc.is_object() || doc.value("version", 0) != 1) throw ink::LoadError(file + ": expected \"version\": 1");
  doc.erase("version");
  EffectViewRepository repository;
  ink::LoadContext ctx;
  ctx.file = file;
  ctx.templateExists = [](const std::string& p) { return ink::Assets::Exists(p); };
  try {
    ink::FieldCodec<EffectViewRepository>::Read(doc, repository, ctx);
  } catch (const ink::FieldError& e) {
    throw ink::LoadError(file + ": " + e.what());
  }
  // The index is zero-based: a blank second entry is reported as [1].
  for (std::size_t i = 0; i < repository.Effects.size(); ++i)
    if (repository.Effects[i].Id.empty() || repository.Effects[i].View.Empty())
      throw ink::LoadError(file + ": field 'Effects': [" + std::to_string(i) + "]: needs an Id and a View");
  return repository;
}

// Despite its name, throws on an unknown id; among duplicates the first entry wins.
const ink::TemplateRef& EffectViewRepository::TryGetEffect(const std::string& id) const {
  for (const auto& effect : Effects)
    if (effect.Id == id) return effect.View;
  throw std::out_of_range("no such effect by id: " + id);
}

}  // namespace inkfront
