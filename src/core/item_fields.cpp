/*
 * Reads and writes a worn pair as cloth Ids. Read resolves both through the ClothSO codec and
 * hands over the pair only when both fit their positions.
 */
#include "core/item_fields.h"
#include "engine/object/assets.h"

namespace ink {

void FieldCodec<std::shared_ptr<inkfront::SkinSO>>::Read(const Json& v, std::shared_ptr<inkfront::SkinSO>& out,
                                                        LoadContext& ctx) {
  // Cleared first, so a failed read leaves no earlier pair behind.
  out.reset();
  if (v.is_null()) return;
  if (!v.is_object() || !v.contains("Clots") || v.size() != 1)
    throw FieldError("expected {\"Clots\": [helmet, backpack]}, got " + ink::JsonExcerpt(v));
  const Json& clots = v["Clots"];
  if (!clots.is_array() || clots.size() != 2)
    throw FieldError("'Clots' needs two entries, a helmet and a backpack, got " + ink::JsonExcerpt(clots));
  auto skin = std::make_shared<inkfront::SkinSO>();
  const inkfront::ClothType expected[2] = {inkfront::ClothType::helmets, inkfront::ClothType::backpacks};
  for (std::size_t i = 0; i < 2; ++i) {
    try {
      FieldCodec<std::shared_ptr<inkfront::ClothSO>>::Read(clots[i], skin->Clots[i], ctx);
    } catch (const FieldError& e) {
      // Adds the position to the inner message, as in 'Clots'[1]: no item 'x' in the catalogue.
      throw FieldError("'Clots'[" + std::to_string(i) + "]: " + e.what());
    }
    // A null entry passes as an empty position; otherwise helmets belong at 0 and backpacks at 1.
    if (skin->Clots[i] && skin->Clots[i]->Type != expected[i])
      throw FieldError("'Clots'[" + std::to_string(i) + "]: '" + skin->Clots[i]->Id + "' is not one of the " +
                       std::string(EnumName(expected[i])));
  }
  out = std::move(skin);
}

Json FieldCodec<std::shared_ptr<inkfront::SkinSO>>::Write(const std::shared_ptr<inkfront::SkinSO>& skin) {
  if (!skin) return Json();
  Json clots = Json::array();
  // An empty position is written as null, keeping the two entries Read insists on.
  for (const auto& c : skin->Clots) clots.push_back(c ? Json(c->Id) : Json());
  return Json{{"Clots", clots}};
}

}  // namespace ink
