// The system clipboard through QClipboard and QMimeData.
#include "platform/qt/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cctype>
#include <functional>
#include <optional>

namespace velmora {

namespace {

// Without a QGuiApplication there is no clipboard: every caller treats null as an empty clipboard
// or a failed write.
QClipboard* SystemClipboard() {
  return QGuiApplication::instance() ? QGuiApplication::clipboard() : nullptr;
}

const QMimeData* Content() {
  QClipboard* clipboard = SystemClipboard();
  return clipboard ? clipboard->mimeData() : nullptr;
}

// Only a CR directly before an LF is dropped, so "a\r\nb\rc" becomes "a\nb\rc" and a lone CR
// stays.
std::string CrLfToLf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out.push_back(text[i]);
  }
  return out;
}

// Plain text made only when another program (or window) reads it.
class TLazyTextMimeData : public QMimeData {
 public:
  explicit TLazyTextMimeData(std::function<std::string()> text) : Text_(std::move(text)) {}
  QStringList formats() const override { return {QStringLiteral("text/plain")}; }
  bool hasFormat(const QString& type) const override { return type == QLatin1String("text/plain"); }

 protected:
  // The text is produced on the first request and cached, so later reads return the same string
  // even if its source has changed since; an empty function yields an empty string.
  QVariant retrieveData(const QString& type, QMetaType) const override {
    if (type != QLatin1String("text/plain")) return {};
    if (!Cache_) {
      const std::string text = Text_ ? Text_() : std::string();
      Cache_ = QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    return *Cache_;
  }

 private:
  std::function<std::string()> Text_;
  mutable std::optional<QString> Cache_;
};

}  // namespace

// Runs of letters and digits are lowercased and joined by single dashes, so "Rich  Text!" gives
// "application/x-rich-text"; leading and trailing separators add nothing, and an empty name gives
// "application/x-".
std::string ClipboardMimeType(std::string_view formatName) {
  std::string type = "application/x-";
  bool dash = false;
  for (char c : formatName) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      if (dash && type.back() != '-') type.push_back('-');
      type.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
      dash = false;
    } else {
      dash = true;
    }
  }
  return type;
}

TQtClipboard::TQtClipboard() {
  if (QClipboard* system = SystemClipboard())
    Watch_ = QObject::connect(system, &QClipboard::changed, system, [this](QClipboard::Mode mode) {
      if (mode == QClipboard::Clipboard) Changed();
    });
}

TQtClipboard::~TQtClipboard() { QObject::disconnect(Watch_); }

QStringList TQtClipboard::Formats() const {
  // The list is cached only while changes are watched, since without that signal nothing would
  // ever clear it.
  if (Formats_) return *Formats_;
  const QMimeData* data = Content();
  QStringList formats = data ? data->formats() : QStringList();
  if (Watch_) Formats_ = formats;
  return formats;
}

void TQtClipboard::Changed() {
  // The cache is cleared before ClipboardChanged runs, so its handlers read the new formats.
  Formats_.reset();
  ClipboardChanged();
}

bool TQtClipboard::HasText() const { return Formats().contains(QStringLiteral("text/plain")); }

bool TQtClipboard::HasFormat(std::string_view name) const {
  return Formats().contains(QString::fromStdString(ClipboardMimeType(name)));
}

std::optional<std::string> TQtClipboard::GetText() const {
  const QMimeData* data = Content();
  if (!data || !data->hasText()) return std::nullopt;
  return data->text().toStdString();
}

std::optional<std::string> TQtClipboard::GetFormat(std::string_view name) const {
  const QMimeData* data = Content();
  const QString type = QString::fromStdString(ClipboardMimeType(name));
  if (!data || !data->hasFormat(type)) return std::nullopt;
  const QByteArray bytes = data->data(type);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The text is stored with LF line endings, and each extra format under the MIME type made from its
// name; the result is false only when there is no clipboard.
bool TQtClipboard::SetText(std::string_view text, const std::vector<TClipboardFormat>& formats) {
  QClipboard* clipboard = SystemClipboard();
  if (!clipboard) return false;
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(CrLfToLf(text)));
  for (const TClipboardFormat& format : formats)
    data->setData(QString::fromStdString(ClipboardMimeType(format.Name)),
                  QByteArray(format.Data.data(), static_cast<qsizetype>(format.Data.size())));
  clipboard->setMimeData(data);  // the clipboard owns the data from here
  return true;
}

void InstallQtClipboard() {
  // The static instance lives until the program ends; calling this again registers the same object
  // again.
  static TQtClipboard clipboard;
  SetClipboard(&clipboard);
}

}  // namespace velmora

namespace velmora {

void TQtClipboard::OfferSelection(std::function<std::string()> text) {
  QClipboard* clipboard = SystemClipboard();
  if (!clipboard || !clipboard->supportsSelection()) return;
  // Systems without a selection clipboard get nothing; elsewhere the text function runs only when
  // some program reads the selection.
  clipboard->setMimeData(new TLazyTextMimeData(std::move(text)), QClipboard::Selection);
}

std::optional<std::string> TQtClipboard::SelectionText() const {
  QClipboard* clipboard = SystemClipboard();
  if (!clipboard || !clipboard->supportsSelection()) return std::nullopt;
  const QMimeData* data = clipboard->mimeData(QClipboard::Selection);
  if (!data || !data->hasText()) return std::nullopt;
  return data->text().toStdString();
}

}  // namespace velmora
