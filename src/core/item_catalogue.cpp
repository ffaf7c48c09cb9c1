/*
 * Turns the catalogue document into a repository in two stages: first every list is read while
 * problems pile up, then either one error carries them all or the repository is built.
 * LoadItemRepository fetches the asset and passes it to ReadItemRepository, which drives a single
 * Reader through the lists. The item lists share one path, differing only in the Check function
 * that judges a decoded item's values. Skins come last because they point at cloth objects already
 * read.
 */
#include "core/item_catalogue.h"

#include <set>
#include <string_view>
#include <vector>

#include "engine/object/assets.h"

namespace inkfront {

namespace {

// Player state that a fresh catalogue may leave out.
const std::set<std::string, std::less<>> kOptionalFields = {"IsBuyed", "Amount"};
// The accepted top-level members; a list missing from this set is reported as unknown even if it
// is read below.
const std::set<std::string, std::less<>> kLists = {"version", "weaponsSo", "clothsSo", "grenadesSo", "medSo",
                                                   "skinSo"};

// Collects problems instead of throwing, so one run covers the whole document. What it returns is
// usable only while Problems() is empty.
class Reader {
 public:
  explicit Reader(std::string file) : file_(std::move(file)) {
    // Copies from file_, since the parameter has already been moved from.
    ctx_.file = file_;
    ctx_.templateExists = [](const std::string& p) { return ink::Assets::Exists(p); };
  }

  void Problem(const std::string& where, const std::string& what) { problems_.push_back(file_ + ": " + where + ": " + what); }
  const std::vector<std::string>& Problems() const { return problems_; }

  // Reads one list of definitions; broken entries are reported and left out.
  template <class T, class Check>
  std::vector<std::shared_ptr<T>> List(const ink::Json& doc, const char* name, Check check) {
    std::vector<std::shared_ptr<T>> out;
    const ink::Json* list = ListOf(doc, name);
    if (!list) return out;
    std::set<std::string, std::less<>> ids;
    for (std::size_t i = 0; i < list->size(); ++i) {
      const ink::Json& entry = (*list)[i];
      std::string where = std::string(name) + "[" + std::to_string(i) + "]";
      // The Id joins the position only when it can be read, giving for example weaponsSo[0]
      // 'pistol_p9'; otherwise the position alone identifies the entry.
      if (entry.is_object() && entry.contains("Id") && entry["Id"].is_string())
        where += " '" + entry["Id"].get<std::string>() + "'";
      if (auto item = Entry<T>(entry, where, check)) {
        // Only entries that passed their checks claim an Id, so a broken entry does not make a
        // later one a duplicate. Ids are compared exactly and within one list.
        if (!ids.insert(item->Id).second) {
          Problem(where, "duplicated Id '" + item->Id + "'");
          continue;
        }
        out.push_back(std::move(item));
      }
    }
    return out;
  }

  // Resolves each pair against the cloths just read, not through ItemRepository::Instance(),
  // because this catalogue is not published yet.
  std::vector<std::shared_ptr<SkinSO>> Skins(const ink::Json& doc, const std::vector<std::shared_ptr<ClothSO>>& cloths) {
    std::vector<std::shared_ptr<SkinSO>> out;
    const ink::Json* list = ListOf(doc, "skinSo");
    if (!list) return out;
    const ClothType expected[2] = {ClothType::helmets, ClothType::backpacks};
    for (std::size_t i = 0; i < list->size(); ++i) {
      const std::string where = "skinSo[" + std::to_string(i) + "]";
      const ink::Json& entry = (*list)[i];
      // The tests run left to right, so each lookup happens only after the check that makes it
      // valid. The size test also refuses extra members.
      if (!entry.is_object() || entry.size() != 1 || !entry.contains("Clots") || !entry["Clots"].is_array() ||
          entry["Clots"].size() != 2) {
        Problem(where, "expected {\"Clots\": [helmet Id, backpack Id]}");
        continue;
      }
      auto skin = std::make_shared<SkinSO>();
      bool ok = true;
      for (std::size_t k = 0; k < 2; ++k) {
        const ink::Json& id = entry["Clots"][k];
        // The skin shares the catalogue's own cloth object. Id and type must both match, so a
        // backpack's Id in position 0 finds nothing, and neither does null.
        for (const auto& c : cloths)
          if (id.is_string() && c->Id == id.get<std::string>() && c->Type == expected[k]) skin->Clots[k] = c;
        if (!skin->Clots[k]) {
          Problem(where, "'Clots'[" + std::to_string(k) + "]: no " + std::string(ink::EnumName(expected[k])) +
                             " entry " + ink::JsonExcerpt(id) + " in clothsSo");
          ok = false;
        }
      }
      if (ok) out.push_back(std::move(skin));
    }
    return out;
  }

 private:
  // Returns a pointer into doc, which must outlive its use, or null once the problem is noted. An
  // empty list is accepted.
  const ink::Json* ListOf(const ink::Json& doc, const char* name) {
    if (!doc.contains(name)) {
      Problem(name, "missing list");
      return nullptr;
    }
    if (!doc[name].is_array()) {
      Problem(name, "expected a list");
      return nullptr;
    }
    return &doc[name];
  }

  // Decodes one entry in steps: shape, required fields, field values, then the rules for its kind.
  // A failed step ends the work, since later ones rely on it, but all missing fields and all
  // broken rules are reported together. Returns null if anything was wrong.
  template <class T, class Check>
  std::shared_ptr<T> Entry(const ink::Json& entry, const std::string& where, Check check) {
    if (!entry.is_object()) {
      Problem(where, "expected an object, got " + ink::JsonExcerpt(entry));
      return nullptr;
    }
    bool ok = true;
    for (const auto& field : ink::FieldCodec<T>::Fields())
      if (!entry.contains(field.name) && !kOptionalFields.count(field.name)) {
        Problem(where, "missing field '" + field.name + "'");
        ok = false;
      }
    if (!ok) return nullptr;
    auto item = std::make_shared<T>();
    try {
      ink::FieldCodec<T>::Read(entry, *item, ctx_);
    } catch (const ink::FieldError& e) {
      Problem(where, e.what());
      return nullptr;
    }
    // Rules shared by all kinds and those from check go into one list, so each message gets the
    // same position prefix.
    std::vector<std::string> wrong;
    if (item->Id.empty()) wrong.push_back("'Id' must not be empty");
    if (item->Cost < 0) wrong.push_back("'Cost' must not be negative");
    if (!ink::Assets::Exists(item->SpriteMain)) wrong.push_back("'SpriteMain': no sprite at '" + item->SpriteMain + "'");
    check(*item, wrong);
    for (const auto& w : wrong) Problem(where, w);
    return wrong.empty() ? item : nullptr;
  }

  std::string file_;
  ink::LoadContext ctx_;
  std::vector<std::string> problems_;
};

// Ammo needs at least 1, while Magazine may be 0.
void CheckWeapon(const WeaponSO& w, std::vector<std::string>& wrong) {
  if (w.Ammo < 1) wrong.push_back("'Ammo' must be at least 1, got " + std::to_string(w.Ammo));
  if (w.Magazine < 0) wrong.push_back("'Magazine' must not be negative, got " + std::to_string(w.Magazine));
  if (!(w.ShotsPerMinute > 0)) wrong.push_back("'ShotsPerMinute' must be above 0");
  if (w.Damage < 0) wrong.push_back("'Damage' must not be negative");
  if (w.TimeReload < 0) wrong.push_back("'TimeReload' must not be negative");
  if (w.ClipFire.empty() || w.ClipReload.empty()) wrong.push_back("'ClipFire' and 'ClipReload' need sound names");
  if (w.effectShot.Empty()) wrong.push_back("'effectShot' needs a muzzle flash template");
}

void CheckCloth(const ClothSO& c, std::vector<std::string>& wrong) {
  if (c.PercentArmor < 0) wrong.push_back("'PercentArmor' must not be negative");
}

void CheckGrenade(const GrenadeSO& g, std::vector<std::string>& wrong) {
  if (g.Damage < 0) wrong.push_back("'Damage' must not be negative");
  // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
  if (!(g.MaxRadius > 0)) wrong.push_back("'MaxRadius' must be above 0");
  if (g.Amount < 0) wrong.push_back("'Amount' must not be negative, got " + std::to_string(g.Amount));
}

// Zero passes for both values; only negatives are refused.
void CheckMed(const MedSO& m, std::vector<std::string>& wrong) {
  if (m.Regen < 0) wrong.push_back("'Regen' must not be negative");
  if (m.Amount < 0) wrong.push_back("'Amount' must not be negative, got " + std::to_string(m.Amount));
}

}  // namespace

// A wrong top level or version throws at once, because the lists could not be trusted to have this
// layout. Later problems are gathered. The caller owns the result, and destroying it withdraws it
// from Instance().
std::unique_ptr<ItemRepository> ReadItemRepository(const ink::Json& doc, const std::string& file) {
  if (!doc.is_object()) throw ink::LoadError(file + ": expected a JSON object at the top");
  if (!doc.contains("version") || doc["version"] != 1) throw ink::LoadError(file + ": expected \"version\": 1");
  Reader reader(file);
  // A misspelt list name gives two messages: "weaponSo" is unknown, and "weaponsSo" is missing.
  for (const auto& [key, value] : doc.items())
    if (!kLists.count(key)) reader.Problem(key, "unknown member");
  auto weapons = reader.List<WeaponSO>(doc, "weaponsSo", CheckWeapon);
  auto cloths = reader.List<ClothSO>(doc, "clothsSo", CheckCloth);
  auto grenades = reader.List<GrenadeSO>(doc, "grenadesSo", CheckGrenade);
  auto meds = reader.List<MedSO>(doc, "medSo", CheckMed);
  // Must follow the cloths and precede the move of that vector into the repository.
  auto skins = reader.Skins(doc, cloths);
  if (!reader.Problems().empty()) {
    std::string text;
    // One problem per line, with no newline at either end.
    for (const auto& p : reader.Problems()) text += (text.empty() ? "" : "\n") + p;
    throw ink::LoadError(text);
  }
  // Built only now, so a refused catalogue never becomes Instance.
  auto repository = std::make_unique<ItemRepository>();
  repository->weaponsSo = std::move(weapons);
  repository->clothsSo = std::move(cloths);
  repository->grenadesSo = std::move(grenades);
  repository->medSo = std::move(meds);
  repository->skinSo = std::move(skins);
  return repository;
}

// The asset name finds the document, while the resolved path is used only in messages.
std::unique_ptr<ItemRepository> LoadItemRepository(const std::string& assetPath) {
  return ReadItemRepository(*ink::Assets::Json(assetPath), ink::Assets::PathOf(assetPath).string());
}

}  // namespace inkfront
