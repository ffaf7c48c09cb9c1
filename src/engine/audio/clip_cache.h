#pragma once
// One clip name resolved against a clip library, kept until the name or the library changes: a
// source that plays the same sound every shot looks it up once, not once a shot.
#include <cstdint>
#include <string>
#include <string_view>

namespace ink {

class Clip;
class ClipLibrary;

class ClipCache {
 public:
  // The clip `name` names in `library` (null for an unknown name, which the library has logged).
  const Clip* Get(const ClipLibrary& library, std::string_view name);

 private:
  const ClipLibrary* library_ = nullptr;
  std::uint64_t generation_ = 0;
  std::string name_;
  const Clip* clip_ = nullptr;
};

}  // namespace ink
