#include "engine/storage/web_storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace ink {

void PersistPlayerFiles() {
#ifdef __EMSCRIPTEN__
  // The page defines Module.inkfrontPersist; under node (tests, tools) files are the real disk's.
  EM_ASM({
    if (typeof Module !== 'undefined' && Module.inkfrontPersist) Module.inkfrontPersist();
  });
#endif
}

}  // namespace ink
