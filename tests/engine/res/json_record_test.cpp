/*
 * Checks the reading of JSON text into plain structs whose fields are listed with a macro. Text
 * goes through a parse, which reports line and column, and then a typed read, which reports the
 * path of the field that does not fit. A failed read leaves the target as it was, and a good one
 * starts from the struct's defaults and can list the keys that were not given. The structs here
 * cover the supported field types, nesting and a very wide record.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/res/JsonRecord.h"

namespace {

// Used inside lists, maps and optionals to show that a nested record gets the same defaults,
// checks and error paths as an outer one.
struct Inner {
  int n = 0;
  std::string s;
};
ENGINE_JSON_FIELDS(Inner, n, s)

struct All {
  bool b = false;
  int i = 0;
  float f = 0;
  double d = 0;
  std::string s;
  std::vector<int> vi;
  std::vector<bool> vb;
  std::vector<std::vector<float>> vvf;
  std::vector<Inner> vr;
  Inner rec;
  std::map<std::string, int> m;
  std::map<std::string, Inner> mr;
  std::optional<int> oi;
  std::optional<Inner> orec;
  // The default is not zero, so a test can tell a kept default from a value that was merely
  // cleared.
  int lives = 5;
};
// The order of this list matters to the tests: fields are read in it, which decides the first
// error reported and the order of the missing keys.
ENGINE_JSON_FIELDS(All, b, i, f, d, s, vi, vb, vvf, vr, rec, m, mr, oi, orec, lives)

All Parse(const std::string& text) {
  // A failed parse is recorded but does not end the test, so the caller's checks still run on the
  // defaults.
  All out;
  std::string error;
  EXPECT_TRUE(engine::ParseRecord(text, out, error)) << text << " -> " << error;
  return out;
}

TEST(JsonRecord, FillsEverySupportedType) {
  All a = Parse(R"({
    "b": true, "i": -7, "f": 1.5, "d": 0.1, "s": "h\u00e9",
    "vi": [1, 2, 3], "vb": [true, false], "vvf": [[1], [], [2.5, 3]],
    "vr": [{"n": 1}, {"s": "x"}], "rec": {"n": 4, "s": "in"},
    "m": {"a": 1, "b": 2}, "mr": {"k": {"n": 9}},
    "oi": 3, "orec": {"s": "o"}, "lives": 2
  })");
  EXPECT_TRUE(a.b);
  EXPECT_EQ(a.i, -7);
  EXPECT_FLOAT_EQ(a.f, 1.5f);
  EXPECT_DOUBLE_EQ(a.d, 0.1);
  EXPECT_EQ(a.s, "h\xC3\xA9");
  EXPECT_EQ(a.vi, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(a.vb, (std::vector<bool>{true, false}));
  EXPECT_EQ(a.vvf, (std::vector<std::vector<float>>{{1}, {}, {2.5f, 3}}));
  // The size must hold before the elements are indexed. Each element gives just one of its two
  // keys, and the other keeps its default.
  ASSERT_EQ(a.vr.size(), 2u);
  EXPECT_EQ(a.vr[0].n, 1);
  EXPECT_EQ(a.vr[0].s, "");
  EXPECT_EQ(a.vr[1].n, 0);
  EXPECT_EQ(a.vr[1].s, "x");
  EXPECT_EQ(a.rec.n, 4);
  EXPECT_EQ(a.rec.s, "in");
  EXPECT_EQ(a.m, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
  EXPECT_EQ(a.mr.at("k").n, 9);
  EXPECT_EQ(a.oi, 3);
  ASSERT_TRUE(a.orec.has_value());
  EXPECT_EQ(a.orec->s, "o");
  EXPECT_EQ(a.lives, 2);
}

TEST(JsonRecord, AcceptsValuesAtTheEdgesOfTheirTypes) {
  struct Case {
    const char* text;
    int i;
    float f;
  };
  // Whole numbers count as integers however they are written, so 3.0 and 1e3 pass. Both limits of
  // a 32-bit int are still in range, 3.4e38 is just under the largest float, and 1e-50 is too
  // small for a float and becomes 0 rather than an error.
  const Case cases[] = {
      {R"({"i": 3.0, "f": 2})", 3, 2.0f},
      {R"({"i": -2147483648, "f": -0.0})", -2147483648, 0.0f},
      {R"({"i": 2147483647, "f": 3.4e38})", 2147483647, 3.4e38f},
      {R"({"i": 1e3, "f": 1e-50})", 1000, 0.0f},
  };
  for (const Case& c : cases) {
    All a = Parse(c.text);
    EXPECT_EQ(a.i, c.i) << c.text;
    EXPECT_FLOAT_EQ(a.f, c.f) << c.text;
  }
}

TEST(JsonRecord, WrongTypesNameTheFieldPath) {
  struct Case {
    const char* text;
    const char* error;
  };
  // List elements appear in the path as [1], record fields and plain map keys after a dot, and a
  // key with a space in brackets and quotes. An error at the top value has no path at all. A
  // fraction such as 2.5 is a wrong type for an int, while 3000000000 is whole but above
  // 2147483647 and so out of range.
  const Case cases[] = {
      {R"({"b": 1})", "b: expected a boolean, got a number"},
      {R"({"b": "true"})", "b: expected a boolean, got a string"},
      {R"({"i": 2.5})", "i: expected an integer, got 2.5"},
      {R"({"i": "3"})", "i: expected an integer, got a string"},
      {R"({"i": 3000000000})", "i: 3000000000 is out of range for an integer"},
      {R"({"i": -3000000000})", "i: -3000000000 is out of range for an integer"},
      {R"({"i": 1e20})", "i: 1e+20 is out of range for an integer"},
      {R"({"f": "x"})", "f: expected a number, got a string"},
      {R"({"f": 1e300})", "f: 1e+300 is out of range for a float"},
      {R"({"d": true})", "d: expected a number, got a boolean"},
      {R"({"s": 5})", "s: expected a string, got a number"},
      {R"({"s": ["a"]})", "s: expected a string, got an array"},
      {R"({"vi": {}})", "vi: expected an array, got an object"},
      {R"({"vi": [1, "x"]})", "vi[1]: expected an integer, got a string"},
      {R"({"vb": [true, 0]})", "vb[1]: expected a boolean, got a number"},
      {R"({"vvf": [[1], [2, null]]})", "vvf[1][1]: expected a number, got null"},
      {R"({"vvf": [1]})", "vvf[0]: expected an array, got a number"},
      {R"({"vr": [{}, {"n": "a"}]})", "vr[1].n: expected an integer, got a string"},
      {R"({"rec": []})", "rec: expected an object, got an array"},
      {R"({"rec": {"s": {}}})", "rec.s: expected a string, got an object"},
      {R"({"m": {"a": 1, "b": false}})", "m.b: expected an integer, got a boolean"},
      {R"({"m": {"two words": "x"}})", R"(m["two words"]: expected an integer, got a string)"},
      {R"({"m": []})", "m: expected an object, got an array"},
      {R"({"mr": {"k": {"s": 1}}})", "mr.k.s: expected a string, got a number"},
      {R"({"oi": "x"})", "oi: expected an integer, got a string"},
      {R"({"orec": 1})", "orec: expected an object, got a number"},
      {R"([1, 2])", "expected an object, got an array"},
      {R"("text")", "expected an object, got a string"},
  };
  for (const Case& c : cases) {
    All out;
    // 42 is neither the default nor a value in the cases, so a reset or a partly written record
    // would show.
    out.i = 42;
    std::string error;
    EXPECT_FALSE(engine::ParseRecord(c.text, out, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_EQ(out.i, 42) << "a failed read must leave the record alone: " << c.text;
  }
}

TEST(JsonRecord, MissingNullAndUnknownKeysKeepDefaults) {
  All out;
  out.i = 99;  // not a default: a fresh read starts from the struct's own defaults
  std::string error;
  // The old entry must be gone afterwards: the list is replaced, not added to.
  std::vector<std::string> missing = {"stale"};
  ASSERT_TRUE(engine::ParseRecord(
      R"({"b": true, "i": null, "unknown": {"deep": [1]}, "vr": [{"n": 1}], "rec": {"s": null}, "mr": {"k": {}}})",
      out, error, &missing))
      << error;
  EXPECT_TRUE(out.b);
  EXPECT_EQ(out.i, 0);
  EXPECT_EQ(out.lives, 5);
  EXPECT_FALSE(out.oi.has_value());
  EXPECT_FALSE(out.orec.has_value());
  // A null counts as missing, as \"i\" and \"rec.s\" show. Absent optionals are not listed, and
  // neither is the unknown key. An absent \"m\" is listed once, while records that are present
  // list their own missing fields, such as \"vr[0].s\".
  EXPECT_EQ(missing, (std::vector<std::string>{"i", "f", "d", "s", "vi", "vb", "vvf", "vr[0].s", "rec.n", "rec.s",
                                               "m", "mr.k.n", "mr.k.s", "lives"}));
}

TEST(JsonRecord, NullOptionalIsAbsent) {
  All out;
  // Set beforehand to show that a null leaves the optional empty and does not keep the old value.
  out.oi = 4;
  std::string error;
  ASSERT_TRUE(engine::ParseRecord(R"({"oi": null, "orec": null})", out, error)) << error;
  EXPECT_FALSE(out.oi.has_value());
  EXPECT_FALSE(out.orec.has_value());
}

TEST(JsonRecord, ReadsNonRecordTopValues) {
  // The top value need not be a record; with a list on top, the error path starts with the index.
  std::vector<std::map<std::string, std::vector<int>>> out;
  std::string error;
  ASSERT_TRUE(engine::ParseRecord(R"([{"a": [1]}, {}])", out, error)) << error;
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].at("a"), std::vector<int>{1});
  EXPECT_FALSE(engine::ParseRecord(R"([{"a": [1, true]}])", out, error));
  EXPECT_EQ(error, "[0].a[1]: expected an integer, got a boolean");
}

TEST(JsonRecord, ParseErrorsGiveLineAndColumn) {
  struct Case {
    const char* text;
    const char* start;
  };
  // Columns count from 1 and point to where the parser gave up. In the trailing text that is the
  // \"a\", column 12, as \"tr\" could still have begun \"true\". A number too large for a double
  // is reported at its first character, the minus sign included.
  const Case cases[] = {
      {"{\n  \"a\": 1,\n  x}", "parse error at line 3, column 3: "},
      {"{\"a\": [1, 2}", "parse error at line 1, column 12: "},
      {"", "parse error at line 1, column 1: "},
      {"{\"a\": 1} trailing", "parse error at line 1, column 12: "},
      {"{\"s\": \"\xff\"}", "parse error at line 1, column 8: "},
      {"{\n\"i\": 1e400}", "parse error at line 2, column 6: "},
      {"{\"i\": -1e999}", "parse error at line 1, column 7: "},
  };
  for (const Case& c : cases) {
    All out;
    std::string error;
    EXPECT_FALSE(engine::ParseRecord(c.text, out, error)) << c.text;
    // rfind() from position 0 matches only at the start, so this is a prefix test; the wording
    // after the position is left open.
    EXPECT_EQ(error.rfind(c.start, 0), 0u) << c.text << " -> " << error;
    // The JSON library opens its own messages with this tag, which must not reach the user.
    EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;
  }
}

TEST(JsonRecord, NestingIsLimited) {
  // nested(3) gives \"[[[]]]\": valid JSON, so depth is the only reason it can be refused.
  auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  nlohmann::json j;
  std::string error;
  EXPECT_TRUE(engine::ParseJson(nested(engine::kMaxJsonDepth), j, error)) << error;
  // One level over the limit and a million levels must end in the same error. The expected text
  // spells out 64, so it has to change along with kMaxJsonDepth.
  for (int depth : {engine::kMaxJsonDepth + 1, 5000, 1000000}) {
    EXPECT_FALSE(engine::ParseJson(nested(depth), j, error)) << depth;
    EXPECT_EQ(error, "parse error: arrays and objects nested more than 64 deep");
  }
  // The limit also holds for arrays inside an object, not just for a bare run of brackets.
  EXPECT_FALSE(engine::ParseJson("{\"a\": " + nested(100) + "}", j, error));
}

TEST(JsonRecord, AcceptsByteOrderMark) {
  // The three bytes are the UTF-8 byte order mark, which is skipped before the object.
  All a = Parse("\xEF\xBB\xBF{\"i\": 1}");
  EXPECT_EQ(a.i, 1);
}

TEST(JsonRecord, ReadJsonNeverThrowsOnBuiltValues) {
  // Values built in code can hold what parsed text can't: a string that is not UTF-8, on which the
  // library's dump() throws by default, and binary data. \"i\" is listed before \"s\" in the
  // record, so its error is the one reported.
  nlohmann::json j = {{"s", std::string("bad \xff utf8")}, {"i", nlohmann::json::binary({1, 2})}};
  All out;
  std::string error;
  EXPECT_FALSE(engine::ReadJson(j, out, error));
  EXPECT_EQ(error, "i: expected an integer, got binary data");
}

// Wide records must list every field; the field-list macro must not stop short.
struct Wide {
  int f01 = 0, f02 = 0, f03 = 0, f04 = 0, f05 = 0, f06 = 0, f07 = 0, f08 = 0, f09 = 0, f10 = 0;
  int f11 = 0, f12 = 0, f13 = 0, f14 = 0, f15 = 0, f16 = 0, f17 = 0, f18 = 0, f19 = 0, f20 = 0;
  int f21 = 0, f22 = 0, f23 = 0, f24 = 0, f25 = 0, f26 = 0, f27 = 0, f28 = 0, f29 = 0, f30 = 0;
  int f31 = 0, f32 = 0, f33 = 0, f34 = 0, f35 = 0, f36 = 0, f37 = 0, f38 = 0, f39 = 0, f40 = 0;
  int f41 = 0, f42 = 0, f43 = 0, f44 = 0, f45 = 0, f46 = 0, f47 = 0, f48 = 0, f49 = 0, f50 = 0;
};
ENGINE_JSON_FIELDS(Wide, f01, f02, f03, f04, f05, f06, f07, f08, f09, f10, f11, f12, f13, f14, f15, f16, f17, f18,
                   f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37,
                   f38, f39, f40, f41, f42, f43, f44, f45, f46, f47, f48, f49, f50)

TEST(JsonRecord, WideRecordReadsEveryField) {
  nlohmann::json j = nlohmann::json::object();
  // Keys get a leading zero below 10, as in \"f07\", to match the field names. Each value is its
  // field's number, so a skipped or shifted field would show.
  for (int k = 1; k <= 50; ++k) j[(k < 10 ? "f0" : "f") + std::to_string(k)] = k;
  Wide w;
  std::string error;
  std::vector<std::string> missing;
  ASSERT_TRUE(engine::ReadJson(j, w, error, &missing)) << error;
  EXPECT_TRUE(missing.empty());
  EXPECT_EQ(w.f01, 1);
  EXPECT_EQ(w.f25, 25);
  EXPECT_EQ(w.f50, 50);
  // An empty object is still a good read: all fifty fields are reported missing, in the order of
  // the field list.
  ASSERT_TRUE(engine::ReadJson(nlohmann::json::object(), w, error, &missing)) << error;
  ASSERT_EQ(missing.size(), 50u);
  EXPECT_EQ(missing.front(), "f01");
  EXPECT_EQ(missing.back(), "f50");
}

}  // namespace
