#pragma once
// The registry of component types. A type registers once, by name, with its serialised fields and
// the operations that can be called by name (Invoke):
//
//   class Mover : public ink::Component {
//    public:
//     static void Describe(ink::TypeBuilder<Mover>& t) {
//       t.Field("speed", &Mover::speed).Field("target", &Mover::target).Method("Stop", &Mover::Stop);
//     }
//     float speed = 1; ink::Ref<ink::GameObject> target;
//     void Stop();
//   };
//   ink::ComponentRegistry::Instance().Register<Mover>("Mover");
//
// Loading, validation and saving all read that one declaration.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/component_cast.h"
#include "engine/object/fields.h"
#include "engine/object/component_hooks.h"

namespace ink {

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<std::pair<std::string, std::function<void(Component&)>>> methods;
  std::uint8_t frameHooks = kAllFrameHooks;  // the per-frame hooks the type overrides (component_hooks.h)
  std::uint8_t messageHooks = kAllMessageHooks;  // the messages the type handles (component_hooks.h)
  // What its components were found to be when searched as other types; learned as they are asked.
  mutable TypeCasts casts;

  const FieldInfo* FindField(std::string_view field) const;
  const std::function<void(Component&)>* FindMethod(std::string_view method) const;
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& type) : type_(type), fields_(type.fields) {}
  template <class F, class Base>
    requires std::is_base_of_v<Base, T>
  TypeBuilder& Field(std::string name, F Base::*member) {
    fields_.Field(std::move(name), member);
    return *this;
  }
  template <class Base>
    requires std::is_base_of_v<Base, T>
  TypeBuilder& Method(std::string name, void (Base::*method)()) {
    type_.methods.emplace_back(std::move(name), [method](Component& c) { (static_cast<T&>(c).*method)(); });
    return *this;
  }

 private:
  ComponentType& type_;
  FieldList<T> fields_;
};

template <class T>
concept DescribedComponent = requires(TypeBuilder<T>& b) { T::Describe(b); };

class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  // Registers T under `name`; registering the same name twice for another type is a fault in the
  // program, reported by an exception at start-up.
  template <class T>
  TypeBuilder<T> Register(std::string name) {
    ComponentType& type = Add(std::move(name), typeid(T), [] { return std::unique_ptr<Component>(new T()); });
    type.frameHooks = FrameHooksOf<T>();
    type.messageHooks = MessageHooksOf<T>();
    TypeBuilder<T> builder(type);
    if constexpr (DescribedComponent<T>) {
      if (type.fields.empty() && type.methods.empty()) T::Describe(builder);
    }
    return builder;
  }

  const ComponentType* Find(std::string_view name) const;
  const ComponentType* Find(std::type_index type) const;
  std::unique_ptr<Component> Create(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  ComponentType& Add(std::string name, std::type_index type, std::function<std::unique_ptr<Component>()> create);
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
  std::map<std::type_index, ComponentType*> byType_;
};

}  // namespace ink
