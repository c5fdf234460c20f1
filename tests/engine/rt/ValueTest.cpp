/*
 * Covers the dynamic Value: lenient reads, strict writes, and sharing. Reading a wrong type or a
 * missing place gives null or a default, while writing into something that is not a fitting record
 * throws. Arrays and objects are handles, so a change through one copy shows in the others.
 */
#include "rt/Value.h"

#include "rt/Error.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using rt::Value;

// Floats truncate, and those out of int range, like NaN, read as INT_MIN. Text is not parsed for
// numbers but counts as true.
TEST(Value, ReadsConvertLikeDynamicReads) {
  struct Case {
    Value v;
    bool asBool;
    int asInt;
    double asFloat;
  };
  const Case cases[] = {
      {Value(), false, 0, 0.0},
      {Value(true), true, 1, 1.0},
      {Value(7), true, 7, 7.0},
      {Value(-2.9), true, -2, -2.9},
      {Value(0.0), false, 0, 0.0},
      {Value(NAN), false, INT_MIN, NAN},
      {Value(1e12), true, INT_MIN, 1e12},
      {Value("x"), true, 0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v.toString());
    EXPECT_EQ(c.v.asBool(), c.asBool);
    EXPECT_EQ(c.v.asInt(), c.asInt);
    if (std::isnan(c.asFloat)) {
      EXPECT_TRUE(std::isnan(c.v.asFloat()));
    } else {
      EXPECT_EQ(c.v.asFloat(), c.asFloat);
    }
  }
  // A null Value gives no string at all, not the text "null".
  EXPECT_EQ(Value().asString(), std::nullopt);
  EXPECT_EQ(Value("abc").asString(), "abc");
  EXPECT_EQ(Value(2.5).asString(), "2.5");
  EXPECT_EQ(Value(3.0).toString(), "3");
}

TEST(Value, CopiesShareArraysAndObjects) {
  Value song = Value::object({{"notes", Value::array()}, {"bpm", 100}});
  Value alias = song;
  Value notes = song["notes"];
  // Pushed through a separate handle, yet seen through song below, because both refer to one
  // array.
  notes.push(Value::array({1000.0, 2, 0.0}));
  alias.set("bpm", 150.5);

  EXPECT_EQ(song["notes"].size(), 1u);
  EXPECT_EQ(song["bpm"].asFloat(), 150.5);
  EXPECT_TRUE(song["notes"][0] == notes[0]);                     // same record
  EXPECT_FALSE(song["notes"][0] == Value::array({1000.0, 2, 0.0}));  // equal text, other record
  // Numbers compare by value across Int and Float, whereas arrays compare by identity.
  EXPECT_TRUE(Value(1) == Value(1.0));
  EXPECT_TRUE(Value("a") == Value(std::string("a")));
  EXPECT_FALSE(Value() == Value(0));

  // The copy has its own list but shares the elements: the push leaves notes at one entry, and
  // entry 0 is still the same record.
  Value shallow = notes.copy();
  shallow.push(1);
  EXPECT_EQ(notes.size(), 1u);
  EXPECT_TRUE(shallow[0] == notes[0]);
}

TEST(Value, ObjectsKeepInsertionOrderAndMissingFieldsReadNull) {
  Value o = Value::object();
  o.set("b", 1);
  o.set("a", 2);
  o.set("c", 3);
  o.set("b", 4);  // keeps its place
  EXPECT_EQ(o.keys(), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_TRUE(o.remove("a"));
  EXPECT_FALSE(o.remove("a"));
  EXPECT_EQ(o.keys(), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(o["c"].asInt(), 3);  // lookup still right after the removal shifted it
  EXPECT_TRUE(o["missing"].isNull());
  EXPECT_FALSE(o.has("missing"));
  EXPECT_TRUE(Value(5)["x"].isNull());
  EXPECT_TRUE(Value()[0].isNull());
  EXPECT_EQ(o.toString(), "{ b: 4, c: 3 }");
}

TEST(Value, ArraysGrowOnWritePastTheEnd) {
  Value a = Value::array({1});
  // Writing index 3 into one element fills indexes 1 and 2 with null.
  a.setAt(3, "x");
  EXPECT_EQ(a.size(), 4u);
  EXPECT_TRUE(a[1].isNull());
  EXPECT_TRUE(a[-1].isNull());
  EXPECT_TRUE(a[9].isNull());
  EXPECT_EQ(a.toString(), "[1,null,null,x]");
}

TEST(Value, WritingIntoANonRecordIsAnError) {
  EXPECT_THROW(Value().set("x", 1), rt::Error);
  EXPECT_THROW(Value(3).push(1), rt::Error);
  EXPECT_THROW(Value::object().setAt(0, 1), rt::Error);
}
