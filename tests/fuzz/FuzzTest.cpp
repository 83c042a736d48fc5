// The fuzz targets as ordinary tests: the inputs that once broke them, then
// generated inputs from fixed seeds for a budget of seconds
// (VELMORA_FUZZ_SECONDS, per target), and checks that scanning and reading
// grow linearly with the input.
#include <gtest/gtest.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "highlight/CodeHighlighterList.h"
#include "highlight/CodeHighlighters.h"
#include "platform/RegistryHive.h"
#include "targets/FuzzTargets.h"

namespace velmora::fuzz {
namespace {

using TTarget = void (*)(std::string_view);
using TGenerator = std::function<std::string(std::mt19937&)>;

std::string Escape(std::string_view text) {
  std::string out;
  for (unsigned char c : text.substr(0, 400)) {
    if (c >= 32 && c < 127 && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  if (text.size() > 400) out += "… (" + std::to_string(text.size()) + " Bytes)";
  return out;
}

// Runs one input; a broken promise or a stray exception is a failure that
// shows the input.
bool Survives(TTarget target, std::string_view input) {
  try {
    target(input);
    return true;
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what() << "\n  Eingabe: \"" << Escape(input) << "\"";
    return false;
  }
}

double BudgetSeconds() {
  const char* text = std::getenv("VELMORA_FUZZ_SECONDS");
  const double seconds = text ? std::atof(text) : 0.0;
  return seconds > 0 ? seconds : 1.5;
}

// Generated inputs until the budget is spent (at least a few hundred).
void RunGenerated(TTarget target, unsigned seed, const TGenerator& generate) {
  std::mt19937 rng(seed);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(BudgetSeconds());
  for (int n = 0; n < 300 || std::chrono::steady_clock::now() < end; ++n)
    if (!Survives(target, generate(rng))) return;
}

std::string Pick(std::mt19937& rng, const std::vector<std::string>& pieces) {
  return pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(rng)];
}

int Between(std::mt19937& rng, int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

// Pieces that open, close and nest what the languages know, bytes that must
// not be lost, and long runs of one character.
std::string HighlighterInput(std::mt19937& rng) {
  static const std::vector<std::string> pieces = {
      "begin", "end", "Dim", "x1", "_y", ";", ":", "=", "{", "}", "(*", "*)", "/*", "*/", "//", "/",
      "*", "(", ")", "[", "]", "#", "#define", "$", "$a", "@", "@@", "&", "&H", "&o", "%", "'", "\"",
      "\"\"\"", "'''", "\\", "<", "<!--", "-->", "<?php", "?>", "<%", "%>", "<<EOF", "EOF", "q{", "#!",
      "0x", "1.5e+", "1..2", " ", "\t", "\r", "\r\n", std::string(1, '\0'), "\x80", "\xE4", "\xFF", "é",
      "<<-X", "X", "${", "$'", "`", "```", "~~~~", "|-", "---", ": ", "- ", "r##\"", "\"##", "'a", "#[",
      "[=[", "]=]", "<![CDATA[", "]]>", "@@ -1,2 +1 @@", "define", "endef", "**", "_", "[a](b)"};
  std::string text(1, static_cast<char>(Between(rng, 0, 255)));
  for (int lines = Between(rng, 1, 12); lines > 0; --lines) {
    for (int n = Between(rng, 0, 16); n > 0; --n) {
      if (Between(rng, 0, 40) == 0)
        text += std::string(static_cast<std::size_t>(Between(rng, 50, 2000)), Pick(rng, pieces)[0]);
      else if (Between(rng, 0, 8) == 0)
        text += static_cast<char>(Between(rng, 0, 255));
      else
        text += Pick(rng, pieces);
    }
    text += '\n';
  }
  return text;
}

std::string Utf16(const std::string& ascii) {
  std::string out = "\xFF\xFE";
  for (char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

std::string RegistryInput(std::mt19937& rng) {
  static const std::vector<std::string> values = {
      "\"A\"=\"text\"", "\"Font.Name\"=\"Courier New\"", "@=\"standard\"", "\"n\"=dword:0000000a",
      "\"b\"=hex:01,02,ff", "\"e\"=hex(2):25,00,57,00,00,00", "\"t\"=hex(1):41,00,\\\n  42,00,00,00",
      "\"q\\\"x\"=\"a\\\\b\"", "\"x\"=hex(b):01,02,03,04,05,06,07,08", "; Kommentar", "",
      "\"bad\"=dword:xyz", "\"cut\"=\"open", "\"u\"=\"Gr\xC3\xB6\xC3\x9F\x65\"", "\"A\"=hex:"};
  std::string text = Between(rng, 0, 9) == 0 ? "REGEDIT4\n" : "Windows Registry Editor Version 5.00\n";
  for (int keys = Between(rng, 0, 5); keys > 0; --keys) {
    text += "\n[HKEY_CURRENT_USER";
    for (int depth = Between(rng, 0, 6); depth > 0; --depth) text += Between(rng, 0, 1) ? "\\Software" : "\\k";
    text += "]\n";
    for (int n = Between(rng, 0, 6); n > 0; --n) text += Pick(rng, values) + "\n";
  }
  // Damage as a crash or a careless hand leaves it.
  switch (Between(rng, 0, 5)) {
    case 0: text.resize(static_cast<std::size_t>(Between(rng, 0, static_cast<int>(text.size())))); break;
    case 1: text += std::string(static_cast<std::size_t>(Between(rng, 1, 64)), '\0'); break;
    case 2: text[static_cast<std::size_t>(Between(rng, 0, static_cast<int>(text.size()) - 1))] = static_cast<char>(Between(rng, 0, 255)); break;
    default: break;
  }
  if (Between(rng, 0, 4) == 0) text = Utf16(text);
  return text;
}

std::string BytesFrom(std::mt19937& rng, const std::string& alphabet, int maxLength) {
  std::string text;
  for (int n = Between(rng, 0, maxLength); n > 0; --n)
    text += alphabet[static_cast<std::size_t>(Between(rng, 0, static_cast<int>(alphabet.size()) - 1))];
  return text;
}

// --- the inputs that broke the targets once (data/<target>/, also the
// fuzzer's seeds) ---

std::vector<std::string> SavedInputs(const std::string& target) {
  std::vector<std::string> inputs;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(VELMORA_TEST_DATA) + "/" + target)) {
    std::ifstream file(entry.path(), std::ios::binary);
    inputs.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  EXPECT_FALSE(inputs.empty()) << target;
  return inputs;
}

TEST(FuzzRegressionTest, Highlighters) {
  // The first byte picks the configuration: each input goes through all.
  for (std::string input : SavedInputs("Highlighters")) {
    for (std::size_t c = 0; c < HighlighterConfigurations().size(); ++c) {
      input[0] = static_cast<char>(c);
      Survives(&FuzzHighlighters, input);
    }
  }
}

TEST(FuzzRegressionTest, RegistryText) {
  for (const std::string& input : SavedInputs("RegistryText")) Survives(&FuzzRegistryText, input);
}

TEST(FuzzRegressionTest, FileRoundTrip) {
  for (const std::string& input : SavedInputs("FileRoundTrip")) Survives(&FuzzFileRoundTrip, input);
}

TEST(FuzzRegressionTest, CommandLine) {
  for (const std::string& input : SavedInputs("CommandLine")) Survives(&FuzzCommandLine, input);
}

// --- generated inputs ---

TEST(FuzzGeneratedTest, Highlighters) { RunGenerated(&FuzzHighlighters, 17, HighlighterInput); }

TEST(FuzzGeneratedTest, RegistryText) { RunGenerated(&FuzzRegistryText, 23, RegistryInput); }

TEST(FuzzGeneratedTest, FileRoundTrip) {
  RunGenerated(&FuzzFileRoundTrip, 29, [](std::mt19937& rng) {
    return BytesFrom(rng, std::string("ab \r\n\n\0\xFF\xC3\xA4", 10), 200);
  });
}

TEST(FuzzGeneratedTest, CommandLine) {
  RunGenerated(&FuzzCommandLine, 31, [](std::mt19937& rng) {
    return BytesFrom(rng, std::string("ab \t\"\0\n\\:\xC3\xA4-p+", 14), 120);
  });
}

// --- growth with the input ---

// The processor time of this thread: what other processes take on a busy
// machine does not count.
double ThreadSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The best of three runs, in seconds.
double BestTime(const std::function<void()>& run) {
  double best = 1e9;
  for (int i = 0; i < 3; ++i) {
    const double start = ThreadSeconds();
    run();
    best = std::min(best, ThreadSeconds() - start);
  }
  return best;
}

// Eight times the input may cost eight times as much, with wide room for a
// busy machine's noise (caches, frequency); a square would cost sixty-four times.
void ExpectLinear(const std::string& what, const std::function<void(int)>& run, int size) {
  const double small = BestTime([&] { run(size); });
  const double large = BestTime([&] { run(8 * size); });
  EXPECT_LT(large, 40 * small + 0.02) << what << ": " << small << " s, achtmal so groß " << large << " s";
}

TEST(FuzzLinearTest, EveryHighlighterScansALineInLinearTime) {
  std::vector<std::string> patterns;
  for (char c = 33; c < 127; ++c)
    if (!(c >= 'b' && c <= 'z') && !(c >= 'B' && c <= 'Z') && !(c >= '1' && c <= '9')) patterns.push_back(std::string(1, c));
  for (const char* p : {" ", "\t", "\xE4", "/*", "(*", "<!", "--", "a ", "$a", "@a", "&H", "<<a", "${", "r#\"",
                        "`a", "*a", "_a", "[a]", "<a", "a: ", "&a;", "[=["})
    patterns.push_back(p);
  for (const THighlighterConfiguration& configuration : HighlighterConfigurations()) {
    auto hl = configuration.Make(configuration.Variant);
    // Each run alone: one slow character must not hide among fast ones.
    // Languages embedded in HTML scan their own code only after its opener.
    for (const char* opener : {"", "<?php "}) {
      for (const std::string& pattern : patterns) {
        ExpectLinear(configuration.Name + " \"" + opener + pattern + "…\"", [&](int length) {
          std::string line = opener;
          while (line.size() < static_cast<std::size_t>(length)) line += pattern;
          hl->ResetRangeState();
          CheckLineTokens(*hl, line, hl->RangeState());
        }, 2000);
      }
    }
  }
}

// One word longer than any sum of its letters' values fits in an int: a
// keyword's slot must not be summed over it. Every highlighter scans the
// line as tokens that cover it, and the next line from the state it left.
TEST(FuzzLongLineTest, AWordOfEightyMillionLettersIsNoKeyword) {
  RegisterStandardHighlighters();
  const std::string word(std::size_t(INT_MAX) / 26 + 1, 'z');
  // Languages embedded in HTML look for keywords only after their opener.
  const std::string lines[] = {word, "<?php " + word};
  const TCodeHighlighterList& classes = GetPlaceableHighlighters();
  for (int i = 0; i < classes.Count(); ++i) {
    SCOPED_TRACE(classes[i].LanguageName());
    auto hl = classes[i].Create();
    hl->ResetRangeState();
    const TCodeRangeState start = hl->RangeState();
    for (const std::string& line : lines) {
      try {
        CheckLineTokens(*hl, line, start);
        CheckLineTokens(*hl, "print 1;", hl->RangeState());
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
    }
  }
}

TEST(FuzzLinearTest, SettingsFilesAreReadInLinearTime) {
  ExpectLinear("Werte in einem Schlüssel", [](int count) {
    std::string text = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software]\n";
    for (int i = 0; i < count; ++i) text += "\"Wert" + std::to_string(i) + "\"=dword:00000001\n";
    TRegHive hive("HKEY_CURRENT_USER");
    hive.FromText(text);
  }, 5000);
  ExpectLinear("Schlüssel", [](int count) {
    std::string text = "Windows Registry Editor Version 5.00\n";
    for (int i = 0; i < count; ++i) text += "\n[HKEY_CURRENT_USER\\Software\\S" + std::to_string(i) + "\\Tiefer]\n\"A\"=\"b\"\n";
    TRegHive hive("HKEY_CURRENT_USER");
    hive.FromText(text);
    (void)hive.ToText();
  }, 2000);
  // Nesting beyond any real program makes a file broken before it costs.
  ExpectLinear("Verschachtelung", [](int depth) {
    std::string text = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER";
    for (int i = 0; i < depth; ++i) text += "\\k";
    text += "]\n";
    TRegHive hive("HKEY_CURRENT_USER");
    try {
      hive.FromText(text);
    } catch (const ERegistryFormatError&) {
    }
  }, 2500);
}

}  // namespace
}  // namespace velmora::fuzz
