#pragma once
// ArrowManager: two screen-edge arrows with a distance readout pointing from the player to a target
// (by default the creature tagged "boss"; missions point it elsewhere). Hidden when close.
#include <string>

#include "engine/object/registry.h"
#include "engine/ui/text.h"

namespace inkfront {

class ArrowManager : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<ArrowManager>& t) {
    t.Field("targetFrom", &ArrowManager::targetFrom)
        .Field("targetTo", &ArrowManager::targetTo)
        .Field("tagTo", &ArrowManager::tagTo)
        .Field("leftArrow", &ArrowManager::leftArrow)
        .Field("rightArrow", &ArrowManager::rightArrow)
        .Field("rightText", &ArrowManager::rightText)
        .Field("leftText", &ArrowManager::leftText)
        .Field("distanceHidingArrows", &ArrowManager::_distanceHidingArrows);
  }
  ink::Ref<ink::GameObject> targetFrom, targetTo;
  std::string tagTo = "boss";
  ink::Ref<ink::GameObject> leftArrow, rightArrow;
  ink::Ref<ink::Text> rightText, leftText;
  float _distance = 0;
  float _distanceHidingArrows = 5;

  bool isHiding() const { return _distance <= _distanceHidingArrows; }

  void OnEnable() override;
  void Update() override;
};

}  // namespace inkfront
