/*
 * Compiles a parsed scene or template document into a LoadPlan, the list of steps the loader
 * replays to build objects. LoadPlans::Template and LoadPlans::Scene first look in a table keyed
 * by document address; on a miss a Compiler walks the JSON recursively, filling the plan's roots,
 * steps and components in place. A fault in an object is written into the plan at the point where
 * building must stop, and Stop then unwinds the whole walk. Only plans without a fault enter the
 * table; a faulty one is still returned, so the caller can build up to the fault and report it.
 */
#include "engine/object/scene_loader_plan.h"

#include <limits>
#include <set>
#include <unordered_map>

#include "engine/object/layers.h"
#include "engine/object/registry.h"
#include "engine/object/scene_loader.h"

namespace ink {
namespace {

// Past this many plans the table starts again (documents read anew after the asset cache was
// cleared would otherwise pile up).
constexpr std::size_t kMaxPlans = 1024;

// Keyed by address, not content. A stored plan shares ownership of its document, so no other
// document can take that address while the entry exists.
std::unordered_map<const Json*, std::shared_ptr<const LoadPlan>>& Plans() {
  static std::unordered_map<const Json*, std::shared_ptr<const LoadPlan>> plans;
  return plans;
}

// True when `value` nests deeper than `limit` levels (a scalar is level 0); stops at the limit.
bool DeeperThan(const Json& value, int limit) {
  if (!value.is_structured()) return false;
  // An array or object met with no levels left is too deep, even an empty one. With limit 1, [5]
  // passes, but [[5]] reaches the inner array at limit 0 and answers true.
  if (limit == 0) return true;
  for (const auto& item : value)
    if (DeeperThan(item, limit - 1)) return true;
  return false;
}

std::string Join(const std::string& a, const std::string& b) { return a.empty() ? b : a + "/" + b; }

// Thrown once a failure is planned: nothing after it in the document is ever reached.
struct Stop {};

// Walks a document in the order the loader builds it, so that each planned failure sits where
// building would have stopped.
class Compiler {
 public:
  explicit Compiler(LoadPlan& plan) : plan_(plan) {}

  // `level` is 0 for a root and grows by one per "children" list. The checks up to the name run
  // before `out.path` is known, so their failures go to `out.early` under the parent's path; later
  // ones become steps.
  void Object(const Json& spec, const std::string& parentPath, int level, PlannedObject& out) {
    ++plan_.objects;
    if (!spec.is_object()) {
      out.notAnObject = true;
      EarlyFail(out, parentPath, "an object entry must be a JSON object");
    }
    // Levels 0 to 63 pass and 64 is refused. Only nesting inside this document counts here, as a
    // named template is linked and not walked.
    if (level >= LoadPlans::kMaxObjectDepth)
      EarlyFail(out, parentPath, "objects nest more than " + std::to_string(LoadPlans::kMaxObjectDepth) + " deep");
    if (spec.contains("name") && !spec["name"].is_string()) EarlyFail(out, parentPath, "'name' must be a text");
    if (spec.contains("id") && !spec["id"].is_string()) EarlyFail(out, parentPath, "'id' must be a text");
    std::string name = spec.value("name", std::string());
    if (spec.contains("template")) {
      if (!spec["template"].is_string()) EarlyFail(out, parentPath, "'template' must be a path");
      auto link = std::make_unique<TemplateLink>();
      link->path = spec["template"].get<std::string>();
      // An unnamed instance shows its template path in messages, while `out.name` stays empty to
      // tell the loader that no name was given.
      out.path = Join(parentPath, name.empty() ? link->path : name);
      out.link = std::move(link);
      out.name = name;
    } else {
      // An empty name counts as none: the id stands in, then "GameObject".
      if (name.empty()) name = spec.value("id", std::string("GameObject"));
      out.path = Join(parentPath, name);
      out.name = name;
    }
    if (spec.contains("id")) {
      out.id = spec["id"].get<std::string>();
      out.hasId = true;
      // The id is claimed before the members are walked, so a child repeating its parent's id is
      // the one that fails.
      if (!ids_.insert(out.id).second) Fail(out.steps, out.path, "id '" + out.id + "' is used twice");
    }
    for (const auto& [key, value] : spec.items()) {
      // Codecs report a bad value as FieldError, which becomes a Fail step of this object. Stop is
      // a different type and passes through; a child's FieldError is already caught in the child's
      // own call, so the message carries the right path.
      try {
        Member(key, value, out, level);
      } catch (const FieldError& e) {
        Fail(out.steps, out.path, e.what());
      }
    }
  }

 private:
  [[noreturn]] void EarlyFail(PlannedObject& out, const std::string& path, const std::string& what) {
    out.early = LoadFailureText(plan_.file, path, what);
    plan_.complete = false;
    throw Stop{};
  }
  // Steps planned earlier stay in front of the Fail step. Growing `steps` may move its elements
  // and leave a caller's PlannedStep reference dangling, which is harmless only because this
  // throws.
  [[noreturn]] void Fail(std::vector<PlannedStep>& steps, const std::string& path, const std::string& what) {
    PlannedStep& step = steps.emplace_back();
    step.kind = PlannedStep::Kind::Fail;
    step.text = LoadFailureText(plan_.file, path, what);
    plan_.complete = false;
    throw Stop{};
  }

  // The reference holds until the next step is added to the same object.
  PlannedStep& Add(PlannedObject& out, PlannedStep::Kind kind) {
    PlannedStep& step = out.steps.emplace_back();
    step.kind = kind;
    return step;
  }

  void Member(const std::string& key, const Json& value, PlannedObject& out, int level) {
    LoadContext none;
    using Kind = PlannedStep::Kind;
    // Object has already dealt with these three; the empty branch keeps them from being reported
    // as unknown members.
    if (key == "name" || key == "id" || key == "template") {
    } else if (key == "override") {
      Overrides(value, out);
    } else if (key == "tag") {
      std::string tag;
      FieldCodec<std::string>::Read(value, tag, none);
      Add(out, Kind::Tag).text = std::move(tag);
    } else if (key == "layer") {
      // The integer test also refuses a number written as 3.0, which then ends in the "unknown
      // layer" failure.
      if (auto n = WholeNumber<int>(value); n && value.is_number_integer() && *n >= 0 && *n < Layers::kCount) {
        Add(out, Kind::Layer).layer = *n;
      } else if (value.is_string() && Layers::Index(value.get<std::string>())) {
        Add(out, Kind::Layer).layer = *Layers::Index(value.get<std::string>());
      } else {
        Fail(out.steps, out.path, "unknown layer " + JsonExcerpt(value));
      }
    } else if (key == "active") {
      bool active = true;
      FieldCodec<bool>::Read(value, active, none);
      Add(out, Kind::Active).active = active;
    } else if (key == "position" || key == "rotation" || key == "scale") {
      Vec3 v;
      FieldCodec<Vec3>::Read(value, v, none);
      Add(out, key == "position" ? Kind::Position : key == "rotation" ? Kind::Rotation : Kind::Scale).vector = v;
    } else if (key == "components") {
      if (!value.is_array()) Fail(out.steps, out.path, "'components' must be a list");
      // Added before its entries are read: if the third component is unknown, the plan holds a
      // step with the first two, then the Fail step.
      PlannedStep& step = Add(out, Kind::Components);
      for (const auto& c : value) Component(c, out, step);
    } else if (key == "children") {
      if (!value.is_array()) Fail(out.steps, out.path, "'children' must be a list");
      PlannedStep& step = Add(out, Kind::Children);
      // The recursion writes only into the new child's own vectors, so `step` and the child's
      // reference stay valid until it returns.
      for (const auto& child : value) Object(child, out.path, level + 1, step.children.emplace_back());
    } else {
      Fail(out.steps, out.path, "unknown member '" + key + "'");
    }
  }

  // `steps` receives a failure; a component that is planned joins `step`.
  void Component(const Json& spec, PlannedObject& out, PlannedStep& step) {
    if (!spec.is_object() || !spec.contains("type") || !spec["type"].is_string())
      Fail(out.steps, out.path, "a component entry needs a \"type\"");
    const std::string typeName = spec["type"].get<std::string>();
    const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
    if (!type) Fail(out.steps, out.path, "unknown component type '" + typeName + "'");
    PlannedComponent planned = Start(type, out.path);
    // Checked before any field is planned, so what the plan's fields point to is bounded in depth.
    if (std::string problem = ValueDepthProblem(spec); !problem.empty()) Fail(out.steps, planned.where, problem);
    for (const auto& [key, value] : spec.items())
      if (key != "type") AddField(planned, key, value);
    step.components.push_back(std::move(planned));
    // A field the type does not have stops the load when it is read.
    if (!step.components.back().fields.empty() && !step.components.back().fields.back().info) Stopped();
  }

  void Overrides(const Json& value, PlannedObject& out) {
    if (!value.is_object()) Fail(out.steps, out.path, "'override' must map component types to fields");
    PlannedStep& step = Add(out, PlannedStep::Kind::Override);
    for (const auto& [typeName, fields] : value.items()) {
      const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
      if (!type) Fail(out.steps, out.path, "unknown component type '" + typeName + "' in override");
      // The entry joins the step before its fields are checked, so a refusal is stored in its
      // `failure` and not as a Fail step. That lets the loader check the target component first.
      PlannedComponent& planned = step.components.emplace_back(Start(type, out.path));
      if (std::string problem = ValueDepthProblem(fields); !problem.empty()) {
        planned.failure = LoadFailureText(plan_.file, planned.where, problem);
        Stopped();
      }
      if (!fields.is_object()) {
        planned.failure =
            LoadFailureText(plan_.file, planned.where, "expected an object for component, got " + Shown(fields));
        Stopped();
      }
      for (const auto& [key, v] : fields.items()) AddField(planned, key, v);
      if (!planned.fields.empty() && !planned.fields.back().info) Stopped();
    }
  }

  PlannedComponent Start(const ComponentType* type, const std::string& path) const {
    PlannedComponent planned;
    planned.type = type;
    // The quotes are left unbalanced because LoadFailureText adds the outer pair: path "Gun" and
    // type "Mover" read as object 'Gun': component 'Mover'.
    planned.where = path + "': component '" + type->name;
    planned.referenceWhere = "object '" + planned.where + "'";
    return planned;
  }

  // Adds a field to read; past an unknown one nothing is planned (reading stops there).
  void AddField(PlannedComponent& planned, const std::string& key, const Json& value) const {
    if (!planned.fields.empty() && !planned.fields.back().info) return;
    PlannedField& field = planned.fields.emplace_back();
    for (const auto& f : planned.type->fields)
      if (f.name == key) field.info = &f;  // the last of a name, as reading by name finds it
    if (!field.info) field.unknownName = key;
    // Points into the document, which the plan keeps alive.
    field.value = &value;
  }

  // For failures already recorded in a component, as a null `info` or a `failure` text; no Fail
  // step is added.
  [[noreturn]] void Stopped() {
    plan_.complete = false;
    throw Stop{};
  }

  // A component's fields are walked by recursive code: bound their nesting first.
  static std::string ValueDepthProblem(const Json& fields) {
    for (const auto& [key, value] : fields.items())
      if (DeeperThan(value, LoadPlans::kMaxValueDepth))
        return "field '" + key + "' nests more than " + std::to_string(LoadPlans::kMaxValueDepth) + " levels deep";
    return {};
  }

  LoadPlan& plan_;
  std::set<std::string> ids_;  // a document's ids are its own
};

std::shared_ptr<LoadPlan> NewPlan(const std::shared_ptr<const Json>& document, const std::string& file) {
  auto plan = std::make_shared<LoadPlan>();
  plan->file = file;
  plan->document = document;
  return plan;
}

// Expects a plan whose document is not in the table yet, since emplace would not replace an entry.
// Clearing drops only the table's share: plans still held elsewhere live on, while a
// TemplateLink's weak pointer may expire and needs a new lookup.
std::shared_ptr<const LoadPlan> Keep(std::shared_ptr<LoadPlan> plan) {
  if (plan->complete && plan->failure.empty()) {
    auto& plans = Plans();
    if (plans.size() >= kMaxPlans) plans.clear();
    plans.emplace(plan->document.get(), plan);
  }
  return plan;
}

}  // namespace

std::string LoadFailureText(const std::string& file, const std::string& path, const std::string& what) {
  // Names from the file may hold control characters (a NUL would cut the message short).
  return file + ": object '" + (path.empty() ? "?" : PrintableText(path, 400)) + "': " + PrintableText(what, 1000);
}

std::shared_ptr<const LoadPlan> LoadPlans::Cached(const Json& document) {
  auto& plans = Plans();
  auto it = plans.find(&document);
  return it == plans.end() ? nullptr : it->second;
}

void LoadPlans::CheckVersion(const Json& doc, const std::string& file) {
  if (!doc.is_object()) throw LoadError(file + ": expected a JSON object at the top");
  if (!doc.contains("version") || !doc["version"].is_number_integer()) throw LoadError(file + ": missing \"version\"");
  // A number that does not fit an int counts as the largest int, and so is refused as too new.
  const auto v = WholeNumber<int>(doc["version"]).value_or(std::numeric_limits<int>::max());
  if (v > SceneLoader::kVersion)
    throw LoadError(file + ": version " + std::to_string(v) + " is newer than this game reads (" +
                    std::to_string(SceneLoader::kVersion) + ")");
}

std::shared_ptr<const LoadPlan> LoadPlans::Template(const std::shared_ptr<const Json>& document,
                                                    const std::string& file) {
  if (auto plan = Cached(*document)) return plan;
  auto plan = NewPlan(document, file);
  try {
    CheckVersion(*document, file);
    if (!document->contains("object")) throw LoadError(file + ": a template needs an \"object\"");
  } catch (const LoadError& e) {
    // A refused document yields a plan with a message and no roots. It bypasses Keep, so the next
    // request checks the document again.
    plan->failure = e.what();
    return plan;
  }
  try {
    Compiler(*plan).Object((*document)["object"], "", 0, plan->roots.emplace_back());
  } catch (const Stop&) {
  }
  return Keep(plan);
}

// Unlike Template, this does not check the version or that "objects" exists; the caller must have
// done both, as indexing a const document needs the key to be there.
std::shared_ptr<const LoadPlan> LoadPlans::Scene(const std::shared_ptr<const Json>& document, const std::string& file) {
  if (auto plan = Cached(*document)) return plan;
  auto plan = NewPlan(document, file);
  // One Compiler serves all roots, so an id must be unique across the whole scene.
  Compiler compiler(*plan);
  try {
    // Stop leaves the loop as well: objects after the faulty one get no plan.
    for (const auto& spec : (*document)["objects"]) compiler.Object(spec, "", 0, plan->roots.emplace_back());
  } catch (const Stop&) {
  }
  return Keep(plan);
}

}  // namespace ink
