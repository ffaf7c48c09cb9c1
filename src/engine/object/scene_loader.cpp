/*
 * Turns planned documents into live objects. A load opens a batch, walks the plan's objects depth
 * first running their steps in order, and then resolves the references its fields left open, since
 * a field may name an object that comes later in the file. A template gets a nested build with its
 * own ids, while the list of top objects is shared, so a failure at any depth undoes the whole
 * load. Errors travel as exceptions up to the logged entry points, which turn them into false or
 * null.
 */
#include "engine/object/scene_loader.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/object/registry.h"
#include "engine/object/scene_loader_plan.h"
#include "engine/object/world.h"

namespace ink {
namespace {

// A reference read from a field, waiting until the objects of its file exist. `where` stays valid
// because the build holds the plan that owns the text.
struct Reference {
  std::string id;
  const std::string* where;  // "object 'X': component 'Y'" for the error text, held by the plan
  std::function<void(GameObject*)> assign;
};

// One load of one document's plan: the objects of one file (templates it instantiates get their
// own, since a template's ids are its own). Every object made at the top of the load is noted in
// `made`, shared by the whole load, so a failure anywhere removes all of it.
class Build {
 public:
  Build(World& world, std::shared_ptr<const LoadPlan> plan, std::vector<GameObject*>& made)
      : world_(world), plan_(std::move(plan)), made_(made) {
    registered_.reserve(plan_->objects);
    ctx_.file = plan_->file;
    // Captures this build, which is why it cannot be copied, and notes where_ as it stands during
    // the read, so a later error names the right component.
    ctx_.deferReference = [this](const std::string& id, std::function<void(GameObject*)> assign) {
      references_.push_back({id, where_, std::move(assign)});
    };
    ctx_.templateExists = [this](const std::string& path) { return TemplateExists(path); };
  }
  Build(const Build&) = delete;
  Build& operator=(const Build&) = delete;

  // `depth`: templates being instantiated around this object; `level`: objects above it.
  GameObject* Object(const PlannedObject& planned, GameObject* parent, const std::string& parentPath, int depth,
                     int level) {
    if (planned.notAnObject) throw LoadError(planned.early);
    if (level >= LoadPlans::kMaxObjectDepth)
      Fail(parentPath, "objects nest more than " + std::to_string(LoadPlans::kMaxObjectDepth) + " deep");
    if (!planned.early.empty()) throw LoadError(planned.early);
    GameObject* o = nullptr;
    if (planned.link) {
      o = FromTemplate(planned.link->path, &planned.link->plan, parent, planned.path, depth, level);
      // A name given beside the link replaces the one from the template; the steps below then
      // change the finished instance in the same way.
      if (!planned.name.empty()) o->SetName(planned.name);
    } else {
      o = world_.CreateObject(planned.name, parent);
      // Objects further down are not noted, as they go with their top object. For a template at
      // level 0 the nested build does the noting.
      if (level == 0) made_.push_back(o);
    }
    // Registers a template's root under the id given in this file, so references here can reach
    // the root but not the objects inside it. A parent comes before its children.
    registered_.push_back({&planned, o});
    for (const PlannedStep& step : planned.steps) Step(step, o, planned.path, depth, level);
    return o;
  }

  // A template by its asset path, as a load's first object.
  GameObject* Instance(const std::string& templatePath, GameObject* parent) {
    return FromTemplate(templatePath, nullptr, parent, templatePath, 0, 0);
  }

  void ResolveReferences() {
    if (references_.empty()) return;
    std::unordered_map<std::string_view, GameObject*> ids;
    std::unordered_map<std::string_view, std::pair<GameObject*, int>> names;
    for (const auto& [planned, o] : registered_) {
      // emplace keeps the first object when an id occurs twice.
      if (planned->hasId) ids.emplace(planned->id, o);
      auto& entry = names[o->Name()];
      entry.first = o;
      entry.second++;
    }
    for (auto& ref : references_) {
      GameObject* target = nullptr;
      if (auto it = ids.find(ref.id); it != ids.end()) {
        target = it->second;
      } else if (auto n = names.find(ref.id); n != names.end() && n->second.second == 1) {
        // A name serves as a fallback only when it is unique: with two objects called "Door" and
        // no such id, "#Door" is an error.
        target = n->second.first;
      }
      const std::string& file = plan_->file;
      if (!target) throw LoadError(file + ": " + *ref.where + ": reference '#" + ref.id + "' names no object of this file");
      try {
        ref.assign(target);
      } catch (const FieldError& e) {
        throw LoadError(file + ": " + *ref.where + ": " + e.what());
      }
    }
  }

 private:
  [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
    throw LoadError(LoadFailureText(plan_->file, path, what));
  }

  // Runs in plan order, so a planned failure is thrown after the steps before it have taken
  // effect; Batched then removes the objects.
  void Step(const PlannedStep& step, GameObject* o, const std::string& path, int depth, int level) {
    using Kind = PlannedStep::Kind;
    switch (step.kind) {
      case Kind::Fail: throw LoadError(step.text);
      case Kind::Tag: o->SetTag(step.text); break;
      case Kind::Layer: o->SetLayer(step.layer); break;
      case Kind::Active: o->SetActive(step.active); break;
      case Kind::Position: o->GetTransform().SetLocalPosition(step.vector); break;
      case Kind::Rotation: o->GetTransform().SetLocalEulerAngles(step.vector); break;
      case Kind::Scale: o->GetTransform().SetLocalScale(step.vector); break;
      case Kind::Components:
        for (const PlannedComponent& planned : step.components) {
          std::unique_ptr<ink::Component> c = planned.type->create();
          // Fields are read before the component is attached, so the world first meets it with its
          // values set. If reading throws, the unique_ptr still owns it and frees it.
          ReadFields(planned, c.get());
          o->AddComponent(std::move(c), planned.type);
        }
        break;
      case Kind::Children:
        for (const PlannedObject& child : step.children) Object(child, o, path, depth, level + 1);
        break;
      case Kind::Override:
        for (const PlannedComponent& planned : step.components) Override(planned, o, path);
        break;
    }
  }

  void Override(const PlannedComponent& planned, GameObject* o, const std::string& path) {
    ink::Component* target = nullptr;
    // The loop runs on after a match, so among several components of the type the last takes the
    // override.
    for (const auto& c : o->Components())
      if (c->Type() == planned.type) target = c.get();
    if (!target)
      Fail(path, "override names component '" + planned.type->name + "', which the template does not have");
    if (!planned.failure.empty()) throw LoadError(planned.failure);
    ReadFields(planned, target);
  }

  // Leaves where_ and field_ pointing into the plan while a field is read, because the callbacks
  // in ctx_ take no argument that tells which field called them.
  void ReadFields(const PlannedComponent& planned, void* self) {
    where_ = &planned.referenceWhere;
    for (const PlannedField& field : planned.fields) {
      if (!field.info) Fail(planned.where, "unknown field '" + field.unknownName + "'");
      field_ = &field;
      try {
        field.info->read(self, *field.value, ctx_);
      } catch (const FieldError& e) {
        Fail(planned.where, "field '" + field.info->name + "': " + e.what());
      }
    }
    field_ = nullptr;
  }

  // Whether a template named by the field being read exists; each path is looked up once.
  bool TemplateExists(const std::string& path) {
    if (!field_) return Assets::Exists(path);
    auto& known = field_->existingTemplates;
    if (std::find(known.begin(), known.end(), path) != known.end()) return true;
    // A missing template is not remembered, so one added later is found by the next load that uses
    // this plan.
    if (!Assets::Exists(path)) return false;
    known.push_back(path);
    return true;
  }

  // `memo` keeps the template's plan for the next instance made from the same place.
  GameObject* FromTemplate(const std::string& templatePath, std::weak_ptr<const LoadPlan>* memo, GameObject* parent,
                           const std::string& path, int depth, int level) {
    // Depth grows by one per enclosing template, so a template that includes itself ends here with
    // an error instead of endless recursion.
    if (depth >= LoadPlans::kMaxTemplateDepth) Fail(path, "templates nest too deeply (a template that includes itself?)");
    // The memo is weak and does not keep a plan alive; once the plan has expired it is fetched
    // again below.
    std::shared_ptr<const LoadPlan> plan = memo ? memo->lock() : nullptr;
    if (!plan) {
      try {
        std::shared_ptr<const Json> doc = Assets::Json(templatePath);
        plan = LoadPlans::Cached(*doc);
        if (!plan) plan = LoadPlans::Template(doc, Assets::PathOf(templatePath).string());
      } catch (const LoadError& e) {
        Fail(path, std::string("template: ") + e.what());
      }
      // A plan that is incomplete or has failed is not memoised, so the next instance asks for it
      // again.
      if (memo && plan->complete && plan->failure.empty()) *memo = plan;
    }
    if (!plan->failure.empty()) throw LoadError(plan->failure);
    Build inner(world_, plan, made_);
    // Passes `level` on unchanged, so the limit on object nesting counts through template borders,
    // while the error path starts afresh in the template's file.
    GameObject* o = inner.Object(plan->roots.front(), parent, "", depth + 1, level);
    // The template's own references are settled before the outer steps run. References set by an
    // override belong to the outer build, are resolved later and so replace them.
    inner.ResolveReferences();
    return o;
  }

  World& world_;
  std::shared_ptr<const LoadPlan> plan_;
  std::vector<GameObject*>& made_;
  LoadContext ctx_;
  const std::string* where_ = nullptr;  // the component being read, for its references
  const PlannedField* field_ = nullptr;  // the field being read, for its template paths
  std::vector<std::pair<const PlannedObject*, GameObject*>> registered_;
  std::vector<Reference> references_;
};

// Runs `body` inside a batch; on failure removes whatever the load made and rethrows.
template <class F>
void Batched(World& world, std::vector<GameObject*>& made, F&& body) {
  world.BeginBatch();
  try {
    body();
  } catch (...) {
    for (GameObject* root : made) world.Destroy(root);
    // Destruction is carried out before the batch ends, so ending it does not wake objects of a
    // failed load.
    world.FlushDestroys();
    world.EndBatch();
    throw;
  }
  world.EndBatch();
}

}  // namespace

// Adds the scene's objects to the world and removes none that are there. The document's version
// and members are checked before the batch opens, so a malformed one fails before an object is
// made.
void SceneLoader::LoadScene(World& world, const std::string& name) {
  std::string relative = "Scenes/" + name;
  std::string file = Assets::PathOf(relative).string();
  auto doc = Assets::Json(relative);
  LoadPlans::CheckVersion(*doc, file);
  for (const auto& [key, value] : doc->items())
    if (key != "version" && key != "objects" && key != "settings")
      throw LoadError(file + ": unknown member '" + key + "'");
  if (!doc->contains("objects") || !(*doc)["objects"].is_array()) throw LoadError(file + ": a scene needs \"objects\"");
  auto plan = LoadPlans::Scene(doc, file);  // a restarted level reads its plan again
  std::vector<GameObject*> made;
  Build build(world, plan, made);
  Batched(world, made, [&] {
    for (const PlannedObject& root : plan->roots) build.Object(root, nullptr, "", 0, 0);
    build.ResolveReferences();
  });
}

GameObject* SceneLoader::Instantiate(World& world, const std::string& templatePath, GameObject* parent,
                                     std::optional<Vec3> position) {
  // The load's own "file" only names a template that cannot be read at all.
  static const auto kNoPlan = std::make_shared<const LoadPlan>(LoadPlan{.file = "(instantiate)"});
  std::vector<GameObject*> made;
  Build build(world, kNoPlan, made);
  GameObject* instance = nullptr;
  Batched(world, made, [&] {
    instance = build.Instance(templatePath, parent);
    // Set inside the batch, so the instance is already in place when its components awake.
    if (position) instance->GetTransform().SetPosition(*position);
  });
  return instance;
}

// Loads for real into a world of its own that is dropped on return. Loading stops at the first
// error, so the list holds at most one problem.
std::vector<std::string> SceneLoader::Validate(const std::string& relativePath) {
  std::vector<std::string> problems;
  World scratch;
  try {
    auto doc = Assets::Json(relativePath);
    if (doc->contains("objects")) {
      // LoadScene puts "Scenes/" in front again, so the first folder is cut off: "Scenes/a.json"
      // becomes "a.json". Without a slash, npos + 1 wraps to 0 and the whole path is kept.
      std::string name = relativePath.substr(relativePath.find('/') + 1);
      LoadScene(scratch, name);
    } else {
      Instantiate(scratch, relativePath);
    }
  } catch (const std::exception& e) {
    problems.emplace_back(e.what());
  }
  return problems;
}

bool SceneLoader::LoadSceneLogged(World& world, const std::string& name) {
  try {
    LoadScene(world, name);
    return true;
  } catch (const std::exception& e) {
    Log::Error(e.what());
    return false;
  }
}

// Gives null both when there is no current world and when the load fails; only the failure is
// logged.
GameObject* Instantiate(const std::string& templatePath, GameObject* parent) {
  World* world = World::Current();
  if (!world) return nullptr;
  try {
    return SceneLoader::Instantiate(*world, templatePath, parent);
  } catch (const std::exception& e) {
    Log::Error(e.what());
    return nullptr;
  }
}

// The instance becomes a root object, with `position` taken as its world position.
GameObject* Instantiate(const std::string& templatePath, Vec3 position) {
  World* world = World::Current();
  if (!world) return nullptr;
  try {
    return SceneLoader::Instantiate(*world, templatePath, nullptr, position);
  } catch (const std::exception& e) {
    Log::Error(e.what());
    return nullptr;
  }
}

}  // namespace ink
