// The exporters' walk and markup: tokens of a scripted highlighter in, exact
// HTML and RTF bodies out; headers, encodings and the file sink.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/CodeTextBuffer.h"
#include "export/CodeExportHTML.h"
#include "export/CodeExportRTF.h"
#include "highlight/CodeHighlighter.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace velmora {
namespace {

// Hands out the tokens a test scripted for each line: lengths and attribute
// names. Bytes after the last scripted token are left unscanned, as a
// scanner that stops at a NUL would.
class TScriptedHighlighter : public TCodeCustomHighlighter {
 public:
  // One scripted token: how many bytes of the line it covers, and the attribute name that
  // TokenAttribute looks up with AttributeByName.
  struct TToken {
    std::size_t Length;
    std::string Attribute;
  };

  // The colours in the RTF expectations follow this order: navy (Keyword) is \cf1 and red (Red) is
  // \cf2, and RedBold's red reuses \cf2 rather than adding a table entry.
  TScriptedHighlighter() {
    Add("Bold", clNone, fsBold);
    Add("BoldItalic", clNone, fsBold | fsItalic);
    Add("Keyword", clNavy, fsBold);
    Add("Plain", clNone, 0);
    Add("Red", clRed, 0);
    Add("RedBold", clRed, fsBold);
    Add("Space", clNone, 0);
  }

  // Entry i holds the tokens of line i + 1. A line with no entry gets no tokens, so its whole text
  // is left unscanned.
  std::vector<std::vector<TToken>> Script;  // per line, from line 1

  TCodeHighlighterAttributes* DefaultAttribute(int) const override { return nullptr; }
  void StartLine(std::string_view line, int lineNumber) override {
    Line_ = line;
    // Keeps a pointer into Script, so Script must not be reassigned while a line is being scanned.
    Tokens_ = std::size_t(lineNumber - 1) < Script.size() ? &Script[std::size_t(lineNumber - 1)] : nullptr;
    Index_ = 0;
    Start_ = 0;
  }
  // Moves Start_ past the current token. It dereferences Tokens_, so the exporter must check
  // AtLineEnd first, which the null case of Tokens_ relies on.
  void NextToken() override {
    Start_ += (*Tokens_)[Index_].Length;
    ++Index_;
  }
  // True at once for an unscripted line and after the last scripted token. Any bytes from Start_
  // to the line end are then the exporter's to write without an attribute.
  bool AtLineEnd() const override { return !Tokens_ || Index_ >= Tokens_->size(); }
  int TokenStart() const override { return int(Start_); }
  // substr clips a token that runs past the line end, but throws if Start_ is already beyond it.
  std::string_view TokenView() const override { return Line_.substr(Start_, (*Tokens_)[Index_].Length); }
  TCodeHighlighterAttributes* TokenAttribute() const override {
    return AttributeByName((*Tokens_)[Index_].Attribute);
  }
  int TokenKind() const override { return 0; }

 private:
  // Ownership of the attribute passes to the highlighter through AddAttribute, so the raw pointers
  // returned by TokenAttribute live as long as the highlighter.
  void Add(const char* name, TColor foreground, TFontStyles style) {
    auto attribute = std::make_unique<TCodeHighlighterAttributes>(name);
    attribute->SetForeground(foreground);
    attribute->SetStyle(style);
    AddAttribute(std::move(attribute));
  }

  // Only a view: the exporter's line storage must outlive the scan of that line.
  std::string_view Line_;
  const std::vector<TToken>* Tokens_ = nullptr;
  std::size_t Index_ = 0;
  std::size_t Start_ = 0;
};

// A token of a table row: its text and attribute; "\n" ends a line, and
// text of kUnscanned is in the line but beyond what the scanner returns.
struct TTok {
  std::string Text;
  // Tokens without an attribute get Plain, which has neither colour nor style.
  std::string Attribute = "Plain";
};
// Marker attribute: Load puts such text into the line but not into the script.
const std::string kUnscanned = "(unscanned)";

void Load(const std::vector<TTok>& tokens, TCodeStringList& lines, TScriptedHighlighter& highlighter) {
  std::string line;
  highlighter.Script.assign(1, {});
  for (const TTok& token : tokens) {
    if (token.Text == "\n") {
      lines.Add(line);
      line.clear();
      highlighter.Script.emplace_back();
      continue;
    }
    line += token.Text;
    // Scripting stops here while the text still joins the line, which is how the tests place bytes
    // beyond what the scanner returns.
    if (token.Attribute != kUnscanned) highlighter.Script.back().push_back({token.Text.size(), token.Attribute});
  }
  // An empty token list adds no line at all, while {{""}} adds one empty line; the tables expect
  // different output for each.
  if (!tokens.empty()) lines.Add(line);
}

// The body: what lies between the header and the footer.
std::string HtmlBody(const std::string& html) {
  const std::string open = "face=\"Courier New\">";
  // The body starts right after the font element's opening tag, which ends both the document and
  // the fragment headers.
  const std::size_t start = html.find(open) + open.size();
  // Searched from the back, because the body itself can hold "</font>" from coloured tokens.
  const std::size_t end = html.rfind("</font>\r\n</code></pre>");
  return html.substr(start, end - start);
}

// Drops everything up to "\fs20 " and the final byte, the document's closing brace. Example:
// "...\fs20 \cf2 x\r\n\par }" gives "\cf2 x\r\n\par ".
std::string RtfBody(const std::string& rtf) {
  const std::string open = "\\fs20 ";
  const std::size_t start = rtf.find(open) + open.size();
  return rtf.substr(start, rtf.size() - 1 - start);
}

template <typename TExporter>
std::string Export(TExporter& exporter, const TCodeStringList& lines) {
  // Collects the whole output in memory, so the helpers can cut the body out of one string.
  TStringExportSink sink;
  exporter.ExportAll(lines, sink);
  return sink.Text;
}

TEST(CodeExportTest, TokensGiveExactHtmlAndRtfBodies) {
  struct TRow {
    const char* Name;
    std::vector<TTok> Tokens;
    std::string Html;
    std::string Rtf;
  };
  const std::vector<TRow> rows = {
      {"markup characters", {{"<&\""}}, "&lt;&amp;&quot;\r\n", "<&\"\r\n\\par "},
      {"umlauts", {{"\xE4\xF6\xFC\xDF"}}, "&auml;&ouml;&uuml;&szlig;\r\n", "\\'e4\\'f6\\'fc\\'df\r\n\\par "},
      {"bold keyword between identifiers, blank inside the bold",
       {{"a"}, {" ", "Space"}, {"int", "Bold"}, {" ", "Space"}, {"b"}},
       "a <b>int </b>b\r\n",
       "a \\b int \\b0 b\r\n\\par "},
      {"coloured keyword gets a font element and its colour",
       {{"a"}, {" ", "Space"}, {"int", "Keyword"}, {" ", "Space"}, {"b"}},
       "a <font color=\"#000080\"><b>int </b></font>b\r\n",
       "a \\cf1\\b int \\b0\\cf0 b\r\n\\par "},
      {"blanks keep the colour before them",
       {{"x", "Red"}, {" ", "Space"}, {"y"}},
       "<font color=\"#FF0000\">x </font>y\r\n",
       "\\cf2 x \\cf0 y\r\n\\par "},
      {"braces and backslash", {{"{\\}"}}, "{\\}\r\n", "\\{\\\\\\}\r\n\\par "},
      {"a line ending in a backslash", {{"a\\"}}, "a\\\r\n", "a\\\\{}\r\n\\par "},
      {"two lines", {{"a"}, {"\n"}, {"b"}}, "a\r\nb\r\n", "a\r\n\\par b\r\n\\par "},
      {"bold, bold italic, bold, plain",
       {{"x", "Bold"}, {"y", "BoldItalic"}, {"z", "Bold"}, {"w"}},
       "<b>x</b><b><i>y</i></b><b>z</b>w\r\n",
       "\\b x\\i y\\i0 z\\b0 w\r\n\\par "},
      {"bold italic, bold, plain",
       {{"x", "BoldItalic"}, {"y", "Bold"}, {"z"}},
       "<b><i>x</i></b><b>y</b>z\r\n",
       "\\b\\i x\\i0 y\\b0 z\r\n\\par "},
      {"a colour change inside bold",
       {{"x", "Bold"}, {"y", "RedBold"}, {"z", "Bold"}},
       "<b>x</b><font color=\"#FF0000\"><b>y</b></font><b>z\r\n</b>",
       "\\b x\\cf2 y\\cf0 z\r\n\\par "},
      {"styles still open after the last line are closed",
       {{"x", "Keyword"}},
       "<font color=\"#000080\"><b>x\r\n</b></font>",
       "\\cf1\\b x\r\n\\par "},
      {"control, Windows-1252 and Latin-1 bytes",
       {{std::string("\x00\x09\x80\x84\x93\xA0\xAC\xB6\x7F\x81", 10)}},
       "&#9216;\t&euro;&#8222;&#8220;&nbsp;&not;&para;&#9249;&#65533;\r\n",
       "\\u9216?\\tab \\'80\\'84\\'93\\'a0\\'ac\\'b6\\u9249?\\'81\r\n\\par "},
      {"an empty document", {}, "", ""},
      {"a document of one empty line", {{""}}, "", ""},
      {"empty lines", {{"\n"}}, "\r\n\r\n", "\r\n\\par \r\n\\par "},
      {"text the scanner left is written plain",
       {{"x", "Bold"}, {std::string("\0y", 2), kUnscanned}},
       "<b>x</b>&#9216;y\r\n",
       "\\b x\\b0 \\u9216?y\r\n\\par "},
  };
  // Each row gets fresh lines and a fresh highlighter, so the script of one row cannot reach the
  // next.
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    TCodeStringList lines;
    TScriptedHighlighter highlighter;
    Load(row.Tokens, lines, highlighter);
    TCodeExporterHTML html;
    TCodeExporterRTF rtf;
    // Both exporters scan the same highlighter one after the other; StartLine resets its position
    // for each line, so the two runs see the same tokens.
    html.SetHighlighter(&highlighter);
    rtf.SetHighlighter(&highlighter);
    EXPECT_EQ(HtmlBody(Export(html, lines)), row.Html);
    EXPECT_EQ(RtfBody(Export(rtf, lines)), row.Rtf);
  }
}

TEST(CodeExportTest, WithoutHighlighterTheTextIsPlainInTheFontColour) {
  TCodeStringList lines;
  lines.SetText("a <b\n\tc");
  TCodeExporterHTML html;
  TCodeExporterRTF rtf;
  EXPECT_EQ(HtmlBody(Export(html, lines)), "a &lt;b\r\n\tc\r\n");
  // RTF writes a tab as \tab, while HTML keeps the raw tab inside <pre>.
  EXPECT_EQ(RtfBody(Export(rtf, lines)), "a <b\r\n\\par \\tab c\r\n\\par ");
}

TEST(CodeExportTest, CompleteHtmlDocument) {
  TCodeStringList lines;
  lines.SetText("x");
  TCodeExporterHTML html;
  html.SetTitle("a<b & \xC3\xA4");  // a UTF-8 text of the program
  html.SetColor(clWindow);
  html.SetFont(TCanvasFont{"Courier New", 10, 0}, clBlack);
  EXPECT_EQ(Export(html, lines),
            "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
            "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n"
            "<html>\r\n<head>\r\n"
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
            "<title>a&lt;b &amp; &auml;</title>\r\n</head>\r\n"
            "<!-- Generated by Velmora HTML exporter -->\r\n"
            "<body text=\"#000000\" bgcolor=\"#FFFFFF\">\r\n"
            "<pre>\r\n<code><font  size=3 face=\"Courier New\">x\r\n"
            "</font>\r\n</code></pre>\r\n</body>\r\n</html>");
  // An empty title reads back as "Untitled" rather than staying empty.
  html.SetTitle("");
  EXPECT_EQ(html.Title(), "Untitled");

  // A fragment keeps only the <pre><code><font> wrapper. fsDefault drops the size attribute, fs07
  // writes size=7, and the double blank before face stays either way.
  html.CreateHTMLFragment = true;
  html.HTMLFontSize = fsDefault;
  EXPECT_EQ(Export(html, lines), "<pre>\r\n<code><font  face=\"Courier New\">x\r\n</font>\r\n</code></pre>\r\n");
  html.HTMLFontSize = fs07;
  EXPECT_EQ(Export(html, lines), "<pre>\r\n<code><font  size=7 face=\"Courier New\">x\r\n</font>\r\n</code></pre>\r\n");
}

TEST(CodeExportTest, CompleteRtfDocumentWithColourTableAndCodePage) {
  TCodeStringList lines;
  lines.SetText("x");
  TScriptedHighlighter highlighter;
  highlighter.Script = {{{1, "Red"}}};
  TCodeExporterRTF rtf;
  rtf.SetTitle("Velmora: In Datei exportiert");
  rtf.SetFont(TCanvasFont{"Courier New", 10, 0}, clBlack);
  rtf.SetHighlighter(&highlighter);
  // The code page name becomes \ansicpg1250 in the RTF header.
  const TCodePage cp1250("CP1250");
  rtf.SetEncoding(TCodeExportEncoding(cp1250));
  // The font colour, then each attribute's colour once: navy, red.
  EXPECT_EQ(Export(rtf, lines),
            "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deftab720{\\fonttbl{\\f0\\fmodern Courier New;}}\r\n"
            "{\\colortbl\\red0\\green0\\blue0;\\red0\\green0\\blue128;\\red255\\green0\\blue0;}\r\n"
            "{\\info{\\comment Generated by the Velmora RTF exporter}\r\n"
            "{\\title Velmora: In Datei exportiert}}\r\n"
            "\\deflang1033\\pard\\plain\\f0\\fs20 \\cf2 x\r\n\\par }");
}

TEST(CodeExportTest, CharactersFollowTheDocumentsEncoding) {
  struct TRow {
    const char* Name;
    std::vector<TTok> Tokens;
    bool Utf8;
    std::string Html;
    std::string Rtf;
  };
  const std::vector<TRow> rows = {
      {"Windows-1250 bytes by their own characters", {{"\x8A\xB9\xE4"}}, false,
       "&#352;&#261;&auml;", "\\'8a\\'b9\\'e4"},
      {"UTF-8 characters", {{"\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80"}}, true,
       "&auml;&euro;&#128512;", "\\u228?\\u8364?\\u-10179?\\u-8704?"},
      {"a UTF-8 character cut by a token boundary goes out whole, in the first token's markup",
       {{"a\xC3", "Bold"}, {"\xA4", "Red"}, {"b", "Red"}}, true,
       "<b>a&auml;</b><font color=\"#FF0000\">b", "\\b a\\u228?\\b0\\cf2 b"},
      {"invalid UTF-8: each bad byte is U+FFFD", {{"\xFF\xC3(\xE2\x82\xED\xA0\x80"}}, true,
       "&#65533;&#65533;(&#65533;&#65533;&#65533;&#65533;&#65533;",
       "\\u-3?\\u-3?(\\u-3?\\u-3?\\u-3?\\u-3?\\u-3?"},
  };
  const TCodePage cp1250("CP1250");
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    TCodeStringList lines;
    TScriptedHighlighter highlighter;
    Load(row.Tokens, lines, highlighter);
    // The Windows-1250 rows read the bytes as that code page; the UTF-8 rows decode multibyte
    // sequences.
    const TCodeExportEncoding encoding = row.Utf8 ? TCodeExportEncoding::Utf8() : TCodeExportEncoding(cp1250);
    TCodeExporterHTML html;
    TCodeExporterRTF rtf;
    // Both exporters are set up through the base class, so the encoding and highlighter setters
    // are the shared ones.
    for (TCodeCustomExporter* exporter : {static_cast<TCodeCustomExporter*>(&html), static_cast<TCodeCustomExporter*>(&rtf)}) {
      exporter->SetHighlighter(&highlighter);
      exporter->SetEncoding(encoding);
    }
    std::string htmlBody = HtmlBody(Export(html, lines));
    std::string rtfBody = RtfBody(Export(rtf, lines));
    // Only the first line is compared. Tags the exporter closes at the document's end fall outside
    // the comparison, which is why the expected HTML can end inside an open font element.
    EXPECT_EQ(htmlBody.substr(0, htmlBody.find("\r\n")), row.Html);
    EXPECT_EQ(rtfBody.substr(0, rtfBody.find("\r\n")), row.Rtf);
  }
}

// Shift-JIS: a pair is one character, also where a token boundary falls
// between its bytes (0x5C, the backslash, is a trail byte there).
TEST(CodeExportTest, DoubleBytePairsGoOutAsOneCharacter) {
  TCodeStringList lines;
  TScriptedHighlighter highlighter;
  // The first token ends on lead byte 0x83, whose trail byte 0x5C opens the next token. The final
  // 0x83 has no trail byte on its line.
  Load({{"a\x83", "Bold"}, {"\x5C\x93\xFA", "Red"}, {"\x83", "Red"}}, lines, highlighter);
  const TCodePage shiftJis("CP932");
  TCodeExporterHTML html;
  TCodeExporterRTF rtf;
  for (TCodeCustomExporter* exporter : {static_cast<TCodeCustomExporter*>(&html), static_cast<TCodeCustomExporter*>(&rtf)}) {
    exporter->SetHighlighter(&highlighter);
    exporter->SetEncoding(TCodeExportEncoding(shiftJis));
  }
  const std::string htmlBody = HtmlBody(Export(html, lines));
  const std::string rtfBody = RtfBody(Export(rtf, lines));
  // ソ (U+30BD), 日 (U+65E5), and a lead byte alone at the line end.
  EXPECT_EQ(htmlBody.substr(0, htmlBody.find("\r\n")), "<b>a&#12477;</b><font color=\"#FF0000\">&#26085;&#65533;");
  EXPECT_EQ(rtfBody.substr(0, rtfBody.find("\r\n")), "\\b a\\u12477?\\b0\\cf2 \\u26085?\\u-3?");
}

TEST(CodeExportTest, RtfCodePageNumbers) {
  // KOI8-R maps to 1252, the number a code page without its own entry gets, as UTF-8 does below.
  const std::vector<std::pair<std::string, int>> rows = {
      {"CP1252", 1252}, {"CP1250", 1250}, {"CP850", 850}, {"ISO-8859-15", 28605},
      {"MACINTOSH", 10000}, {"KOI8-R", 1252}};
  for (const auto& [name, number] : rows) {
    const TCodePage codePage(name);
    EXPECT_EQ(TCodeExportEncoding(codePage).WindowsCodePage(), number) << name;
  }
  EXPECT_EQ(TCodeExportEncoding::Utf8().WindowsCodePage(), 1252);
}

TEST(CodeExportTest, RangeIsClippedToTheText) {
  TCodeStringList lines;
  lines.SetText("abcdef\nghij\nklm");
  TCodeExporterHTML html;
  const auto range = [&](TPoint start, TPoint stop) {
    TStringExportSink sink;
    html.ExportRange(lines, start, stop, sink);
    return HtmlBody(sink.Text);
  };
  EXPECT_EQ(range({3, 1}, {2, 2}), "cdef\r\ng\r\n");
  EXPECT_EQ(range({2, 3}, {99, 99}), "lm\r\n");
  // Equal start and stop points export nothing.
  EXPECT_EQ(range({3, 2}, {3, 2}), "");   // nothing between equal columns
  EXPECT_EQ(range({1, 3}, {1, 2}), "");   // stop before start
  EXPECT_EQ(range({1, 4}, {1, 9}), "");   // past the last line
}

// Counts what reaches the sink: the output must arrive in pieces, never as
// one block the size of the text.
struct TChunkSink : TCodeExportSink {
  // Records the largest single write, so the test can check that no write grows with the text.
  void Write(std::string_view bytes) override {
    Largest = std::max(Largest, bytes.size());
    Text.append(bytes);
  }
  std::size_t Largest = 0;
  std::string Text;
};

TEST(CodeExportTest, OutputStreamsInPiecesAlsoForOneLongLine) {
  TCodeStringList lines;
  // A line of 3u << 20 = 3145728 bytes. Every 1000th byte becomes '<', 3146 in all, and each
  // expands to the four bytes "&lt;", so escaping makes the output longer than the line.
  std::string line(3u << 20, 'a');
  for (std::size_t i = 0; i < line.size(); i += 1000) line[i] = '<';
  lines.Add(line);
  TScriptedHighlighter highlighter;
  // One token covers the whole line, so the exporter cannot split its output at token boundaries
  // and must flush inside a token.
  highlighter.Script = {{{line.size(), "Bold"}}};
  TCodeExporterHTML html;
  html.SetHighlighter(&highlighter);
  TChunkSink sink;
  html.ExportAll(lines, sink);
  // Each write may exceed kFlushSize by at most 64 bytes, room for markup added after the flush
  // size is reached.
  EXPECT_LE(sink.Largest, TCodeCustomExporter::kFlushSize + 64);
  std::string expected;
  for (char c : line) expected += c == '<' ? "&lt;" : "a";
  EXPECT_EQ(HtmlBody(sink.Text), "<b>" + expected + "\r\n</b>");
}

// After the highlighter's scope ends, the exporter reports no highlighter and exports plain text
// rather than using the destroyed object.
TEST(CodeExportTest, ADestroyedHighlighterIsLetGo) {
  TCodeExporterRTF rtf;
  {
    TScriptedHighlighter highlighter;
    rtf.SetHighlighter(&highlighter);
    EXPECT_EQ(rtf.Highlighter(), &highlighter);
  }
  EXPECT_EQ(rtf.Highlighter(), nullptr);
  TCodeStringList lines;
  lines.SetText("x");
  EXPECT_EQ(RtfBody(Export(rtf, lines)), "x\r\n\\par ");
}

}  // namespace
}  // namespace velmora
