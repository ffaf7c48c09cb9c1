// Skeleton files (bones, slots, skins, attachments), parsed as the skeleton service loads them.
#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/skeleton/skeleton_data.h"
#include "fuzz/fuzz_target.h"

INK_FUZZ_TARGET(skeleton) {
  ink::Log::MuteEcho();
  try {
    ink::SkeletonData::Parse(ink::ParseJsonLimited(data, "fuzz.json"), "fuzz.json");
  } catch (const ink::LoadError&) {  // every problem it knows of is one
  }
  ink::Log::Clear();
}
