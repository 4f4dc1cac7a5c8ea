// The compact encoding of stored values: every form reads back bit for bit, the form histories
// pack small, and damaged packed lists are refused.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "platform/store/store.h"
#include "store_fixture.h"

using namespace qx;

namespace {

::testing::AssertionResult RoundTrips(const Value& v) {
  std::optional<std::string> bytes = store::encode(v);
  if (!bytes) return ::testing::AssertionFailure() << "not encoded";
  std::string error;
  std::optional<Value> back = store::decode(*bytes, &error);
  if (!back) return ::testing::AssertionFailure() << error;
  // Compared by bits because == would fail on every NaN and would take -0 for 0.
  return SameBits(v, *back);
}

double fromBits(std::uint64_t bits) {
  return std::bit_cast<double>(bits);
}

// A form history: a rating drifting by a hundredth or so a game.
Value FormHistory(double start, int games) {
  Value history = Value{start};
  double rating = start;
  // Starts at 1 because the start value is already the first entry, so 76 games give 76 numbers.
  for (int g = 1; g < games; ++g) {
    rating += std::sin(g * 0.7 + start) * 0.013;
    history.push(rating);
  }
  return history;
}

TEST(StoreCodec, EveryNumberComesBackBitForBitAloneAndInAList) {
  // Many of these sit at the edge of a narrower type. 16777217 is 2^24 + 1, the first whole number
  // a float cannot hold; -9223372036854777856 is the next double below the smallest 64-bit
  // integer; 18446744073709551616 is 2^64, one past the largest unsigned one.
  const double reals[] = {
      0.0,
      -0.0,
      0.5,
      -0.25,
      0.1,
      79.132,
      1e300,
      -1e-300,
      std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::quiet_NaN(),
      fromBits(0x7ff8000000000123ull),  // a NaN with a payload
      fromBits(0xfff0000000000001ull),  // a negative signalling NaN
      std::numeric_limits<double>::denorm_min(),
      static_cast<double>(std::numeric_limits<float>::denorm_min()),
      static_cast<double>(FLT_MAX),
      std::nextafter(static_cast<double>(FLT_MAX), 1e300),
      static_cast<double>(FLT_MIN) / 3,
      16777217.0,
      9007199254740993.0,
      -9223372036854777856.0,
      18446744073709551616.0,
  };
  Value all = Value::emptyList();
  for (double d : reals) {
    EXPECT_TRUE(RoundTrips(d)) << d;
    // Puts d next to itself and next to 1.5, so a list is tried both where the bits repeat and
    // where they change.
    EXPECT_TRUE(RoundTrips(Value{d, d, 1.5, d, d})) << d;
    all.push(d);
  }
  EXPECT_TRUE(RoundTrips(all));
  EXPECT_TRUE(RoundTrips(Value{all, "x", Value(), all}));
}

TEST(StoreCodec, ListsOfAnyBitsComeBackBitForBit) {
  // The fixed seed gives the same lists on every run, so a failing length can be tried again.
  std::mt19937_64 bits(20160101);
  for (int length = 0; length <= 40; ++length) {
    Value list = Value::emptyList();
    for (int i = 0; i < length; ++i) {
      const std::uint64_t b = bits();
      // Raw patterns, whole numbers, and small steps from the one before.
      if (i % 3 == 0)
        list.push(fromBits(b));
      else if (i % 3 == 1)
        list.push(static_cast<double>(static_cast<std::int64_t>(b) >> (b % 60)));
      else
        list.push(list[static_cast<std::size_t>(i - 1)].num() + static_cast<double>(b % 7) / 64);
    }
    EXPECT_TRUE(RoundTrips(list)) << length;
  }
}

TEST(StoreCodec, FormHistoriesPackSmallAndOtherListsKeepTheirForm) {
  const Value history = FormHistory(79.132, 76);
  const std::size_t bytes = store::encode(history)->size();
  // The bound is 532 bytes, against 687 for the plain form.
  EXPECT_LT(bytes, 76u * 7) << "nine bytes a real would be " << 76 * 9 + 3;
  EXPECT_TRUE(RoundTrips(history));
  // Whole numbers, mixed kinds and short lists keep the plain forms.
  EXPECT_EQ(*store::encode(Value{1, 2, 3, 4, 5}), "\x95\x01\x02\x03\x04\x05");
  EXPECT_EQ(store::encode(Value{0.1, "x"})->substr(0, 2), "\x92\xcb");
  // One byte for the list head and nine for each real: 1 + 2 * 9 = 19.
  EXPECT_EQ(store::encode(Value{0.1, 0.7})->size(), 19u);
  Value record = Value{"Marcus", Value(), 61.75, history, Value{history, history}, false};
  EXPECT_TRUE(RoundTrips(record));
}

TEST(StoreCodec, DamagedPackedListsAreRefused) {
  // Two numbers, each one byte of bits: 5e-324 and then 3 XOR 1 bit patterns.
  const std::string good("\xc7\x04\x01\x02\x11\x01\x02", 7);
  std::optional<Value> back = store::decode(good);
  ASSERT_TRUE(back);
  EXPECT_TRUE(SameBits(*back, Value{fromBits(1), fromBits(3)}));
  // Where a case adds payload bytes, its length byte grows too (5 for one more, 6 for two), so the
  // outer frame still fits and the refusal has to come from reading the payload.
  const struct {
    const char* what;
    // Built with explicit sizes because some cases contain \x00, which would end a plain literal
    // early.
    std::string bytes;
  } cases[] = {
      {"another extension type", std::string("\xc7\x04\x02\x02\x11\x01\x02", 7)},
      {"a length past nine bytes", std::string("\xc7\x04\x01\x02\x19\x01\x02", 7)},
      {"a count past its bytes", std::string("\xc7\x04\x01\x7f\x11\x01\x02", 7)},
      {"bytes past its numbers", std::string("\xc7\x05\x01\x02\x11\x01\x02\x00", 8)},
      {"numbers past its bytes", std::string("\xc7\x04\x01\x02\x12\x01\x02", 7)},
      {"a length for no number", std::string("\xc7\x06\x01\x03\x11\x01\x02\x11\x05", 9)},
      {"a count that never ends", std::string("\xc7\x04\x01\x80\x80\x80\x80", 7)},
      {"no count", std::string("\xc7\x00\x01", 3)},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(store::decode(c.bytes, &error)) << c.what;
    // A refusal must also say why; the text is fresh for each case, so an old message cannot pass
    // for a new one.
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

}  // namespace
