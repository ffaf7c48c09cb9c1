#pragma once
// Attribution: the install-attribution layer. Connecting and every advert impression are JSON
// lines of "attribution.jsonl" in the user data folder, for the publishing build to ship. No key
// is kept or written here: a publishing build brings its own from its configuration.
#include <string>
#include <string_view>

namespace inkfront {

class Attribution {
 public:
  static inline const std::string FILE_NAME = "attribution.jsonl";
  static inline const std::string STORE_GOOGLE_PLAY = "GooglePlay";

  // {"event":"connect","store":STORE}; again whenever the application resumes.
  static void Connect(std::string_view store);
  // {"event":"impression","unit":UNIT,"network":NETWORK}
  static void Impression(std::string_view unit, std::string_view network);
  static bool Connected() { return connected_; }

 private:
  static inline bool connected_ = false;
};

}  // namespace inkfront
