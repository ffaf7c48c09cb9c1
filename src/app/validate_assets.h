#pragma once

namespace inkfront {

// Loads every scene and template under the assets in a scratch world; prints each problem with
// its file and object. Returns the exit code: 0 when all is well.
int ValidateAssets();

}  // namespace inkfront
