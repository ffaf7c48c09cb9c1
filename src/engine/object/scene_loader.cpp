#include "engine/object/scene_loader.h"

#include <deque>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/object/layers.h"
#include "engine/object/registry.h"
#include "engine/object/world.h"

namespace ink {
namespace {

constexpr int kMaxTemplateDepth = 16;
// Objects inside objects (templates included), and levels inside one field's value. Checked
// before anything recurses, so a hostile file cannot run the loader out of stack.
constexpr int kMaxObjectDepth = 64;
constexpr int kMaxValueDepth = 32;

// True when `value` nests deeper than `limit` levels (a scalar is level 0); stops at the limit.
bool DeeperThan(const Json& value, int limit) {
  if (!value.is_structured()) return false;
  if (limit == 0) return true;
  for (const auto& item : value)
    if (DeeperThan(item, limit - 1)) return true;
  return false;
}

// A template's component entries, ready to read: their nesting checked and their "type" taken
// out once, not for every bullet and splash made from them. Keyed by the entry's address inside
// its document, which the entry keeps alive, so an address is never reused for another entry.
struct CompiledComponent {
  std::shared_ptr<const Json> document;
  Json fields;
};

// Past this many entries the table starts again (documents read anew after the asset cache was
// cleared would otherwise pile up).
constexpr std::size_t kMaxCompiled = 4096;

std::unordered_map<const Json*, CompiledComponent>& CompiledComponents() {
  static std::unordered_map<const Json*, CompiledComponent> compiled;
  return compiled;
}

struct Reference {
  std::string id;
  std::string where;  // "object 'X': component 'Y'" for the error text
  std::function<void(GameObject*)> assign;
};

// One load: the objects of one file (and of the templates it instantiates).
class Build {
 public:
  Build(World& world, std::string file, std::shared_ptr<const Json> document = nullptr)
      : world_(world), file_(std::move(file)), document_(std::move(document)) {}

  // `depth`: templates being instantiated around this object; `level`: objects above it.
  GameObject* Object(const Json& spec, GameObject* parent, const std::string& parentPath, int depth, int level) {
    if (!spec.is_object()) Fail(parentPath, "an object entry must be a JSON object");
    if (level >= kMaxObjectDepth)
      Fail(parentPath, "objects nest more than " + std::to_string(kMaxObjectDepth) + " deep");
    // Checked before reading: the library throws its own error for a member of another kind.
    if (spec.contains("name") && !spec["name"].is_string()) Fail(parentPath, "'name' must be a text");
    if (spec.contains("id") && !spec["id"].is_string()) Fail(parentPath, "'id' must be a text");
    std::string name = spec.value("name", std::string());
    GameObject* o = nullptr;
    std::string path;
    if (spec.contains("template")) {
      if (!spec["template"].is_string()) Fail(parentPath, "'template' must be a path");
      std::string tpl = spec["template"].get<std::string>();
      path = Join(parentPath, name.empty() ? tpl : name);
      o = FromTemplate(tpl, parent, path, depth, level);
      if (!name.empty()) o->SetName(name);
    } else {
      if (name.empty()) name = spec.value("id", std::string("GameObject"));
      path = Join(parentPath, name);
      o = world_.CreateObject(name, parent);
      if (!parent) roots_.push_back(o);
    }
    Register(spec, o, path);
    for (const auto& [key, value] : spec.items()) {
      try {
        Member(key, value, o, path, depth, level);
      } catch (const FieldError& e) {
        Fail(path, e.what());
      }
    }
    return o;
  }

  void ResolveReferences() {
    for (auto& ref : references_) {
      GameObject* target = nullptr;
      if (auto it = ids_.find(ref.id); it != ids_.end()) {
        target = it->second.Get();
      } else if (auto n = names_.find(ref.id); n != names_.end() && n->second.second == 1) {
        target = n->second.first.Get();
      }
      if (!target) throw LoadError(file_ + ": " + ref.where + ": reference '#" + ref.id + "' names no object of this file");
      try {
        ref.assign(target);
      } catch (const FieldError& e) {
        throw LoadError(file_ + ": " + ref.where + ": " + e.what());
      }
    }
  }

  const std::vector<GameObject*>& Roots() const { return roots_; }
  void AddRoot(GameObject* o) { roots_.push_back(o); }

 private:
  [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
    // Names from the file may hold control characters (a NUL would cut the message short).
    throw LoadError(file_ + ": object '" + (path.empty() ? "?" : PrintableText(path, 400)) + "': " + PrintableText(what, 1000));
  }
  static std::string Join(const std::string& a, const std::string& b) { return a.empty() ? b : a + "/" + b; }

  void Register(const Json& spec, GameObject* o, const std::string& path) {
    if (spec.contains("id")) {
      if (!spec["id"].is_string()) Fail(path, "'id' must be a text");
      std::string id = spec["id"].get<std::string>();
      if (ids_.count(id)) Fail(path, "id '" + id + "' is used twice");
      ids_[id] = o;
    }
    auto& entry = names_[o->Name()];
    entry.first = o;
    entry.second++;
  }

  void Member(const std::string& key, const Json& value, GameObject* o, const std::string& path, int depth,
              int level) {
    LoadContext ctx = Context(path);
    if (key == "name" || key == "id" || key == "template" || key == "override") {
      if (key == "override") Overrides(value, o, path);
    } else if (key == "tag") {
      std::string tag;
      FieldCodec<std::string>::Read(value, tag, ctx);
      o->SetTag(tag);
    } else if (key == "layer") {
      if (auto n = WholeNumber<int>(value); n && value.is_number_integer() && *n >= 0 && *n < Layers::kCount) {
        o->SetLayer(*n);
      } else if (value.is_string() && Layers::Index(value.get<std::string>())) {
        o->SetLayer(*Layers::Index(value.get<std::string>()));
      } else {
        Fail(path, "unknown layer " + JsonExcerpt(value));
      }
    } else if (key == "active") {
      bool active = true;
      FieldCodec<bool>::Read(value, active, ctx);
      o->SetActive(active);
    } else if (key == "position") {
      Vec3 p;
      FieldCodec<Vec3>::Read(value, p, ctx);
      o->GetTransform().SetLocalPosition(p);
    } else if (key == "rotation") {
      Vec3 r;
      FieldCodec<Vec3>::Read(value, r, ctx);
      o->GetTransform().SetLocalEulerAngles(r);
    } else if (key == "scale") {
      Vec3 s;
      FieldCodec<Vec3>::Read(value, s, ctx);
      o->GetTransform().SetLocalScale(s);
    } else if (key == "components") {
      if (!value.is_array()) Fail(path, "'components' must be a list");
      for (const auto& c : value) Component(c, o, path);
    } else if (key == "children") {
      if (!value.is_array()) Fail(path, "'children' must be a list");
      for (const auto& child : value) Object(child, o, path, depth, level + 1);
    } else {
      Fail(path, "unknown member '" + key + "'");
    }
  }

  void Component(const Json& spec, GameObject* o, const std::string& path) {
    if (!spec.is_object() || !spec.contains("type") || !spec["type"].is_string())
      Fail(path, "a component entry needs a \"type\"");
    std::string typeName = spec["type"].get<std::string>();
    const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
    if (!type) Fail(path, "unknown component type '" + typeName + "'");
    std::string where = path + "': component '" + typeName;
    const Json& fields = FieldsOf(spec, where);
    auto c = type->create();
    ink::Component* raw = c.get();
    LoadContext ctx = Context(where);
    try {
      ReadFields(type->fields, raw, fields, ctx, "component");
    } catch (const FieldError& e) {
      Fail(where, e.what());
    }
    o->AddComponent(std::move(c));
  }

  // The entry's fields without its "type"; compiled once for entries of a template document.
  const Json& FieldsOf(const Json& spec, const std::string& where) {
    if (document_) {
      auto& compiled = CompiledComponents();
      if (auto it = compiled.find(&spec); it != compiled.end()) return it->second.fields;
    }
    CheckValueDepth(spec, where);
    Json fields = spec;
    fields.erase("type");
    if (!document_) {
      scratch_.push_back(std::move(fields));
      return scratch_.back();
    }
    auto& compiled = CompiledComponents();
    if (compiled.size() >= kMaxCompiled) compiled.clear();
    return compiled.emplace(&spec, CompiledComponent{document_, std::move(fields)}).first->second.fields;
  }

  void Overrides(const Json& value, GameObject* o, const std::string& path) {
    if (!value.is_object()) Fail(path, "'override' must map component types to fields");
    for (const auto& [typeName, fields] : value.items()) {
      const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
      if (!type) Fail(path, "unknown component type '" + typeName + "' in override");
      ink::Component* target = nullptr;
      for (const auto& c : o->Components())
        if (c->Type() == type) target = c.get();
      if (!target) Fail(path, "override names component '" + typeName + "', which the template does not have");
      std::string where = path + "': component '" + typeName;
      CheckValueDepth(fields, where);
      LoadContext ctx = Context(where);
      try {
        ReadFields(type->fields, target, fields, ctx, "component");
      } catch (const FieldError& e) {
        Fail(where, e.what());
      }
    }
  }

  GameObject* FromTemplate(const std::string& tpl, GameObject* parent, const std::string& path, int depth, int level) {
    if (depth >= kMaxTemplateDepth) Fail(path, "templates nest too deeply (a template that includes itself?)");
    std::shared_ptr<const Json> doc;
    std::string file;
    try {
      file = Assets::PathOf(tpl).string();
      doc = Assets::Json(tpl);
    } catch (const LoadError& e) {
      Fail(path, std::string("template: ") + e.what());
    }
    CheckVersion(*doc, file);
    if (!doc->contains("object")) throw LoadError(file + ": a template needs an \"object\"");
    // A template's ids are its own: build it with its own reference table.
    Build inner(world_, file, doc);
    GameObject* o = inner.Object((*doc)["object"], parent, "", depth + 1, level);
    inner.ResolveReferences();
    if (!parent) roots_.push_back(o);
    return o;
  }

  // A component's fields are copied and walked by recursive code: bound their nesting first.
  void CheckValueDepth(const Json& fields, const std::string& where) const {
    for (const auto& [key, value] : fields.items())
      if (DeeperThan(value, kMaxValueDepth))
        Fail(where, "field '" + key + "' nests more than " + std::to_string(kMaxValueDepth) + " levels deep");
  }

  LoadContext Context(const std::string& where) {
    LoadContext ctx;
    ctx.file = file_;
    ctx.deferReference = [this, where](const std::string& id, std::function<void(GameObject*)> assign) {
      references_.push_back({id, "object '" + where + "'", std::move(assign)});
    };
    ctx.templateExists = [](const std::string& p) { return Assets::Exists(p); };
    return ctx;
  }

 public:
  static void CheckVersion(const Json& doc, const std::string& file) {
    if (!doc.is_object()) throw LoadError(file + ": expected a JSON object at the top");
    if (!doc.contains("version") || !doc["version"].is_number_integer())
      throw LoadError(file + ": missing \"version\"");
    const auto v = WholeNumber<int>(doc["version"]).value_or(std::numeric_limits<int>::max());
    if (v > SceneLoader::kVersion)
      throw LoadError(file + ": version " + std::to_string(v) + " is newer than this game reads (" +
                      std::to_string(SceneLoader::kVersion) + ")");
  }

 private:
  World& world_;
  std::string file_;
  std::shared_ptr<const Json> document_;  // set for a template: its entries are compiled
  std::deque<Json> scratch_;              // entries of a scene, read once
  std::vector<GameObject*> roots_;
  std::map<std::string, Ref<GameObject>> ids_;
  std::map<std::string, std::pair<Ref<GameObject>, int>> names_;
  std::vector<Reference> references_;
};

// Runs `body` inside a batch; on failure removes whatever it made and rethrows.
template <class F>
void Batched(World& world, Build& build, F&& body) {
  world.BeginBatch();
  try {
    body();
    build.ResolveReferences();
  } catch (...) {
    for (GameObject* root : build.Roots()) world.Destroy(root);
    world.FlushDestroys();
    world.EndBatch();
    throw;
  }
  world.EndBatch();
}

}  // namespace

void SceneLoader::LoadScene(World& world, const std::string& name) {
  std::string relative = "Scenes/" + name;
  std::string file = Assets::PathOf(relative).string();
  auto doc = Assets::Json(relative);
  Build::CheckVersion(*doc, file);
  for (const auto& [key, value] : doc->items())
    if (key != "version" && key != "objects" && key != "settings")
      throw LoadError(file + ": unknown member '" + key + "'");
  if (!doc->contains("objects") || !(*doc)["objects"].is_array()) throw LoadError(file + ": a scene needs \"objects\"");
  Build build(world, file, doc);  // a restarted level reads its entries compiled
  Batched(world, build, [&] {
    for (const auto& spec : (*doc)["objects"]) build.Object(spec, nullptr, "", 0, 0);
  });
}

GameObject* SceneLoader::Instantiate(World& world, const std::string& templatePath, GameObject* parent,
                                     std::optional<Vec3> position) {
  Build build(world, "(instantiate)");
  GameObject* made = nullptr;
  Json spec = {{"template", templatePath}};
  Batched(world, build, [&] {
    made = build.Object(spec, parent, "", 0, 0);
    if (position) made->GetTransform().SetPosition(*position);
  });
  return made;
}

std::vector<std::string> SceneLoader::Validate(const std::string& relativePath) {
  std::vector<std::string> problems;
  World scratch;
  try {
    auto doc = Assets::Json(relativePath);
    if (doc->contains("objects")) {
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
