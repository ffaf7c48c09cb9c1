#include <gtest/gtest.h>

#include "app/command_line.h"

namespace inkfront {
namespace {

TEST(CommandLine, ReadsEveryFlagAndRefusesBadValues) {
  auto ok = ParseCommandLine({"--headless", "--scene", "Sandbox", "--frames", "120", "--seed", "7", "--data-dir", "/tmp/d",
                              "--screenshot", "a.png", "--difficulty", "hard", "--size", "800x600", "--autoplay", "--levels", "5"});
  ASSERT_TRUE(ok.error.empty()) << ok.error;
  EXPECT_TRUE(ok.options.headless);
  EXPECT_TRUE(ok.options.autoplay);
  EXPECT_EQ(ok.options.scene, "Sandbox");
  EXPECT_EQ(ok.options.frames, 120);
  EXPECT_EQ(ok.options.seed, 7u);
  EXPECT_EQ(ok.options.dataDir, "/tmp/d");
  EXPECT_EQ(ok.options.difficulty, "hard");
  EXPECT_EQ(ok.options.width, 800);
  EXPECT_EQ(ok.options.levels, 5);
  EXPECT_TRUE(ParseCommandLine({"validate"}).options.validate);

  struct Bad {
    std::vector<std::string> args;
    const char* fragment;
  };
  const Bad bad[] = {
      {{"--frames", "ten"}, "--frames"},  {{"--frames", "-1"}, "--frames"},   {{"--seed"}, "needs a value"},
      {{"--difficulty", "brutal"}, "easy, medium or hard"}, {{"--size", "10x10"}, "--size"},
      {{"--levels", "0"}, "--levels"},   {{"--levels", "many"}, "--levels"},
      {{"--bogus"}, "unknown option"},    {{"--headless", "validate"}, "unknown option"},
  };
  for (const auto& b : bad) {
    auto r = ParseCommandLine(b.args);
    EXPECT_NE(r.error.find(b.fragment), std::string::npos) << r.error;
  }
}

}  // namespace
}  // namespace inkfront
