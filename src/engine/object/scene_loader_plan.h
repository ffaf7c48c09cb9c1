#pragma once
// The compiled form of a scene or template document: what the loader would do for each object,
// worked out once per document. Names are resolved to component types and their fields, values to
// tags, layers and vectors, and every structural fault to the message the load would stop with at
// that point. Building an instance then walks this plan instead of the JSON: no map lookups by
// name, no copies of the document, no member names compared.
//
// Only the loader (scene_loader.cpp) reads it. Plans keep their document alive, so the JSON values
// they point at stay valid for as long as the plan does.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/object/fields.h"

namespace ink {

struct ComponentType;
struct LoadPlan;

// `file: object 'path': what`, as every loader message reads.
std::string LoadFailureText(const std::string& file, const std::string& path, const std::string& what);

struct PlannedField {
  const FieldInfo* info = nullptr;  // null: the type has no such field, a failure when reached
  std::string unknownName;          // that field's name
  const Json* value = nullptr;
  // Template paths this value names that were found to exist (they are checked once, not per
  // instance; a missing one is asked again, as it may be written yet).
  mutable std::vector<std::string> existingTemplates;
};

struct PlannedComponent {
  const ComponentType* type = nullptr;
  std::string where;           // "<object path>': component '<type>", for messages
  std::string referenceWhere;  // "object '<where>'", for a reference that names nothing
  std::string failure;         // an override whose fields are refused: the message, after the target check
  std::vector<PlannedField> fields;
};

struct PlannedObject;

struct PlannedStep {
  enum class Kind { Fail, Tag, Layer, Active, Position, Rotation, Scale, Components, Children, Override };
  Kind kind = Kind::Fail;
  std::string text;  // Fail: the whole message; Tag: the tag
  int layer = 0;
  bool active = true;
  Vec3 vector;
  std::vector<PlannedComponent> components;  // Components, and Override (one per overridden type)
  std::vector<PlannedObject> children;
};

// An object made from another template; that template's plan is found on first use.
struct TemplateLink {
  std::string path;
  mutable std::weak_ptr<const LoadPlan> plan;  // the cache owns it; expired when the cache starts again
};

struct PlannedObject {
  std::string early;         // a failure before the object is made (after the nesting check)
  bool notAnObject = false;  // that failure comes even before the nesting check
  std::string name;          // plain: the name it is made with; an instance: the name given, or ""
  std::string path;          // for messages
  bool hasId = false;
  std::string id;
  std::unique_ptr<TemplateLink> link;  // set for an instance of a template
  std::vector<PlannedStep> steps;      // the members, in the order the document lists them
};

struct LoadPlan {
  std::string file;
  std::shared_ptr<const Json> document;
  std::string failure;  // the whole document is refused (version, no "object"): the message
  bool complete = true; // false when a step fails: such a plan is never cached
  std::size_t objects = 0;  // objects of this document (not of the templates it names)
  std::vector<PlannedObject> roots;  // a template has one
};

class LoadPlans {
 public:
  // Plans of a template document ({"object": ...}) and of a scene's "objects", compiled once per
  // document (a document read anew after the asset cache was cleared is compiled anew).
  static std::shared_ptr<const LoadPlan> Template(const std::shared_ptr<const Json>& document, const std::string& file);
  static std::shared_ptr<const LoadPlan> Scene(const std::shared_ptr<const Json>& document, const std::string& file);
  // The plan compiled for `document`, or null.
  static std::shared_ptr<const LoadPlan> Cached(const Json& document);
  // Throws LoadError for a document that is not an object, lacks "version" or is too new.
  static void CheckVersion(const Json& document, const std::string& file);

  static constexpr int kMaxTemplateDepth = 16;
  // Objects inside objects (templates included), and levels inside one field's value. Checked
  // before anything recurses, so a hostile file cannot run the loader out of stack.
  static constexpr int kMaxObjectDepth = 64;
  static constexpr int kMaxValueDepth = 32;
};

}  // namespace ink
