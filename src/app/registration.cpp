#include "app/registration.h"

namespace inkfront {

void RegisterAllComponents() {
  static bool done = false;
  if (done) return;
  done = true;
}

}  // namespace inkfront
