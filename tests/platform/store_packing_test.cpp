// A list of numbers that only grew at its end is packed again from where its packing stood: the
// bytes are always those a whole encoding gives, whatever form the grown list takes.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "platform/store/codec.h"
#include "platform/store/store.h"

using namespace qx;

namespace {

// The bytes of one cell of a record, and how it is packed.
bool Encode(const Value& v, std::string& out, store::Packing& now, const store::Packing& was = {},
            std::string_view before = {}) {
  store::PieceWriter writer;
  if (!writer.cell(v, 2, now, was, before)) return false;
  writer.takeInto(out);
  return true;
}

std::string Whole(const Value& v) {
  std::string bytes;
  EXPECT_TRUE(store::encodeInto(v, 2, bytes));
  return bytes;
}

// Grows `list` one number at a time, each time packing it from the last packing, and checks the
// bytes and the packing against those of a whole encoding.
::testing::AssertionResult GrowsLikeAWholeEncoding(Value list, const std::vector<double>& more) {
  std::string bytes;
  store::Packing packing;
  if (!Encode(list, bytes, packing)) return ::testing::AssertionFailure() << "not encoded";
  for (double d : more) {
    list.push(d);
    std::string grown;
    store::Packing now;
    if (!Encode(list, grown, now, packing, bytes))
      return ::testing::AssertionFailure() << "not encoded at " << list.size();
    std::string whole;
    store::Packing fresh;
    Encode(list, whole, fresh);
    if (grown != whole)
      return ::testing::AssertionFailure() << "bytes differ at " << list.size() << " numbers";
    if (now.numbers != fresh.numbers || now.pairBytes != fresh.pairBytes ||
        now.plainBytes != fresh.plainBytes || now.worstLead != fresh.worstLead)
      return ::testing::AssertionFailure() << "packing differs at " << list.size() << " numbers";
    bytes = std::move(grown);
    packing = now;
  }
  return ::testing::AssertionSuccess();
}

std::vector<double> Drift(double from, int n, double step) {
  std::vector<double> out;
  for (int g = 0; g < n; ++g) out.push_back(from += std::sin(g * 0.7 + from) * step);
  return out;
}

TEST(StorePacking, AGrownListPacksAsAWholeEncodingWould) {
  std::mt19937_64 random(20);
  auto bits = [&] { return std::bit_cast<double>(random()); };
  std::vector<double> noise;
  for (int i = 0; i < 40; ++i) noise.push_back(bits());
  std::vector<double> wholes;
  for (int i = 0; i < 60; ++i) wholes.push_back(static_cast<double>(i % 7));
  // Pairs of a whole number and a real run 3 bytes ahead of the plain form each: six of them run
  // 18 ahead, as far as 127 numbers allow and one more than 128 do.
  Value farAhead = Value::emptyList();
  double real = 0;
  for (std::uint64_t i = 0; i < 6; ++i) {
    real = std::bit_cast<double>(0x3ff1234567890000 + i * 0x1111111);
    farAhead.push(2.0);
    farAhead.push(real);
  }
  while (farAhead.size() < 127) farAhead.push(real);
  const struct {
    const char* what;
    Value start;
    std::vector<double> more;
  } cases[] = {
      {"left plain at 128 numbers for its first pairs", farAhead, {real, real}},
      // Across the one-byte count at 128 numbers and the plain head's widths at 16.
      {"a form history over three seasons", Value{61.5}, Drift(61.5, 300, 0.013)},
      {"from an empty list", Value::emptyList(), Drift(50, 40, 0.02)},
      {"the same number again and again", Value{7.25}, std::vector<double>(40, 7.25)},
      // Packed while the drift lasts, then noise that falls behind the plain form.
      {"noise after a drift", Value{1.1, 1.2, 1.3, 1.4, 1.5, 1.6}, noise},
      // Plain while noisy, then numbers that pack well: the whole encoding decides again.
      {"a drift after noise", Value{bits(), bits(), bits(), bits(), bits()}, Drift(3, 80, 0.001)},
      {"whole numbers", Value{1, 2, 3}, wholes},
      {"NaNs, -0 and infinities",
       Value{0.5, -0.0},
       {std::nan(""), -0.0, INFINITY, -INFINITY, 0.0, std::nan("1"), 0.5, 0.5}},
  };
  for (const auto& c : cases) EXPECT_TRUE(GrowsLikeAWholeEncoding(c.start, c.more)) << c.what;
}

// Lists where noise and drift mix at random run near every boundary of the choice of form: the
// pairs just within or just past the plain form, at every count.
TEST(StorePacking, ListsOfMixedNoiseGrowLikeAWholeEncoding) {
  std::mt19937_64 random(2016);
  for (int list = 0; list < 300; ++list) {
    const auto noiseIn = 2 + random() % 6;
    std::vector<double> more;
    double rating = 50;
    for (int g = 0; g < 140; ++g) {
      const bool noise = random() % noiseIn == 0;
      more.push_back(noise ? std::bit_cast<double>(random()) : (rating += 0.015625));
    }
    ASSERT_TRUE(GrowsLikeAWholeEncoding(Value::emptyList(), more)) << "list " << list;
  }
}

TEST(StorePacking, AListGrownBySeveralOrByATextGivesTheWholeEncoding) {
  Value list = Value::emptyList();
  for (double d : Drift(40, 33, 0.01)) list.push(d);
  std::string bytes;
  store::Packing packing;
  ASSERT_TRUE(Encode(list, bytes, packing));
  ASSERT_GT(packing.numbers, 0u);
  for (int grow : {1, 2, 5}) {
    Value grown = list;
    for (double d : Drift(41, grow, 0.01)) grown.push(d);
    std::string out;
    store::Packing now;
    ASSERT_TRUE(Encode(grown, out, now, packing, bytes));
    EXPECT_EQ(out, Whole(grown)) << grow;
  }
  Value withText = list;
  withText.push("injured");
  std::string out;
  store::Packing now;
  ASSERT_TRUE(Encode(withText, out, now, packing, bytes));
  EXPECT_EQ(out, Whole(withText));
  EXPECT_EQ(now.numbers, 0u);
}

// Bytes that are not the packed form the packing names are never copied from.
TEST(StorePacking, BytesThatDoNotMatchThePackingAreNotUsed) {
  Value list = Value::emptyList();
  for (double d : Drift(40, 20, 0.01)) list.push(d);
  std::string bytes;
  store::Packing packing;
  ASSERT_TRUE(Encode(list, bytes, packing));
  list.push(40.5);
  for (const std::string& before :
       {std::string(), std::string("\x93\x01\x02\x03"), bytes.substr(0, bytes.size() / 2)}) {
    std::string out;
    store::Packing now;
    ASSERT_TRUE(Encode(list, out, now, packing, before));
    EXPECT_EQ(out, Whole(list));
  }
}

}  // namespace
