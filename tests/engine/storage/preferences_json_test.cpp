/*
 * These tests cover both directions between a PreferenceMap and its JSON text, without touching
 * the disk. ParsePreferences returns the values it could use together with a list of problems, so
 * damage costs only the entries it hits and does not reject the whole text. The table of cases
 * fixes which values survive and what each problem says. The serializer is tested by parsing its
 * output again, so a change to one side of the format shows up against the other.
 */
#include "engine/storage/preferences_json.h"

#include <gtest/gtest.h>

#include <climits>

namespace ink {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

TEST(ParsePreferences, KeepsEveryGoodValueAndNamesEachProblem) {
  struct Case {
    const char* name;
    std::string text;
    PreferenceMap values;
    std::vector<std::string> problems;  // a fragment of each problem, in order
  };
  // Values read before a syntax error are kept: in "truncated", coins and name survive and the
  // cut-off "lev" adds nothing. The 32-bit limits are tested from both sides: 2147483647 is kept
  // and 2147483648 is a problem. Members inside a rejected list or object do not leak into the
  // values. A wrong or missing version is reported, yet the values are still used, even when
  // "version" comes after them. In "trailing text", the stray x is the 32nd character.
  const Case cases[] = {
      {"sound", R"({"version":1,"values":{"coins":5,"name":"Al","neg":-3}})",
       {{"coins", 5}, {"name", "Al"}, {"neg", -3}}, {}},
      {"empty values", R"({"version":1,"values":{}})", {}, {}},
      {"truncated", R"({"version":1,"values":{"coins":5,"name":"Al","lev)",
       {{"coins", 5}, {"name", "Al"}}, {"line 1, column"}},
      {"wrong kinds",
       R"({"version":1,"values":{"music":0.5,"sound":true,"lvl":3,"list":[1,{"a":2}],"obj":{"b":1},)"
       R"("big":2147483648,"small":-2147483649,"min":-2147483648,"max":2147483647,"nothing":null,"after":"ok"}})",
       {{"lvl", 3}, {"min", INT_MIN}, {"max", INT_MAX}, {"after", "ok"}},
       {"\"music\" is a fraction", "\"sound\" is a boolean", "\"list\" is a list", "\"obj\" is an object",
        "\"big\" is an integer beyond 32 bits", "\"small\" is an integer beyond 32 bits", "\"nothing\" is null"}},
      {"not JSON", "not json", {}, {"line 1"}},
      {"empty", "", {}, {"unexpected end of input"}},
      {"top-level list", "[1,2]", {}, {"holds a list, not an object"}},
      {"top-level number", "5", {}, {"holds a number, not an object"}},
      {"values not an object", R"({"version":1,"values":[1]})", {}, {"\"values\" is a list"}},
      {"no version", R"({"values":{"a":1}})", {{"a", 1}}, {"no \"version\""}},
      {"version as text", R"({"version":"1","values":{"a":1}})", {{"a", 1}}, {"\"version\" is text"}},
      {"version zero", R"({"version":0,"values":{"a":1}})", {{"a", 1}}, {"not a version number"}},
      {"newer version", R"({"values":{"a":1},"version":2})", {{"a", 1}}, {"newer than this game reads"}},
      {"unknown member", R"({"version":1,"values":{"a":1},"extra":{"x":[1]}})", {{"a", 1}}, {"unknown member \"extra\""}},
      {"trailing text", R"({"version":1,"values":{"a":1}} x)", {{"a", 1}}, {"line 1, column 32"}},
      {"error on line 5", "{\n \"version\": 1,\n \"values\": {\n  \"a\": 1,\n  \"b\": oops\n }\n}", {{"a", 1}},
       {"line 5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ParsedPreferences parsed = ParsePreferences(c.text);
    EXPECT_EQ(parsed.values, c.values);
    // The counts must match before the loop below indexes both lists by the same i. A mismatch
    // ends the whole test, not just this case.
    ASSERT_EQ(parsed.problems.size(), c.problems.size()) << Joined(parsed.problems);
    for (std::size_t i = 0; i < c.problems.size(); ++i)
      EXPECT_NE(parsed.problems[i].find(c.problems[i]), std::string::npos) << parsed.problems[i];
  }
}

TEST(ParsePreferences, ListsAtMostTwentyProblems) {
  std::string text = R"({"version":1,"values":{)";
  for (int i = 0; i < 50; ++i) text += "\"k" + std::to_string(i) + "\":true,";
  // The good value comes after 50 rejected ones and must still be read: the cap limits the
  // messages, not the parsing. 20 problems and the closing "... and more" make 21 entries.
  text += R"("good":1}})";
  const ParsedPreferences parsed = ParsePreferences(text);
  EXPECT_EQ(parsed.values, (PreferenceMap{{"good", 1}}));
  EXPECT_EQ(parsed.problems.size(), 21u);
  EXPECT_EQ(parsed.problems.back(), "... and more");
}

TEST(SerializePreferences, ReadsBackAsWritten) {
  // The map holds what is easily lost on the way: an empty key, an empty text, both ends of the
  // int range, characters that JSON must escape, and text outside ASCII.
  const PreferenceMap values = {
      {"", 1}, {"min", INT_MIN}, {"max", INT_MAX}, {"quote\"back\\slash", "line\nbreak\ttab"},
      {"language", "Русский"}, {"arabic", "مرحبا"}, {"empty", ""}};
  const std::string text = SerializePreferences(values);
  EXPECT_NE(text.find("\"version\": 1"), std::string::npos);
  const ParsedPreferences parsed = ParsePreferences(text);
  EXPECT_TRUE(parsed.problems.empty()) << Joined(parsed.problems);
  EXPECT_EQ(parsed.values, values);
}

TEST(SerializePreferences, ReplacesInvalidUtf8) {
  // 0xff never occurs in UTF-8, and 0xc3 opens a two-byte sequence that is cut short here. Each
  // turns into U+FFFD, the bytes EF BF BD, in keys as well as in values.
  const ParsedPreferences parsed = ParsePreferences(SerializePreferences({{"bad\xff", "a\xc3"}}));
  EXPECT_TRUE(parsed.problems.empty()) << Joined(parsed.problems);
  EXPECT_EQ(parsed.values, (PreferenceMap{{"bad\xEF\xBF\xBD", "a\xEF\xBF\xBD"}}));
}

}  // namespace
}  // namespace ink
