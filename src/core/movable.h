#pragma once
// IMovable: anything the battle's movement driver moves each frame. Attach/DeAttach register and
// unregister with the driver; the driver calls Move only while the object is inside the scene borders.
namespace ink {
class Transform;
}

namespace inkfront {

class IMovable {
 public:
  virtual ~IMovable() = default;

  // The per-frame movement step.
  virtual void Move() = 0;
  virtual void Attach() = 0;
  virtual void DeAttach() = 0;

  // Whether the object may change its position now; false holds it in place.
  virtual bool IsMovable() const = 0;
  virtual void SetMovable(bool movable) = 0;

  // The object's place in the scene.
  virtual ink::Transform* CurrentTransform() const = 0;
};

}  // namespace inkfront
