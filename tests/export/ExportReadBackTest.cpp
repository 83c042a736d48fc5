// Exports read back by real readers: HTML by QTextDocument and tidy, RTF by
// unrtf. Every character must come back with its attribute's colour and style.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTextBlock>
#include <QTextDocument>
#include <functional>
#include <memory>

#include "editor/CodeTextBuffer.h"
#include "export/CodeExportHTML.h"
#include "export/CodeExportRTF.h"
#include "highlight/CodeHighlighterCpp.h"
#include "highlight/CodeHighlighterHtml.h"
#include "highlight/CodeHighlighterPas.h"
#include "platform/CodePage.h"
#include "support/TempDir.h"

namespace velmora {
using test::TTempDir;
namespace {

// One character as a reader shows it.
struct TShownChar {
  // The code point as the reader gives it back; Expected fills it from a Windows-1252 byte, Shown
  // from the document's UCS-4 text.
  char32_t Char;
  TColor Color;  // RGB
  bool Bold, Italic, Underline;
  // Defaulted equality compares all five fields, so one wrong colour or style bit is enough to
  // make two characters differ.
  friend bool operator==(const TShownChar&, const TShownChar&) = default;
  friend std::ostream& operator<<(std::ostream& out, const TShownChar& c) {
    // Lets gtest print a differing character readably; std::hex is still in effect when the colour
    // is written, and std::dec restores decimal for whatever is streamed next.
    return out << "U+" << std::hex << unsigned(c.Char) << " colour " << c.Color << std::dec
               << (c.Bold ? " bold" : "") << (c.Italic ? " italic" : "") << (c.Underline ? " underline" : "");
  }
};

// Blanks are dropped on both sides because readers may turn spaces, tabs and line ends into
// no-break spaces or line and paragraph separators (U+2028, U+2029); only visible characters and
// their looks are compared.
bool IsBlank(char32_t c) {
  return c == ' ' || c == '\t' || c == 0xA0 || c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029;
}

// What the highlighter says every visible character should look like.
std::vector<TShownChar> Expected(const TCodeStringList& lines, TCodeCustomHighlighter& highlighter) {
  std::vector<TShownChar> shown;
  highlighter.ResetRangeState();
  for (int i = 0; i < lines.Count(); ++i) {
    const std::string line(lines.LineView(i));
    // Line numbers are handed to the highlighter counted from 1.
    highlighter.StartLine(line, i + 1);
    for (; !highlighter.AtLineEnd(); highlighter.NextToken()) {
      const TCodeHighlighterAttributes* a = highlighter.TokenAttribute();
      // A token with no attribute, or whose foreground is clNone, is expected in black with no
      // style; this matches the default Shown uses for a fragment without a foreground brush.
      const TColor color = a && a->Foreground() != clNone ? ColorToRGB(a->Foreground()) : clBlack;
      const TFontStyles style = a ? a->Style() : 0;
      for (unsigned char byte : highlighter.TokenView()) {
        // Each byte is mapped through Windows-1252, so a byte of the file becomes the code point a
        // reader should display for it.
        const char32_t c = Windows1252().ToUnicode(byte);
        if (!IsBlank(c))
          shown.push_back({c, color, bool(style & fsBold), bool(style & fsItalic), bool(style & fsUnderline)});
      }
    }
  }
  return shown;
}

// The visible characters of a rich-text document.
std::vector<TShownChar> Shown(const QTextDocument& document) {
  std::vector<TShownChar> shown;
  // Walks every block and every fragment in it; a fragment is a run with one character format, so
  // all of its characters share colour and style.
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      // With no foreground brush the reader's default colour applies, which is taken as black to
      // match Expected; any weight at or above QFont::Bold counts as bold.
      const QColor color = format.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : format.foreground().color();
      for (char32_t c : fragment.text().toUcs4())
        if (!IsBlank(c))
          shown.push_back({c, RGBColor(std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue())),
                           format.fontWeight() >= QFont::Bold, format.fontItalic(), format.fontUnderline()});
    }
  return shown;
}

// Each line is converted from Windows-1252 to UTF-8 and ended by '\n', so the result always ends
// with exactly one newline, which the HTML test chops off.
QString DocumentText(const TCodeStringList& lines) {
  QString text;
  for (int i = 0; i < lines.Count(); ++i)
    text += QString::fromStdString(Windows1252().ToUtf8(lines.LineView(i))) + QLatin1Char('\n');
  return text;
}

// Runs a checking program; its standard output and error together.
std::string RunChecker(const QString& program, const QStringList& arguments) {
  QProcess process;
  // Merging the channels puts error messages into the same text, so an empty result means the
  // program printed nothing at all.
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  // If the program cannot start or takes longer than 60 seconds, a nonempty note is returned
  // instead, so a check that expects "" fails and names the program.
  if (!process.waitForFinished(60000))
    return QStringLiteral("(%1 did not run: scripts/test installs it)").arg(program).toStdString();
  return process.readAll().toStdString();
}

struct TSample {
  std::string Name;
  // A factory rather than an object, so each export gets a highlighter of its own with fresh
  // state.
  std::function<std::unique_ptr<TCodeCustomHighlighter>()> Make;
  std::string Text;  // empty: the file of that name under examples/
};

const std::vector<TSample>& Samples() {
  // Built once on the first call and shared by both tests; a sample with its own text is written
  // to fixture.c first, so every sample is loaded through LoadFromFile.
  static const std::vector<TSample> samples = {
      {"sample.cpp", [] { return std::make_unique<TCppHighlighter>(); }, ""},
      {"sample.html", [] { return std::make_unique<THTMLHighlighter>(); }, ""},
      {"sample.pas", [] { return std::make_unique<TPasHighlighter>(); }, ""},
      {"umlauts, markup characters, braces, backslashes and tabs",
       [] { return std::make_unique<TCppHighlighter>(); },
       "/* Gr\xFC\xDF" "e: \xE4\xF6\xFC\xDF \x80 */\n"
       "int main(void) {\n"
       "\tconst char *s = \"<&\\\"\\\\{}\";\n"
       "\treturn s[0] < 1 && 2 > 1; // \xC4rger\n"
       "}\n"},
  };
  return samples;
}

// A sample with its highlighter, exported into a file of its own folder.
struct TExported {
  // Owns the folder that holds both the fixture and the export, so everything a sample writes
  // lives under it.
  TTempDir Dir;
  TCodeStringList Lines;
  // The exporter only receives a raw pointer to this highlighter, so this member must stay alive
  // while the exporter uses it.
  std::unique_ptr<TCodeCustomHighlighter> Highlighter;
  std::string FileName;
  std::string Text;
};

// The order matters: lines are loaded, the highlighter is set on the exporter, and then the export
// runs, is committed and is read back.
void ExportSample(const TSample& sample, TCodeCustomExporter& exporter, TExported& out) {
  // An empty text selects the file with the sample's name under VELMORA_EXAMPLES; otherwise the
  // text is first written into the temp folder.
  if (sample.Text.empty())
    out.Lines.LoadFromFile(std::string(VELMORA_EXAMPLES) + "/" + sample.Name);
  else
    out.Lines.LoadFromFile(out.Dir.Write("fixture.c", sample.Text));
  out.Highlighter = sample.Make();
  exporter.SetHighlighter(out.Highlighter.get());
  // The extension comes from the exporter, so the same helper serves both the HTML and the RTF
  // exporter.
  out.FileName = out.Dir.File("export." + exporter.DefaultExt());
  TFileExportSink sink(out.FileName);
  exporter.ExportAll(out.Lines, sink);
  // The file is read only after Commit, so the read-back sees the sink's finished output.
  sink.Commit();
  out.Text = TTempDir::Read(out.FileName);
}

TEST(ExportReadBackTest, HtmlShowsEveryCharacterInItsColourAndStyleAndTidyIsSilent) {
  for (const TSample& sample : Samples()) {
    SCOPED_TRACE(sample.Name);
    TCodeExporterHTML html;
    TExported exported;
    ExportSample(sample, html, exported);
    const TCodeStringList& lines = exported.Lines;
    const std::string& written = exported.Text;
    // Every byte must have its high bit clear, so characters beyond ASCII, such as those in the
    // umlaut sample, have to reach the file in an escaped form.
    EXPECT_TRUE(std::all_of(written.begin(), written.end(), [](char c) { return (c & 0x80) == 0; }));

    QTextDocument document;
    document.setHtml(QString::fromStdString(written));
    // Raw text keeps U+2029 between blocks; these are turned into line breaks so the text can be
    // compared with the lines.
    QString text = document.toRawText();
    text.replace(QChar(0x2029), QLatin1Char('\n'));  // paragraph separators between blocks
    while (text.startsWith(QLatin1Char('\n'))) text.remove(0, 1);
    // The frame's own line breaks after the text are no part of it.
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char(' '))) text.chop(1);
    // The expected text loses its final newline because trailing line breaks and spaces were cut
    // from the read-back text.
    EXPECT_EQ(text.toStdString(), DocumentText(lines).chopped(1).toStdString());
    // Beyond the plain text, every visible character must carry the colour and style the
    // highlighter gives its token.
    EXPECT_EQ(Shown(document), Expected(lines, *exported.Highlighter));

    // With -q and -e, tidy reports only errors and warnings; because the output is merged, any
    // message makes the result nonempty.
    EXPECT_EQ(RunChecker(QStringLiteral("tidy"),
                         {QStringLiteral("-q"), QStringLiteral("-e"), QString::fromStdString(exported.FileName)}),
              "");
  }
}

TEST(ExportReadBackTest, RtfGivesBackTextAndColours) {
  for (const TSample& sample : Samples()) {
    SCOPED_TRACE(sample.Name);
    TCodeExporterRTF rtf;
    TExported exported;
    ExportSample(sample, rtf, exported);
    // unrtf converts the RTF into HTML, so QTextDocument can read it the same way it reads the
    // HTML export.
    const std::string asHtml =
        RunChecker(QStringLiteral("unrtf"), {QStringLiteral("--html"), QString::fromStdString(exported.FileName)});
    QTextDocument document;
    document.setHtml(QString::fromStdString(asHtml));
    const std::vector<TShownChar> shown = Shown(document), expected = Expected(exported.Lines, *exported.Highlighter);
    // The sizes are checked first, and then std::mismatch finds the first character at which the
    // two lists differ.
    EXPECT_EQ(shown.size(), expected.size());
    const auto [a, b] = std::mismatch(shown.begin(), shown.end(), expected.begin(), expected.end());
    // On failure the message gives the index and both characters, printing a default TShownChar
    // where one list has already ended, followed by unrtf's whole output.
    EXPECT_TRUE(a == shown.end() && b == expected.end())
        << "character " << (a - shown.begin()) << ": " << (a != shown.end() ? *a : TShownChar{}) << " instead of "
        << (b != expected.end() ? *b : TShownChar{}) << "\n" << asHtml;
  }
}

}  // namespace
}  // namespace velmora
