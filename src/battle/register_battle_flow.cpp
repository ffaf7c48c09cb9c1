#include "battle/register_battle_flow.h"

#include "battle/series/series_manager.h"
#include "battle/series/series_notification.h"
#include "battle/series/text_notification_manager.h"
#include "engine/object/registry.h"

namespace inkfront {

void RegisterBattleFlowComponents() {
  auto& r = ink::ComponentRegistry::Instance();
  if (r.Find("SeriesManager")) return;
  r.Register<SeriesManager>("SeriesManager");
  r.Register<SeriesNotification>("SeriesNotification");
  r.Register<TextNotificationManager>("TextNotificationManager");
}

}  // namespace inkfront
