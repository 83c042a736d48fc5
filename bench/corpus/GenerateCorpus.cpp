// Writes the deterministic benchmark corpus into a folder:
//   big.c           ~100 MB C-like source, ~2.5 million lines
//   slice.c         the first ~10 MB of big.c
//   oneline.txt     20 MB without a line break
//   crlf.txt        10 MB of text with CR LF breaks
//   german1252.txt  5 MB of German prose in Windows-1252
//   german-utf8.txt 100 MB of German prose in UTF-8, with some wide characters
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Three shift-and-xor steps mix the 64-bit state, and Next returns its bits 16 to 47. A zero state
// would stay zero, so the seed must be nonzero; the fixed seed in main makes every run write the
// same bytes.
struct TRandom {
  std::uint64_t State;
  std::uint32_t Next() {
    State ^= State << 13;
    State ^= State >> 7;
    State ^= State << 17;
    return std::uint32_t(State >> 16);
  }
  // Next() % n gives 0 to n-1, so Below(14) yields 0 to 13. n must be nonzero, which means Pick
  // needs a non-empty list.
  std::uint32_t Below(std::uint32_t n) { return Next() % n; }
  template <typename T>
  const T& Pick(const std::vector<T>& items) { return items[Below(std::uint32_t(items.size()))]; }
};

const std::vector<std::string> kTypes = {"int", "long", "char", "unsigned", "double", "size_t",
                                         "struct node *", "const char *", "float", "short"};
const std::vector<std::string> kNames = {
    "count", "index", "buffer", "length", "result", "value", "node", "next", "offset", "flags",
    "state", "table", "entry", "width", "height", "limit", "cursor", "total", "first", "last"};
const std::vector<std::string> kFuncs = {"read_block", "write_line", "parse_token", "hash_key",
                                         "find_entry", "grow_table", "emit", "scan_number",
                                         "skip_blank", "copy_range", "compare", "update"};
const std::vector<std::string> kWords = {
    "the", "buffer", "keeps", "every", "line", "in", "order", "and", "returns", "a", "pointer",
    "to", "its", "first", "byte", "when", "table", "is", "full", "we", "grow", "it", "by", "half",
    "this", "function", "never", "fails", "for", "an", "empty", "input", "see", "above"};

// Joins n picked words with single spaces and no trailing space; n = 0 gives an empty string.
std::string Words(TRandom& r, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    if (i) s += ' ';
    s += r.Pick(kWords);
  }
  return s;
}

std::string Indent(int depth) { return std::string(std::size_t(depth), '\t'); }

// One function of C-like code with every construct a highlighter meets.
void EmitFunction(TRandom& r, std::string& out, int serial) {
  // Kinds 0 to 2 put a block comment, a two-line macro or an include before the function; kinds 3
  // to 9, seven cases in ten, add nothing.
  int kind = int(r.Below(10));
  if (kind == 0) {
    out += "/*\n * " + Words(r, 8) + "\n * " + Words(r, 11) + "\n */\n";
  } else if (kind == 1) {
    out += "#define MACRO_" + std::to_string(serial) + "(x) \\\n\tdo { (x) += " +
           std::to_string(r.Below(100)) + "; } while (0)\n";
  } else if (kind == 2) {
    out += "#include \"module_" + std::to_string(r.Below(50)) + ".h\"\n";
  }
  out += "static " + r.Pick(kTypes) + " " + r.Pick(kFuncs) + "_" + std::to_string(serial) + "(" +
         r.Pick(kTypes) + " " + r.Pick(kNames) + ", int " + r.Pick(kNames) + ")\n{\n";
  // 3 + Below(14) gives 3 to 16 statements, each at a random depth of one to three tabs.
  int statements = 3 + int(r.Below(14));
  for (int i = 0; i < statements; ++i) {
    int depth = 1 + int(r.Below(3));
    std::string ind = Indent(depth);
    // Half the statements are assignments with a trailing line comment; continue skips the switch,
    // so each statement takes only one form.
    if (r.Below(2) == 0) {
      // A trailing remark after a statement.
      out += ind + r.Pick(kNames) + " = " + r.Pick(kNames) + " + " + std::to_string(r.Below(64)) +
             ";\t// " + Words(r, 4 + int(r.Below(9))) + "\n";
      continue;
    }
    switch (r.Below(12)) {
      case 0: out += ind + "int " + r.Pick(kNames) + " = " + std::to_string(r.Below(100000)) + ";\n"; break;
      case 1: out += ind + "// " + Words(r, 4 + int(r.Below(14))) + "\n"; break;
      case 2: out += ind + "if (" + r.Pick(kNames) + " > " + r.Pick(kNames) + ")\n" + ind + "\treturn " + r.Pick(kNames) + ";\n"; break;
      case 3: out += ind + "printf(\"" + Words(r, 3 + int(r.Below(8))) + ": %d\\n\", " + r.Pick(kNames) + ");\n"; break;
      case 4: out += ind + "for (int i = 0; i < " + r.Pick(kNames) + "; i++) {\n" + ind + "\t" + r.Pick(kNames) + " += table[i] * 0x" + std::to_string(r.Below(255)) + ";\n" + ind + "}\n"; break;
      // Below(3) is nonzero two times in three, giving a block comment; otherwise the statement is
      // an empty line with no indent.
      case 5: out += r.Below(3) ? ind + "/* " + Words(r, 5 + int(r.Below(9))) + " */\n" : "\n"; break;
      case 6: out += ind + r.Pick(kNames) + " = " + r.Pick(kFuncs) + "(" + r.Pick(kNames) + ", " + r.Pick(kNames) + ", '" + char('a' + r.Below(26)) + "');\n"; break;
      case 7: out += ind + "while (" + r.Pick(kNames) + "-- != 0) " + r.Pick(kNames) + " <<= 1; /* " + Words(r, 3) + " */\n"; break;
      case 8: {
        // A long line up to 120 characters.
        std::string line = ind + "const char *msg = \"" + Words(r, 18) + "\";";
        if (line.size() > 120) line.resize(120);
        out += line + "\n";
        break;
      }
      case 9: out += ind + "return " + r.Pick(kNames) + " + " + std::to_string(r.Below(10)) + ";\n"; break;
      case 10: out += ind + "double " + r.Pick(kNames) + " = " + std::to_string(r.Below(1000)) + ".5e-3;\n"; break;
      default: out += ind + "switch (" + r.Pick(kNames) + ") { case 1: break; default: return -1; }\n"; break;
    }
  }
  // Every function ends with the same return and a blank line, so an empty line always separates
  // functions.
  out += "\treturn 0;\n}\n\n";
}

// Binary mode keeps CR LF and the byte values as written; the result is false when the file could
// not be opened or written.
bool WriteFile(const std::string& path, const std::string& data) {
  std::ofstream f(path, std::ios::binary);
  f.write(data.data(), std::streamsize(data.size()));
  return bool(f);
}

// Sentences of 4 to 17 words, every fourth followed by an empty line; a word
// is taken from `rare` once in 40 when that list is given.
std::string Prose(TRandom& r, std::size_t size, const std::vector<std::string>& words,
                  const std::vector<std::string>& rare, const std::string& lineBreak) {
  std::string out;
  out.reserve(size + 200);
  // Stops only after a whole sentence, so the text may run past size; the reserve adds 200 bytes
  // of room for that last sentence.
  while (out.size() < size) {
    int n = 4 + int(r.Below(14));
    for (int i = 0; i < n; ++i) {
      if (i) out += ' ';
      // With rare given, Below(40) == 0 picks from it about one word in 40. An empty rare list
      // skips that draw entirely, so the generator's sequence differs from the case with rare.
      out += !rare.empty() && r.Below(40) == 0 ? r.Pick(rare) : r.Pick(words);
    }
    out += "." + lineBreak;
    // One sentence in four gets a second break, which makes an empty line.
    if (r.Below(4) == 0) out += lineBreak;
  }
  return out;
}

std::string GermanText(TRandom& r, std::size_t size) {
  // Windows-1252: ä E4, ö F6, ü FC, ß DF, Ä C4, Ö D6, Ü DC.
  const std::vector<std::string> words = {
      "Gr\xfc\xdf" "e", "M\xfc" "nchen", "Stra\xdf" "e", "sch\xf6" "n", "\xc4" "rger", "\xfc" "ber",
      "Fr\xfc" "hst\xfc" "ck", "der", "die", "das", "und", "K\xe4" "se", "B\xe4" "ume", "\xd6" "l",
      "gro\xdf", "Mu\xdf" "e", "\xdc" "bung", "Stadt", "Wasser", "zw\xf6" "lf", "Gem\xfc" "se"};
  return Prose(r, size, words, {}, "\r\n");
}

// German prose in UTF-8 with typographic quotes, now and then Japanese
// words and an emoji (two cells each), LF breaks.
std::string GermanUtf8Text(TRandom& r, std::size_t size) {
  const std::vector<std::string> words = {
      "Gr\xC3\xBC\xC3\x9F" "e", "M\xC3\xBC" "nchen", "Stra\xC3\x9F" "e", "sch\xC3\xB6" "n",
      "\xC3\x84" "rger", "\xC3\xBC" "ber", "Fr\xC3\xBC" "hst\xC3\xBC" "ck", "der", "die", "das",
      "und", "K\xC3\xA4" "se", "B\xC3\xA4" "ume", "\xC3\x96" "l", "gro\xC3\x9F", "Gr\xC3\xB6\xC3\x9F" "e",
      "\xC3\x9C" "bung", "Stadt", "Wasser", "zw\xC3\xB6" "lf", "Gem\xC3\xBC" "se", "schl\xC3\xA4" "ft",
      "\xE2\x80\x9E" "Anf\xC3\xBC" "hrungszeichen\xE2\x80\x9C", "Stra\xC3\x9F" "enbahn"};
  const std::vector<std::string> wide = {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x9D\xB1\xE4\xBA\xAC",
                                         "\xF0\x9F\x98\x80"};
  return Prose(r, size, words, wide, "\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  std::string dir = argv[1];
  // One generator feeds all files in this order, so each file's content depends on every draw
  // before it; reordering the files or adding a draw changes the later ones.
  TRandom r{0x9E3779B97F4A7C15ull};

  std::string big;
  // 105 << 20 is 110,100,480 bytes, room for the 100,000,000-byte target plus the last function
  // that crosses it.
  big.reserve(105u << 20);
  for (int serial = 0; big.size() < 100u * 1000 * 1000; ++serial) EmitFunction(r, big, serial);
  // big holds at least 100,000,000 bytes here, so a newline after byte 10,000,000 exists; the
  // slice ends just after it, keeping its last line whole.
  std::size_t sliceEnd = big.find('\n', 10u * 1000 * 1000);
  bool ok = WriteFile(dir + "/big.c", big) && WriteFile(dir + "/slice.c", big.substr(0, sliceEnd + 1));

  std::string oneline;
  oneline.reserve(20u << 20);
  while (oneline.size() < 20u * 1000 * 1000) oneline += Words(r, 12) + "; ";
  // Cuts to exactly 20,000,000 bytes, possibly inside a word; the text never contains a line
  // break.
  oneline.resize(20u * 1000 * 1000);
  ok = ok && WriteFile(dir + "/oneline.txt", oneline);

  std::string crlf;
  crlf.reserve(11u << 20);
  while (crlf.size() < 10u * 1000 * 1000) crlf += Words(r, int(r.Below(16))) + "\r\n";
  ok = ok && WriteFile(dir + "/crlf.txt", crlf);
  // The && chain stops writing after the first failure, though the remaining texts are still
  // generated.
  ok = ok && WriteFile(dir + "/german1252.txt", GermanText(r, 5u * 1000 * 1000));
  ok = ok && WriteFile(dir + "/german-utf8.txt", GermanUtf8Text(r, 100u * 1000 * 1000));
  if (!ok) {
    std::fprintf(stderr, "cannot write the corpus into %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
