/*
 * Remembers the last lookup, a null result included, and repeats it when the library, its
 * generation or the name differs.
 */
#include "engine/audio/clip_cache.h"

#include "engine/audio/clip_library.h"

namespace ink {

const Clip* ClipCache::Get(const ClipLibrary& library, std::string_view name) {
  if (library_ == &library && generation_ == library.Generation() && name_ == name) return clip_;
  clip_ = library.Find(name);
  library_ = &library;
  generation_ = library.Generation();
  name_.assign(name);
  return clip_;
}

}  // namespace ink
