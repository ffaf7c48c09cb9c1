#include "core/difficulty.h"

namespace inkfront {

namespace {
DifficultyType current = DifficultyType::Easy;  // the menu resets to Easy when it first runs
}

DifficultyType CurrentDifficulty::Get() { return current; }
void CurrentDifficulty::Set(DifficultyType difficulty) { current = difficulty; }

}  // namespace inkfront
