// A document's text encrypted and back: the lines it is written as, the
// check that refuses a wrong password or changed lines, and the raw form.
#include <gtest/gtest.h>

#include <algorithm>

#include "CryptTestSupport.h"
#include "crypt/CipherBlowfish.h"
#include "crypt/DocumentCipher.h"

namespace velmora::test {
namespace {

// Every byte value a line may hold (all but LF and CR), lines of many
// lengths, empty lines and the marker of the raw form.
std::string AwkwardText() {
  std::string text;
  for (int b = 0; b < 256; ++b)
    if (b != '\n' && b != '\r') text += char(b);
  text += "\r\n\r\nHallo Welt$|%%|$\r\n\r\n";
  for (int length = 0; length < 80; ++length) text += std::string(std::size_t(length), 'x') + "\r\n";
  return text;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
  return lines;
}

TEST(DocumentCipherTest, RoundTripThroughPrintableLines) {
  const std::string text = AwkwardText();
  const std::string encrypted = EncryptDocumentText(text, Password("Geheim"));
  const std::vector<std::string> lines = LinesOf(encrypted);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "VELMORA-ENCRYPTED-TEXT 1");
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), 76u);
    if (i + 1 < lines.size()) {
      EXPECT_EQ(lines[i].size(), 76u);
    }
    for (char c : lines[i]) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=');
  }
  // Deterministic: the same text and password give the same lines.
  EXPECT_EQ(EncryptDocumentText(text, Password("Geheim")), encrypted);

  const TDecryptedText back = DecryptDocumentText(encrypted, Password("Geheim"));
  EXPECT_EQ(back.Status, TDecryptStatus::dsChecked);
  EXPECT_EQ(back.Text, text);
}

TEST(DocumentCipherTest, SurvivesLineBreakConversionAndBlanks) {
  const std::string text = "Grüße\r\n";
  const std::string encrypted = EncryptDocumentText(text, Password("Geheim"));
  std::string lf;
  for (char c : encrypted)
    if (c != '\r') lf += c;
  std::string indented = "\r\n  \r\n";  // a mail may put blank lines first and indent
  for (const std::string& line : LinesOf(encrypted)) indented += "  " + line + " \r\n";
  for (const std::string& form : {lf, indented}) {
    const TDecryptedText back = DecryptDocumentText(form, Password("Geheim"));
    EXPECT_EQ(back.Status, TDecryptStatus::dsChecked);
    EXPECT_EQ(back.Text, text);
  }
}

TEST(DocumentCipherTest, AWrongPasswordOrBrokenLinesAreRefused) {
  const std::string text = AwkwardText();
  const std::string encrypted = EncryptDocumentText(text, Password("Geheim"));
  const std::size_t body = encrypted.find("\r\n") + 2;
  struct TCase {
    const char* Name;
    std::string Text;
    const char* Password;
  } cases[] = {
      {"wrong password", encrypted, "geheim"},
      {"a foreign character", encrypted.substr(0, body) + "*" + encrypted.substr(body), "Geheim"},
      {"nothing after the first line", encrypted.substr(0, body), "Geheim"},
  };
  for (const TCase& c : cases) {
    const TDecryptedText back = DecryptDocumentText(c.Text, Password(c.Password));
    EXPECT_EQ(back.Status, TDecryptStatus::dsWrongPassword) << c.Name;
    EXPECT_TRUE(back.Text.empty()) << c.Name;
  }
}

// A damaged character garbles the bytes it stands for and the eight after
// them; the rest of the text is given back, marked as not checked. A wrong
// password gives random bytes and stays a refusal.
TEST(DocumentCipherTest, DamagedLinesDecryptExceptAroundTheDamage) {
  std::string text;
  for (int i = 0; text.size() < 10000; ++i)
    text += "Zeile " + std::to_string(i) + ": Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln, Tabs\tund Leerzeichen.\r\n";
  const std::string encrypted = EncryptDocumentText(text, Password("Geheim"));
  const std::size_t at = encrypted.size() / 2;
  ASSERT_NE(encrypted[at], '\r');
  ASSERT_NE(encrypted[at], '\n');
  std::string changed = encrypted, foreign = encrypted;
  changed[at] = changed[at] == 'A' ? 'B' : 'A';
  foreign[at] = '*';
  for (const std::string& damaged : {changed, foreign}) {
    const TDecryptedText back = DecryptDocumentText(damaged, Password("Geheim"));
    ASSERT_EQ(back.Status, TDecryptStatus::dsDamaged);
    ASSERT_EQ(back.Text.size(), text.size());
    std::size_t first = text.size(), last = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
      if (back.Text[i] != text[i]) first = std::min(first, i), last = i;
    ASSERT_LE(first, last);
    EXPECT_LE(last - first, 9u) << "two damaged bytes at most, and the eight after them";
  }
  // Without its last line the text decrypts up to the cut.
  std::string lastCut = encrypted;
  lastCut.erase(lastCut.rfind("\r\n", lastCut.size() - 3) + 2);
  const TDecryptedText cut = DecryptDocumentText(lastCut, Password("Geheim"));
  EXPECT_EQ(cut.Status, TDecryptStatus::dsDamaged);
  EXPECT_GT(cut.Text.size(), text.size() - 100);
  EXPECT_EQ(cut.Text, text.substr(0, cut.Text.size()));
  EXPECT_EQ(DecryptDocumentText(changed, Password("geheim")).Status, TDecryptStatus::dsWrongPassword);
  EXPECT_EQ(DecryptDocumentText(encrypted, Password("geheim")).Status, TDecryptStatus::dsWrongPassword);
}

TEST(DocumentCipherTest, AnotherVersionIsNotDecrypted) {
  const std::string encrypted = EncryptDocumentText("Text\r\n", Password("Geheim"));
  std::string other = encrypted;
  other.replace(other.find(" 1\r\n"), 2, " 2");
  EXPECT_EQ(DecryptDocumentText(other, Password("Geheim")).Status, TDecryptStatus::dsUnsupportedFormat);
}

TEST(DocumentCipherTest, TheRawFormDecryptsUnchecked) {
  // As the raw form was written: line breaks as markers, the cipher's bytes
  // as they are, read back with a CR LF after the last line.
  const std::string plain = "Zeile 1$|%%|$Zeile 2$|%%|$";
  std::string raw;
  for (std::uint32_t seed = 1;; ++seed) {
    // Bytes that would have broken the lines are not part of this fixture.
    raw = TCipher_Blowfish(Password("Seed" + std::to_string(seed))).CodeText(plain, TCipherDirection::cdEncrypt);
    if (raw.find_first_of(std::string("\r\n\0", 3)) == std::string::npos) {
      const TDecryptedText back = DecryptDocumentText(raw + "\r\n", Password("Seed" + std::to_string(seed)));
      EXPECT_EQ(back.Status, TDecryptStatus::dsUnchecked);
      EXPECT_EQ(back.Text, "Zeile 1\r\nZeile 2\r\n");
      break;
    }
  }
}

TEST(DocumentCipherTest, AnEmptyTextStaysEmpty) {
  EXPECT_EQ(EncryptDocumentText("", Password("Geheim")), "");
  const TDecryptedText back = DecryptDocumentText("", Password("Geheim"));
  EXPECT_EQ(back.Status, TDecryptStatus::dsChecked);
  EXPECT_EQ(back.Text, "");
}

TEST(DocumentCipherTest, LongTextsTellTheirProgress) {
  const std::string text = SampleBytes((1 << 20) + 1);
  std::vector<std::int64_t> done;
  const auto record = [&](std::int64_t at, std::int64_t total) {
    done.push_back(at);
    EXPECT_GE(total, at);
  };
  const std::string encrypted = EncryptDocumentText(text, Password("Geheim"), record);
  ASSERT_FALSE(done.empty());
  done.clear();
  EXPECT_EQ(DecryptDocumentText(encrypted, Password("Geheim"), record).Text, text);
  ASSERT_FALSE(done.empty());
}

}  // namespace
}  // namespace velmora::test
