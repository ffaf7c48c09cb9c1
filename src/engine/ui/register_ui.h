#pragma once
// Registers the UI component types (Canvas, UiRect, CanvasGroup, Image, Text, Button, Toggle,
// ScrollView, EventTrigger, Joystick, Animator) with the component registry. Safe to call twice.
namespace ink {
void RegisterUiComponents();
}  // namespace ink
