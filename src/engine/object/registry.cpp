/*
 * Holds one entry per component type name, found by name or by C++ type. Entries live on the heap
 * and are not removed, so the pointers that components and load plans keep to them stay valid as
 * the maps grow.
 */
#include "engine/object/registry.h"

#include <stdexcept>

namespace ink {

const FieldInfo* ComponentType::FindField(std::string_view field) const {
  for (const auto& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

const std::function<void(Component&)>* ComponentType::FindMethod(std::string_view method) const {
  for (const auto& [name, fn] : methods)
    if (name == method) return &fn;
  return nullptr;
}

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

ComponentType& ComponentRegistry::Add(std::string name, std::type_index type,
                                      std::function<std::unique_ptr<Component>()> create) {
  // Registering the same name and type again returns the existing entry and keeps its first
  // factory.
  if (auto it = byName_.find(name); it != byName_.end()) {
    if (it->second->type != type)
      throw std::logic_error("component type name registered twice: " + name);
    return *it->second;
  }
  auto t = std::make_unique<ComponentType>();
  t->name = name;
  t->type = type;
  t->create = std::move(create);
  ComponentType& ref = *t;
  // A type registered under two names is found by type as the later one.
  byType_[type] = t.get();
  byName_.emplace(std::move(name), std::move(t));
  return ref;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
  const ComponentType* t = Find(name);
  if (!t) return nullptr;
  auto c = t->create();
  // Set here so that GameObject::Attach keeps the type of the requested name instead of looking it
  // up.
  c->type_ = t;
  return c;
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> out;
  for (const auto& [name, t] : byName_) out.push_back(name);
  return out;
}

}  // namespace ink
