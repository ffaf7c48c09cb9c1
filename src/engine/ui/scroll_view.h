#pragma once
// ScrollView: a viewport (this object's rectangle, which clips what is drawn and pressed inside it)
// over a larger `content` rectangle that a drag moves. normalizedPosition is 0..1 per axis:
// x 0 shows the content's left edge, 1 its right edge; y 1 shows its top, 0 its bottom. The
// content is pinned by its top-left corner (its anchors and pivot are set to 0,1) and sized by its
// sizeDelta. An axis whose content fits in the viewport does not scroll.
#include "engine/object/event.h"
#include "engine/object/registry.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/ui_rect.h"

namespace ink {

class ScrollView : public UiBehaviour {
 public:
  static void Describe(TypeBuilder<ScrollView>& t) {
    t.Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("normalizedPosition", &ScrollView::normalizedPosition_);
  }

  Ref<UiRect> content;
  bool horizontal = false;
  bool vertical = true;

  Vec2 NormalizedPosition() const { return normalizedPosition_; }
  // Clamps to 0..1, moves the content and raises onValueChanged when the position changes.
  void SetNormalizedPosition(Vec2 position);
  Event<Vec2> onValueChanged;

  // How far the content reaches beyond the viewport, reference pixels (0 when it fits).
  Vec2 Overflow() const;

  void Start() override { PlaceContent(); }
  bool Drags() const override { return true; }
  void OnUiDrag(const PointerEvent& e) override;

 private:
  void PlaceContent();
  Vec2 normalizedPosition_{0, 1};
};

}  // namespace ink
