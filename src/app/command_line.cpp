/*
 * Turns the program's arguments into a CommandLine and supplies the help text. ParseCommandLine
 * walks the list once from left to right; an option with a value also consumes the argument after
 * it. The first problem ends the walk with a message in the result's error, while options read
 * before it stay set, so the caller must check error before using them. A repeated option
 * overwrites its earlier value.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>

namespace inkfront {
namespace {

// Succeeds only when the whole text is one number in T's range. from_chars accepts no leading
// space or plus sign, and the end check refuses leftovers: "12x" stops at the x and fails.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Kept by hand beside the parser: an option added to ParseCommandLine does not appear here by
// itself.
std::string UsageText() {
  return R"(Usage: inkfront [validate] [options]

  --help                 show this text
  --version              print the version
  --scene NAME           start in scene NAME (assets/Scenes/NAME.json)
  --difficulty D         easy, medium or hard
  --headless             run without a window, at a fixed 1/60 s per frame
  --frames N             stop after N frames
  --seed N               seed the game's random generator (same seed, same battle)
  --autoplay             a bot plays (from the menu: the campaign, through the menu's controls)
  --levels N             with --autoplay from the menu: stop after N battles
  --campaign LIST        with --autoplay from the menu: play all (the default), destroyer or missions
  --stand-still          with --autoplay in a battle: the bot touches nothing (a mission lost by neglect)
  --screenshot FILE      write the last frame as a PNG
  --report FILE          write a JSON report of the run
  --record FILE          record the run's input (with seed, scene and difficulty) to FILE
  --replay FILE          play a recorded run back, frame for frame
  --keys F:KEY,...       press KEY at frame F (e.g. 30:Down,40:Return), through the real input
  --animation-sheet FILE render every stick-figure animation into one PNG
  --data-dir DIR         where the save file and preferences live
  --assets DIR           where the game's assets live
  --size WxH             window size (default 1280x720)
  --fullscreen           start full screen

  validate               check every scene and template under the assets and exit
)";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  CommandLine& o = r.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like, so "--scene --headless" names a scene
    // "--headless". Advancing i keeps the loop from reading the value again as an option.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        r.error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--stand-still") {
      o.standStill = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "validate" && i == 0) {
      // Counts only as the first argument; as a later option the bare word ends in the
      // unknown-option error.
      o.validate = true;
    } else if (a == "--scene") {
      if (!value(o.scene)) return r;
    } else if (a == "--difficulty") {
      if (!value(o.difficulty)) return r;
      if (o.difficulty != "easy" && o.difficulty != "medium" && o.difficulty != "hard") {
        r.error = "--difficulty must be easy, medium or hard, not '" + o.difficulty + "'";
        return r;
      }
    } else if (a == "--frames") {
      if (!value(v)) return r;
      long long n = 0;
      if (!ParseNumber(v, n) || n < 0) {
        r.error = "--frames needs a whole number of at least 0, not '" + v + "'";
        return r;
      }
      o.frames = n;
    } else if (a == "--levels") {
      if (!value(v)) return r;
      long long n = 0;
      if (!ParseNumber(v, n) || n < 1) {
        r.error = "--levels needs a whole number of at least 1, not '" + v + "'";
        return r;
      }
      // Capped before narrowing, so 5000000000 becomes 1000000 instead of overflowing an int.
      o.levels = static_cast<int>(std::min<long long>(n, 1'000'000));
    } else if (a == "--campaign") {
      if (!value(o.campaign)) return r;
      if (o.campaign != "all" && o.campaign != "destroyer" && o.campaign != "missions") {
        r.error = "--campaign must be all, destroyer or missions, not '" + o.campaign + "'";
        return r;
      }
    } else if (a == "--seed") {
      if (!value(v)) return r;
      // The unsigned type makes ParseNumber refuse a minus sign, so "-1" is an error, not a huge
      // seed.
      unsigned long long n = 0;
      if (!ParseNumber(v, n)) {
        r.error = "--seed needs a whole number, not '" + v + "'";
        return r;
      }
      o.seed = n;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return r;
    } else if (a == "--assets") {
      if (!value(o.assetsDir)) return r;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return r;
    } else if (a == "--report") {
      if (!value(o.report)) return r;
    } else if (a == "--record") {
      if (!value(o.record)) return r;
    } else if (a == "--replay") {
      if (!value(o.replay)) return r;
    } else if (a == "--keys") {
      if (!value(v)) return r;
      // Each earlier failure has already returned, so error is empty here and any text in it
      // afterwards comes from this script.
      o.keys = ParseKeyScript(v, r.error);
      if (!r.error.empty()) return r;
    } else if (a == "--animation-sheet") {
      if (!value(o.animationSheet)) return r;
    } else if (a == "--size") {
      if (!value(v)) return r;
      auto x = v.find('x');
      int w = 0, h = 0;
      // "1280x720" splits at index 4 into 1280 and 720. The npos test must come first: npos + 1
      // wraps to 0, so a plain "800" would otherwise read as 800 by 800. In "640x480x2" the rest
      // "480x2" fails as a number.
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) || w < 64 ||
          h < 64) {
        r.error = "--size needs WIDTHxHEIGHT, like 1280x720, not '" + v + "'";
        return r;
      }
      o.width = w;
      o.height = h;
    } else {
      r.error = "unknown option '" + a + "' (see --help)";
      return r;
    }
  }
  // Checked after the loop so the order of the options does not matter. The seed is tested for
  // presence, so --seed 0 conflicts too.
  if (!o.replay.empty() && (o.autoplay || !o.record.empty() || !o.scene.empty() || o.seed || !o.difficulty.empty()))
    r.error = "--replay plays the recorded scene, difficulty, seed and input: it takes none of --autoplay, --record, "
              "--scene, --seed, --difficulty";
  return r;
}

}  // namespace inkfront
