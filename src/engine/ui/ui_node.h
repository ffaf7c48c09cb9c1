#pragma once
// One UI object as a canvas saw it in its last layout pass, in draw order (parents before their
// children, earlier siblings before later ones).
#include <vector>

#include "engine/ui/ui_rect.h"

namespace ink {

class GameObject;

struct UiNode {
  GameObject* object = nullptr;
  UiRect* rect = nullptr;          // null for an object without a UiRect: it takes its parent's rectangle
  UiLayout layout;
  float alpha = 1;                 // product of the CanvasGroup alphas on it and above it
  bool interactable = true;        // every CanvasGroup on it and above it is interactable
  bool blocksRaycasts = true;      // every CanvasGroup on it and above it blocks raycasts
  int clip = -1;                   // index of the nearest clipping ancestor (a ScrollView), or -1
  bool clips = false;              // this node clips its descendants to its rectangle
  int end = 0;                     // one past the index of its last descendant
};

using UiNodes = std::vector<UiNode>;

// True when `screenPx` lies inside every clipping rectangle above node `index`.
bool InsideClips(const UiNodes& nodes, int index, Vec2 screenPx);

}  // namespace ink
