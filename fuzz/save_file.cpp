// The save file: whatever it holds, what is kept of it is written so that it reads back whole.
#include <cstdlib>

#include "fuzz/fuzz_target.h"
#include "meta/save_data.h"

INK_FUZZ_TARGET(save_file) {
  const inkfront::SaveParse parsed = inkfront::ParseSaveData(data);
  if (!parsed.readable) return;
  const inkfront::SaveParse again = inkfront::ParseSaveData(inkfront::SerializeSaveData(parsed.data));
  if (!again.readable || !again.problems.empty()) std::abort();
}
