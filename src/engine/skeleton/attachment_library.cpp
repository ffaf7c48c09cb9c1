/*
 * Keeps one process-wide table of attachments keyed by slot and attachment name. Register builds
 * an attachment and swaps it in, Find hands out a raw pointer, and Clear empties the table.
 * Entries taken out move to `retired`, which only grows, so pointers returned by Find stay valid
 * after a replacement or a Clear.
 */
#include "engine/skeleton/attachment_library.h"

#include <map>

namespace ink {
namespace {
// Replaced entries stay alive: figures may still point at them.
struct Library {
  std::map<std::pair<std::string, std::string>, std::shared_ptr<const Attachment>, std::less<>> entries;
  std::vector<std::shared_ptr<const Attachment>> retired;
};
Library& Instance() {
  static Library library;
  return library;
}
}  // namespace

void AttachmentLibrary::Register(std::string_view slot, std::string_view name, const VectorSprite& sprite,
                                 AttachmentPlacement placement) {
  auto attachment = Attachment::Make(std::string(name), sprite, placement.offset, placement.rotation, placement.tinted);
  // operator[] creates an empty pointer for a new pair, so a non-null entry means an earlier
  // attachment is being replaced and must be retired first.
  auto& slotEntry = Instance().entries[{std::string(slot), std::string(name)}];
  if (slotEntry) Instance().retired.push_back(std::move(slotEntry));
  slotEntry = std::move(attachment);
}

void AttachmentLibrary::Register(std::string_view slot, std::string_view name, std::vector<VectorShape> shapes,
                                 AttachmentPlacement placement) {
  VectorSprite sprite;
  sprite.shapes = std::move(shapes);
  Register(slot, name, sprite, placement);
}

const Attachment* AttachmentLibrary::Find(std::string_view slot, std::string_view name) {
  const auto& entries = Instance().entries;
  auto it = entries.find(std::pair<std::string, std::string>(slot, name));
  return it == entries.end() ? nullptr : it->second.get();
}

void AttachmentLibrary::Clear() {
  // Ownership moves out before the map is emptied; clearing first would destroy attachments still
  // shown.
  for (auto& [key, a] : Instance().entries) Instance().retired.push_back(std::move(a));
  Instance().entries.clear();
}

}  // namespace ink
