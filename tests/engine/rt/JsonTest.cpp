/*
 * Runs JSON text through parseJson and Values through writeJson, and checks the types, order,
 * messages and digits that come out. Several tests go both ways, since a written number must read
 * back as the same value. Failures are expected as rt::Error, while floats JSON cannot express
 * only leave a trace.
 */
#include "rt/Json.h"

#include "rt/Error.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <cmath>

using rt::Value;

// A whole number becomes Float as soon as it leaves the 32-bit range: 2147483647 is Int,
// 2147483648 is Float. A fraction or exponent gives Float even for a whole value such as 1.0 or
// 1e2.
TEST(Json, NumbersAreIntOnlyWithoutFractionOrExponentAndWithin32Bits) {
  struct Case {
    const char* text;
    Value::Type type;
    double value;
  };
  const Case cases[] = {
      {"0", Value::Type::Int, 0},
      {"-0", Value::Type::Int, 0},
      {"2147483647", Value::Type::Int, 2147483647.0},
      {"-2147483648", Value::Type::Int, -2147483648.0},
      {"2147483648", Value::Type::Float, 2147483648.0},
      {"-2147483649", Value::Type::Float, -2147483649.0},
      {"99999999999999999999999", Value::Type::Float, 1e23},
      {"1.0", Value::Type::Float, 1.0},
      {"1e2", Value::Type::Float, 100.0},
      {"-0.5", Value::Type::Float, -0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Value v = rt::parseJson(c.text, "case");
    EXPECT_EQ(v.type(), c.type);
    EXPECT_EQ(v.asFloat(), c.value);
  }
}

TEST(Json, ParsesRecordsInOrderWithEscapes) {
  Value v = rt::parseJson(R"({"song": {"z": 1, "a": [true, null, "\u00e9\n"], "z": 2}})", "x.json");
  Value song = v["song"];
  // The repeated "z" keeps its first place in the order although its value comes from the second
  // entry.
  EXPECT_EQ(song.keys(), (std::vector<std::string>{"z", "a"}));
  EXPECT_EQ(song["z"].asInt(), 2);  // a repeated key: the last one wins
  EXPECT_TRUE(song["a"][0].asBool());
  EXPECT_TRUE(song["a"][1].isNull());
  EXPECT_EQ(song["a"][2].asString(), "\xc3\xa9\n");
}

TEST(Json, ErrorsNameTheSourceAndThePlace) {
  // In turn: empty text, an unclosed object, a brace too many, a trailing comma, a cut-off word,
  // single quotes, and a number too large for a double.
  const char* bad[] = {"", "{\"a\": 1", "{\"a\": 1}}", "[1,]", "nul", "{'a': 1}", "1e400"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    try {
      rt::parseJson(text, "assets/data/x/x.json");
      // ADD_FAILURE does not return, so the remaining texts are still tried.
      ADD_FAILURE() << "parsed";
    } catch (const rt::Error& e) {
      EXPECT_TRUE(std::string_view(e.what()).starts_with("assets/data/x/x.json: ")) << e.what();
      // The parser's own exception tag must not leak into the message.
      EXPECT_EQ(std::string_view(e.what()).find("json.exception"), std::string_view::npos) << e.what();
    }
  }
  try {
    rt::parseJson("{\n  \"a\": tru}", "f.json");
    ADD_FAILURE() << "parsed";
  } catch (const rt::Error& e) {
    EXPECT_NE(std::string_view(e.what()).find("line 2"), std::string_view::npos) << e.what();
  }
  // The brackets are balanced, so it is the depth of 600 that is refused.
  EXPECT_THROW(rt::parseJson(std::string(600, '[') + std::string(600, ']'), "deep"), rt::Error);
}

TEST(Json, WritesCompactAndPretty) {
  Value v = Value::object({{"song", Value::object({{"bpm", 150.0}, {"speed", 2.7}, {"notes", Value::array({1, "a\"b"})},
                                                   {"empty", Value::array()}, {"o", Value::object()}})}});
  EXPECT_EQ(rt::writeJson(v), R"({"song":{"bpm":150,"speed":2.7,"notes":[1,"a\"b"],"empty":[],"o":{}}})");
  EXPECT_EQ(rt::writeJson(Value::object({{"a", Value::array({1, 2})}, {"b", true}}), {.pretty = true}),
            "{\n\t\"a\": [\n\t\t1,\n\t\t2\n\t],\n\t\"b\": true\n}");
  EXPECT_EQ(rt::writeJson(Value("\x01\t")), R"("\u0001\t")");
}

// Whole values are spelled out below 1e21 and take an exponent from there on. With keepFloatType
// they gain ".0", unless an exponent already marks them as floats.
TEST(Json, FloatsAreWrittenInShortestRoundTripFormAndWholeOnesInPlainDigits) {
  struct Case {
    double value;
    const char* text;
    const char* keepingFloatType;
  };
  const Case cases[] = {
      {100000.0, "100000", "100000.0"},
      {3.0, "3", "3.0"},
      {-2500000.0, "-2500000", "-2500000.0"},
      {1e15, "1000000000000000", "1000000000000000.0"},
      {1e20, "100000000000000000000", "100000000000000000000.0"},
      {9007199254740993.0, "9007199254740992", "9007199254740992.0"},  // 2^53 + 1 is no double
      {-0.0, "-0", "-0.0"},
      {1e21, "1e+21", "1e+21"},
      {-1.5e300, "-1.5e+300", "-1.5e+300"},
      {0.1, "0.1", "0.1"},
      {2.7, "2.7", "2.7"},
      {123456.789, "123456.789", "123456.789"},
      {0.0001, "1e-04", "1e-04"},
      {1.5e-7, "1.5e-07", "1.5e-07"},
      {5e-324, "5e-324", "5e-324"},
  };
  for (const Case& c : cases) {
    const std::string text = rt::writeJson(Value(c.value));
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(rt::writeJson(Value(c.value), {.keepFloatType = true}), c.keepingFloatType);
    // The kept form must come back as Float with its sign, even for -0.0. The plain form promises
    // only an equal value: "-0" reads as Int 0, which still compares equal to -0.0.
    const Value back = rt::parseJson(c.keepingFloatType, "t");
    EXPECT_TRUE(back.isFloat()) << c.keepingFloatType;
    EXPECT_EQ(back.asFloat(), c.value) << c.keepingFloatType;
    EXPECT_EQ(std::signbit(back.asFloat()), std::signbit(c.value)) << c.keepingFloatType;
    EXPECT_EQ(rt::parseJson(text, "t").asFloat(), c.value) << text;
  }
  // One third needs more than 15 digits to come back exactly.
  EXPECT_EQ(rt::parseJson(rt::writeJson(Value(1.0 / 3.0)), "t").asFloat(), 1.0 / 3.0);
}

TEST(Json, NonFiniteFloatsAreWrittenAsNullWithATrace) {
  testsupport::TraceCapture traces;
  std::string text = rt::writeJson(Value::array({NAN, INFINITY, -INFINITY}));
  EXPECT_EQ(text, "[null,null,null]");
  EXPECT_EQ(traces.lines().size(), 3u);
}

TEST(Json, ARecordContainingItselfIsAnError) {
  Value a = Value::array();
  // The pushed array holds a itself, because copies of a Value share their array; writing it would
  // never end without a check.
  a.push(Value::array({a}));
  EXPECT_THROW(rt::writeJson(a), rt::Error);
  a.arrayItems()->clear();  // break the cycle so the test does not leak
  Value shared = Value::array({1});
  EXPECT_EQ(rt::writeJson(Value::array({shared, shared})), "[[1],[1]]");  // shared is not cyclic
}
