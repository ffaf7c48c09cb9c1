// The translation sheet reader: every text is data, nothing may stop the game.
#include "engine/base/log.h"
#include "fuzz/fuzz_target.h"
#include "localization/sheet_adapter.h"

INK_FUZZ_TARGET(sheet) {
  ink::Log::MuteEcho();
  inkfront::SheetAdapter::ReadFrom(data, "fuzz.csv");
  ink::Log::Clear();
}
