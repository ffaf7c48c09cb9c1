#include "localization/register_localization.h"

#include "engine/object/registry.h"
#include "localization/localization_service.h"

namespace inkfront {

void RegisterLocalizationComponents() {
  auto& registry = ink::ComponentRegistry::Instance();
  if (!registry.Find("LocalizationService")) registry.Register<LocalizationService>("LocalizationService");
}

}  // namespace inkfront
