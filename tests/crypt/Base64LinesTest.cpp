// Base64 lines: the published examples, the line layout, what decoding
// tolerates and what it refuses.
#include <gtest/gtest.h>

#include "CryptTestSupport.h"
#include "crypt/Base64Lines.h"

namespace velmora::test {
namespace {

// Encodes in a single Put and checks that EncodedSize predicts the exact output length, line
// breaks included.
std::string Encode(std::string_view bytes) {
  std::string out;
  TBase64LineWriter writer(out);
  writer.Put(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  writer.Finish();
  EXPECT_EQ(out.size(), TBase64LineWriter::EncodedSize(bytes.size()));
  return out;
}

TEST(Base64LinesTest, PublishedExamples) {
  // Each pair is checked both ways, encoding and decoding. Empty input yields no line at all, not
  // a lone CRLF.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},           {"f", "Zg==\r\n"},         {"fo", "Zm8=\r\n"},
      {"foo", "Zm9v\r\n"}, {"foob", "Zm9vYg==\r\n"}, {"foobar", "Zm9vYmFy\r\n"},
      {"\xFB\xFF", "+/8=\r\n"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Encode(bytes), text) << bytes;
    EXPECT_EQ(DecodeBase64Lines(text), bytes) << text;
  }
}

TEST(Base64LinesTest, LinesOf76CharactersWhateverThePieces) {
  // 57 bytes fill one line of 76 characters (57 / 3 * 4). Three full lines plus 10 bytes give a
  // fourth line of 16 characters, since 10 bytes round up to four groups.
  const std::string bytes = SampleBytes(57 * 3 + 10);
  const std::string whole = Encode(bytes);
  std::size_t start = 0, lines = 0;
  for (std::size_t end; (end = whole.find("\r\n", start)) != std::string::npos; start = end + 2, ++lines)
    EXPECT_EQ(end - start, lines < 3 ? 76u : 16u);
  EXPECT_EQ(lines, 4u);
  EXPECT_EQ(start, whole.size());

  std::string pieces;
  TBase64LineWriter writer(pieces);
  // Piece sizes grow 1, 2, 3, and so on, so boundaries fall everywhere across the 3-byte groups
  // and 57-byte lines, yet the output must match.
  for (std::size_t at = 0, step = 1; at < bytes.size(); at += step, ++step)
    writer.Put(reinterpret_cast<const unsigned char*>(bytes.data()) + at, std::min(step, bytes.size() - at));
  writer.Finish();
  EXPECT_EQ(pieces, whole);
  EXPECT_EQ(DecodeBase64Lines(whole), bytes);
}

TEST(Base64LinesTest, BlanksAndAnyLineBreaksAreIgnored) {
  EXPECT_EQ(DecodeBase64Lines("Zm9v\nYmFy\n"), "foobar");
  EXPECT_EQ(DecodeBase64Lines("  Zm 9v\r\n\r\n\tYmFy  \r\n"), "foobar");
  // Padding may be split across lines.
  EXPECT_EQ(DecodeBase64Lines("Zm9vYg=\r\n=\r\n"), "foob");
}

TEST(Base64LinesTest, RefusesWhatIsNotBase64) {
  // Each text fails for its own reason: a foreign character, a length not a multiple of four, too
  // much padding, data or a character after padding, padding alone, and the URL-safe characters.
  for (const char* text : {"Zm9v!", "Zm9", "Zm9vY", "Z===", "Zg==Zg==", "Zg=a", "====", "Zm9v-_"})
    EXPECT_FALSE(DecodeBase64Lines(text).has_value()) << text;
}

TEST(Base64LinesTest, AForeignCharacterCanStandForZeroBits) {
  // The second argument lets an unknown character count as zero bits instead of failing the
  // decode.
  EXPECT_EQ(DecodeBase64Lines("Zm9*YmFy", true), "fo@bar");
  // The length must still fit.
  EXPECT_FALSE(DecodeBase64Lines("Zm9*YmF", true).has_value());
}

}  // namespace
}  // namespace velmora::test
