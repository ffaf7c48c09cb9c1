/*
 * Opens real SDL_mixer devices and compares the wrapper's answers with what SDL itself reports.
 * One case table switches SDL_AUDIODRIVER through a scoped variable, opens, checks the output
 * format and closes again. The mixer is shared by the whole process, so a test must leave it
 * closed for the next one to open it.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/base/log.h"
#include "support/web_skip.h"

namespace ink {
namespace {

// Sets (or unsets, with nullptr) an environment variable for one scope.
class ScopedEnv {
 public:
  // The old value is copied into a string at once, since setenv may invalidate the pointer getenv
  // returned. The name is kept as a bare pointer and must outlive this object, as a literal does.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  // An empty optional means the variable did not exist, which is different from existing with an
  // empty value, so it is removed again.
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(AudioDevice, OpensWhateverTheDriverSettingAndFallsBackToDummy) {
  INK_SKIP_ON_WEB("node has no sound device, and SDL without threads has no dummy one");
  Log::MuteEcho();
  struct Case { const char* driver; bool mustBeDummy; };
  const Case cases[] = {
      {"dummy", true},
      {"no-such-driver", true},  // fails outright without the fallback
      {"no-such-driver,also-not", true},
      {nullptr, false},          // a real device when there is one, else the dummy driver
  };
  for (const Case& c : cases) {
    Log::Clear();
    // Declared before the device, so the device is destroyed first and the variable is restored
    // last.
    ScopedEnv env("SDL_AUDIODRIVER", c.driver);
    AudioDevice device;
    ASSERT_TRUE(device.Open()) << (c.driver ? c.driver : "(unset)");
    EXPECT_TRUE(device.IsOpen());
    if (c.mustBeDummy) {
      EXPECT_EQ(device.DriverName(), "dummy");
      EXPECT_TRUE(device.Silent());
    }
    // With the variable unset, landing on the dummy driver is not required to warn, so that row is
    // left out.
    if (device.DriverName() == "dummy" && c.driver && std::string(c.driver) != "dummy") {
      EXPECT_TRUE(Log::Contains("dummy driver", LogLevel::Warning));
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    EXPECT_EQ(rate, AudioDevice::kSampleRate);
    EXPECT_EQ(channels, AudioDevice::kOutputChannels);
    EXPECT_EQ(format, AUDIO_S16SYS);
    // An argument of -1 only asks for the channel count and changes nothing.
    EXPECT_EQ(Mix_AllocateChannels(-1), AudioDevice::kMixChannels);
    device.Close();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "closing gives the audio subsystem back";
  }
}

TEST(AudioDevice, OpenAndCloseAreIdempotentAndOnlyOneDeviceOpens) {
  INK_SKIP_ON_WEB("node has no sound device, and SDL without threads has no dummy one");
  Log::MuteEcho();
  AudioDevice device;
  device.Close();  // closing a closed device is harmless
  ASSERT_TRUE(device.Open());
  EXPECT_TRUE(device.Open());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), SDL_INIT_AUDIO);

  AudioDevice second;
  EXPECT_FALSE(second.Open());
  EXPECT_TRUE(Log::Contains("already open", LogLevel::Error));

  device.Close();
  device.Close();
  EXPECT_FALSE(device.IsOpen());
  EXPECT_FALSE(AudioDevice::MixerOpen());
  ASSERT_TRUE(device.Open()) << "a closed device opens again";
  // The second object's earlier failed Open must not make it count as open once the first holds
  // the mixer again.
  EXPECT_FALSE(second.IsOpen());
}

TEST(AudioDevice, ListenerVolumeIsClampedAndKeptWhileClosed) {
  INK_SKIP_ON_WEB("node has no sound device, and SDL without threads has no dummy one");
  AudioDevice device;
  device.SetListenerVolume(0.5f);
  ASSERT_TRUE(device.Open());
  // The volume was set before opening, so Open has to apply it: 0.5 of SDL's 128 is 64. Passing -1
  // reads the volume back.
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
  device.SetListenerVolume(7);
  EXPECT_FLOAT_EQ(device.ListenerVolume(), 1);
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
  device.SetListenerVolume(-1);
  EXPECT_EQ(Mix_MasterVolume(-1), 0);
}

}  // namespace
}  // namespace ink
