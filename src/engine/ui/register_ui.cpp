/*
 * Binds the UI component classes to string names in the shared component registry. Register is a
 * template, so the header of each class is included here. Base classes stay out: Selectable, for
 * one, has a pure virtual OnClick and cannot be created, while its subclass Toggle is listed.
 */
#include "engine/ui/register_ui.h"

#include "engine/object/registry.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/button_call.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/navigable_panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"

namespace ink {

void RegisterUiComponents() {
  auto& r = ComponentRegistry::Instance();
  r.Register<Canvas>("Canvas");
  r.Register<UiRect>("UiRect");
  r.Register<CanvasGroup>("CanvasGroup");
  r.Register<Image>("Image");
  r.Register<Text>("Text");
  r.Register<Button>("Button");
  r.Register<ButtonCall>("ButtonCall");
  r.Register<Toggle>("Toggle");
  r.Register<ScrollView>("ScrollView");
  r.Register<EventTrigger>("EventTrigger");
  r.Register<Joystick>("Joystick");
  r.Register<NavigablePanel>("NavigablePanel");
  r.Register<Animator>("Animator");
}

}  // namespace ink
