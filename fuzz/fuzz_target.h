#pragma once
// One fuzz target: a function fed arbitrary bytes that must never crash, hang or leak on them.
// Built with clang as a libFuzzer program (scripts/fuzz), and with the ordinary compiler into the
// tests, which replay every input kept under tests/fuzz/<name>/.
//
//   INK_FUZZ_TARGET(sheet) { inkfront::SheetAdapter::ReadFrom(data, "fuzz.csv"); }
//
// A failure the loader does not expect (an exception other than its own error type, a sanitizer
// report) is a finding: let it escape.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace ink::fuzz {

using Target = void (*)(std::string_view data);

inline std::map<std::string, Target>& Targets() {
  static std::map<std::string, Target> targets;
  return targets;
}

struct Registration {
  Registration(const char* name, Target target) { Targets()[name] = target; }
};

}  // namespace ink::fuzz

#ifdef INKFRONT_LIBFUZZER
#define INK_FUZZ_ENTRY(function)                                                     \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) { \
    function(std::string_view(reinterpret_cast<const char*>(bytes), size));          \
    return 0;                                                                        \
  }
#else
#define INK_FUZZ_ENTRY(function)
#endif

#define INK_FUZZ_TARGET(name)                                                                    \
  static void FuzzOne_##name(std::string_view data);                                             \
  static const ::ink::fuzz::Registration kFuzzRegistration_##name(#name, &FuzzOne_##name);        \
  INK_FUZZ_ENTRY(FuzzOne_##name)                                                                 \
  static void FuzzOne_##name(std::string_view data)
