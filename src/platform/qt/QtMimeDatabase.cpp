/*
 * Answers two questions from Qt's MIME database: which type a file extension names, matched by
 * file name only, and which plain extensions the database knows, sorted and listed once regardless
 * of case.
 */
#include "platform/qt/QtMimeDatabase.h"

#include <QMimeDatabase>
#include <algorithm>
#include <cctype>

namespace velmora {

std::optional<TMimeTypeInfo> TQtMimeDatabase::TypeForExtension(const std::string& extension) const {
  // Only a dot followed by at least one character and no slash is looked up: ".txt" passes, while
  // "txt" and "." give nothing.
  if (extension.size() < 2 || extension[0] != '.' || extension.find('/') != std::string::npos) return std::nullopt;
  QMimeDatabase db;
  const QMimeType type =
      db.mimeTypeForFile(QStringLiteral("x") + QString::fromStdString(extension), QMimeDatabase::MatchExtension);
  if (!type.isValid() || type.isDefault()) return std::nullopt;
  return TMimeTypeInfo{type.name().toStdString(), type.comment().toStdString()};
}

std::vector<std::string> TQtMimeDatabase::Extensions() const {
  std::vector<std::string> out;
  QMimeDatabase db;
  for (const QMimeType& type : db.allMimeTypes())
    for (const QString& pattern : type.globPatterns()) {
      // "*.tar.gz" yields ".tar.gz"; a pattern with further wildcards, such as "*.[ch]", is
      // skipped below.
      if (!pattern.startsWith(QLatin1String("*.")) || pattern.size() < 3) continue;
      const QString ext = pattern.mid(1);
      if (ext.contains(QLatin1Char('*')) || ext.contains(QLatin1Char('?')) || ext.contains(QLatin1Char('[')))
        continue;
      out.push_back(ext.toStdString());
    }
  auto lower = [](std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  std::sort(out.begin(), out.end(), [&](const std::string& a, const std::string& b) {
    const std::string la = lower(a), lb = lower(b);
    // In ASCII lower case sorts after upper case, so descending order puts ".c" before ".C", and
    // unique then keeps that first spelling.
    return la != lb ? la < lb : a > b;  // lower-case spelling first among equals
  });
  out.erase(std::unique(out.begin(), out.end(), [&](const std::string& a, const std::string& b) {
              return lower(a) == lower(b);
            }),
            out.end());
  return out;
}

}  // namespace velmora
