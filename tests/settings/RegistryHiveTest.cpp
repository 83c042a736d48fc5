// The .reg text form: every value type survives writing and reading, hand-made
// files are read, and anything incomplete is refused with its line.
#include <gtest/gtest.h>

#include "platform/RegistryHive.h"

namespace velmora {
namespace {

// Builds REG_DWORD data (type 4) in little-endian order: 0x80000005 gives the bytes 05 00 00 80.
TRegValue Dword(const std::string& name, std::uint32_t v) {
  std::string data;
  for (int k = 0; k < 4; ++k) data += static_cast<char>((v >> (8 * k)) & 0xFF);
  return {name, 4, data};
}

TEST(RegistryHiveTest, EveryValueKindSurvivesTheTextForm) {
  TRegHive hive("HKEY_CURRENT_USER");
  TRegKeyData& key = hive.CreateKey("Software\\Tarvos\\Velmora");
  // The types are the Windows ones: 1 REG_SZ, 2 REG_EXPAND_SZ, 3 REG_BINARY, 4 REG_DWORD and 11
  // REG_QWORD. Each case stresses quoting, line breaks, non-UTF-8 bytes, empty data or length.
  const std::vector<TRegValue> values = {
      {"Font.Name", 1, "Courier New"},
      {"Quoted \"name\" with \\", 1, "C:\\autoexec.bat \"x\""},
      {"Lines", 1, "first\r\nsecond\r\n"},
      {"Umlaut", 1, "Schriftgröße €"},
      {"Ansi bytes", 1, std::string("f\xFCr\r\n\xE4", 6)},  // no UTF-8: must come back byte for byte
      {"Emoji", 1, "\xF0\x9F\x98\x80"},
      {"Expand", 2, "%WINDIR%\\x"},
      {"", 1, "default value"},
      Dword("Zero", 0),
      Dword("Negative", 0x80000005),
      {"Float", 3, std::string("\x00\x00\x00\x00\x00\x00\xF0\x3F", 8)},
      {"Long", 3, std::string(300, '\xAB')},
      {"Empty binary", 3, ""},
      {"Qword", 11, std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8)},
      {"Empty", 1, ""},
      {"Inner zero", 1, std::string("Cou\0rier", 8)},  // kept whole, never cut at the zero
  };
  for (const TRegValue& v : values) TRegHive::SetValue(key, v);

  const std::string text = hive.ToText();
  TRegHive back("HKEY_CURRENT_USER");
  back.FromText(text);
  // Equality covers the whole hive, the parent keys included.
  EXPECT_TRUE(back == hive) << text;
  // Key lookup ignores case and a leading backslash.
  const TRegKeyData* read = back.FindKey("\\software\\TARVOS\\velmora");
  ASSERT_NE(read, nullptr);
  // The values come back in their insertion order with identical bytes.
  EXPECT_EQ(read->Values, values);
  // Parents are keys of their own, as in an export.
  EXPECT_TRUE(back.KeyExists("Software\\Tarvos"));
  EXPECT_NE(text.find("\"Font.Name\"=\"Courier New\"\n"), std::string::npos);
  EXPECT_NE(text.find("\"Negative\"=dword:80000005\n"), std::string::npos);
  // In the text form, quotes and backslashes in names and data are each escaped with a backslash.
  EXPECT_NE(text.find("\"Quoted \\\"name\\\" with \\\\\"=\"C:\\\\autoexec.bat \\\"x\\\"\"\n"), std::string::npos);
  // Long hex goes on over continued lines of bounded width.
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LE(end - start, 80u);
}

TEST(RegistryHiveTest, ReadsAHandWrittenFile) {
  // Covers a UTF-8 byte-order mark, CRLF lines, a ';' comment, a lowercase root, a doubled
  // backslash, spaces around '=', trailing spaces, a repeated name, a continued hex line and '@'
  // for the default value.
  const std::string text =
      "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n"
      "\r\n"
      "; written by hand\r\n"
      "[hkey_current_user\\Software\\\\Tarvos\\Velmora]\r\n"
      "\"Name\" = \"Wert\"  \r\n"
      "\"Count\"=dword:A\r\n"
      "\"Name\"=\"later wins\"\r\n"
      "\"Bytes\"=hex:01, 2,\\\r\n"
      "    ff\r\n"
      "@=\"standard\"\r\n";
  TRegHive hive("HKEY_CURRENT_USER");
  hive.FromText(text);
  const TRegKeyData* key = hive.FindKey("Software\\Tarvos\\Velmora");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(TRegHive::FindValue(*key, "name")->Data, "later wins");
  // dword:A is hex 10, stored little-endian as 0A 00 00 00.
  EXPECT_EQ(TRegHive::FindValue(*key, "Count")->Data, std::string("\x0A\0\0\0", 4));
  // Hex bytes may have spaces and a single digit, and continue after a trailing backslash.
  EXPECT_EQ(TRegHive::FindValue(*key, "Bytes")->Data, "\x01\x02\xFF");
  EXPECT_EQ(TRegHive::FindValue(*key, "")->Data, "standard");
}

// Files exported on Windows: UTF-16 with a byte-order mark, and the older
// format whose text in hex data is 8-bit ANSI.
TEST(RegistryHiveTest, ReadsFilesExportedOnWindows) {
  const std::string utf8 =
      "Windows Registry Editor Version 5.00\r\n\r\n"
      "[HKEY_CURRENT_USER\\Software\\Tarvos\\Velmora]\r\n"
      "\"Font.Name\"=\"Schrift \xC3\xA4\"\r\n";
  // FF FE is the UTF-16LE byte-order mark.
  std::string utf16 = "\xFF\xFE";
  // The test text is ASCII but for one "ä" (U+00E4).
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // "ä" is C3 A4 in UTF-8 and becomes the single UTF-16LE unit E4 00; every other byte gets a
    // zero high byte.
    if (utf8.compare(i, 2, "\xC3\xA4") == 0) {
      utf16 += std::string("\xE4\x00", 2);
      ++i;
    } else {
      utf16 += utf8[i];
      utf16 += '\0';
    }
  }
  TRegHive wide("HKEY_CURRENT_USER");
  wide.FromText(utf16);
  const TRegKeyData* key = wide.FindKey("Software\\Tarvos\\Velmora");
  ASSERT_NE(key, nullptr);
  // UTF-16 text is read back as UTF-8.
  EXPECT_EQ(TRegHive::FindValue(*key, "Font.Name")->Data, "Schrift \xC3\xA4");

  TRegHive old("HKEY_CURRENT_USER");
  // REGEDIT4 hex(2) data is ANSI text with a closing 00: the zero is dropped and the byte e4
  // arrives as UTF-8 C3 A4.
  old.FromText(
      "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Tarvos\\Velmora]\r\n"
      "\"Pfad\"=hex(2):25,57,49,4e,44,49,52,25,5c,e4,00\r\n");
  key = old.FindKey("Software\\Tarvos\\Velmora");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(TRegHive::FindValue(*key, "Pfad")->Data, "%WINDIR%\\\xC3\xA4");
}

// ASCII text as UTF-16LE with its byte-order mark, as Windows exports it.
std::string Utf16(const std::string& ascii) {
  // Works for ASCII only: each byte gets a zero high byte.
  std::string out = "\xFF\xFE";
  for (char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

std::string NestedKeyFile(int depth) {
  std::string text = "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER";
  // One "\k" level per depth, under the root.
  for (int i = 0; i < depth; ++i) text += "\\k";
  return text + "]\n\"A\"=\"b\"\n";
}

TEST(RegistryHiveTest, RefusesBrokenAndTruncatedText) {
  const std::string head = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software]\n";
  struct TCase {
    const char* what;
    std::string text;
    int line;
  };
  // Lines count from 1; a hex value cut after its backslash is reported on the continuation line
  // that follows.
  const TCase cases[] = {
      {"empty file", "", 1},
      {"cut in the header", "Windows Registry Ed", 1},
      {"binary garbage", std::string("PK\x03\x04\0\0", 6), 1},
      {"cut in a key", "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Softw", 3},
      {"cut in a string", head + "\"Font.Name\"=\"Cour", 4},
      {"cut in a continued hex value", head + "\"X\"=hex(1):41,00,\\\n", 5},
      {"cut after the name", head + "\"Font.Size\"", 4},
      {"cut in a dword", head + "\"Font.Size\"=dwo", 4},
      {"bad dword", head + "\"A\"=dword:123456789\n", 4},
      {"bad hex", head + "\"A\"=hex:1g\n", 4},
      {"odd text bytes", head + "\"A\"=hex(1):41\n", 4},
      {"value before any key", "Windows Registry Editor Version 5.00\n\"A\"=\"b\"\n", 2},
      {"key of another root", "Windows Registry Editor Version 5.00\n[HKEY_LOCAL_MACHINE\\Software]\n", 2},
      {"deleting key", "Windows Registry Editor Version 5.00\n[-HKEY_CURRENT_USER\\Software]\n", 2},
      {"deleting value", head + "\"A\"=-\n", 4},
      {"text after a string", head + "\"A\"=\"b\" c\n", 4},
      {"stray text", head + "Font.Name=Courier\n", 4},
      // What a crash leaves: a tail of zeros, in either encoding.
      {"zero-filled tail", head + "\"A\"=\"b\"\n" + std::string(32, '\0'), 5},
      {"UTF-16 cut by zeros", Utf16(head + "\"Path\"=\"%WIN").substr(0, 2 + 2 * (head.size() + 12)) + std::string(64, '\0'), 4},
      {"NUL in a string", head + "\"Font.Name\"=\"Cou" + std::string(1, '\0') + "rier\"\n", 4},
      {"nested deeper than any program", NestedKeyFile(TRegHive::kMaxKeyDepth + 1), 2},
      {"10,000 levels", NestedKeyFile(10000), 2},
  };
  for (const TCase& c : cases) {
    TRegHive hive("HKEY_CURRENT_USER");
    try {
      hive.FromText(c.text);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const ERegistryFormatError& e) {
      EXPECT_EQ(e.Line, c.line) << c.what << ": " << e.what();
      // A refused file leaves the hive empty: nothing read before the error is kept.
      EXPECT_TRUE(hive.Empty()) << c.what;
    }
  }
}

TEST(RegistryHiveTest, TheDeepestKeyAllowedIsReadAndWritten) {
  TRegHive hive("HKEY_CURRENT_USER");
  hive.FromText(NestedKeyFile(TRegHive::kMaxKeyDepth));
  TRegHive back("HKEY_CURRENT_USER");
  // The deepest allowed key must survive writing as well as reading.
  back.FromText(hive.ToText());
  EXPECT_TRUE(back == hive);
}

TEST(RegistryHiveTest, ValuesAreFoundByNameAfterOthersAreDeleted) {
  TRegHive hive("HKEY_CURRENT_USER");
  TRegKeyData& key = hive.CreateKey("Software");
  for (const char* name : {"A", "B", "C", "D"}) TRegHive::SetValue(key, {name, 1, name});
  // Deleting ignores case; the second delete finds nothing and returns false.
  EXPECT_TRUE(TRegHive::DeleteValue(key, "b"));
  EXPECT_FALSE(TRegHive::DeleteValue(key, "B"));
  // "d" replaces the data of "D" in place; the name keeps its first spelling and position, and "E"
  // goes to the end.
  TRegHive::SetValue(key, {"d", 1, "new"});
  TRegHive::SetValue(key, {"E", 1, "E"});
  ASSERT_NE(TRegHive::FindValue(key, "C"), nullptr);
  EXPECT_EQ(TRegHive::FindValue(key, "C")->Data, "C");
  EXPECT_EQ(TRegHive::FindValue(key, "D")->Data, "new");
  EXPECT_EQ(TRegHive::FindValue(key, "D")->Name, "D");  // the first spelling stays
  EXPECT_EQ(TRegHive::FindValue(key, "B"), nullptr);
  std::vector<std::string> names;
  for (const TRegValue& v : key.Values) names.push_back(v.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"A", "C", "D", "E"}));
}

TEST(RegistryHiveTest, KeysAreATree) {
  TRegHive hive("HKEY_CURRENT_USER");
  hive.CreateKey("Software\\B");
  hive.CreateKey("Software\\a\\deep");
  hive.CreateKey("Software A");
  // Subkey names come sorted without regard to case: "a" before "B".
  EXPECT_EQ(hive.SubKeyNames("Software"), (std::vector<std::string>{"a", "B"}));
  EXPECT_EQ(hive.SubKeyNames(""), (std::vector<std::string>{"Software", "Software A"}));
  // A subkey follows its parent in the file, before the parent's next sibling.
  std::string text = hive.ToText();
  // Keys are written depth-first.
  EXPECT_LT(text.find("[HKEY_CURRENT_USER\\Software\\a\\deep]"), text.find("[HKEY_CURRENT_USER\\Software\\B]"));
  EXPECT_LT(text.find("[HKEY_CURRENT_USER\\Software\\B]"), text.find("[HKEY_CURRENT_USER\\Software A]"));
  // Deleting ignores case and removes the whole subtree.
  EXPECT_TRUE(hive.DeleteKey("software\\A"));
  EXPECT_FALSE(hive.KeyExists("Software\\a\\deep"));
  EXPECT_TRUE(hive.KeyExists("Software\\B"));
}

}  // namespace
}  // namespace velmora
