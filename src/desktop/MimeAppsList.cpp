/*
 * Parses an association list into lines that each keep their own text and break, so Text() gives
 * back the same bytes until PutFirst or Remove edits them. Each line knows its group and whether
 * it is a header or an entry, and each entry stores where its value starts. The edits find lines
 * by group and key, rewrite only the value part, and insert or erase whole lines, taking new
 * breaks from LineBreak().
 */
#include "desktop/MimeAppsList.h"

namespace velmora {

namespace {

bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

std::string Trim(const std::string& s) {
  const std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

TMimeAppsList::TMimeAppsList(const std::string& text) {
  std::string group;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    TLine line;
    if (end == std::string::npos) {
      line.Text = text.substr(pos);
      pos = text.size();
    } else {
      line.Text = text.substr(pos, end - pos);
      line.Break = "\n";
      pos = end + 1;
    }
    // A \r before the \n moves into Break, so "a=b\r\n" keeps Text "a=b" and Break "\r\n".
    if (!line.Text.empty() && line.Text.back() == '\r') {
      line.Text.pop_back();
      line.Break = "\r" + line.Break;
    }
    const std::string trimmed = Trim(line.Text);
    if (trimmed.empty() || trimmed[0] == '#') {
      // blank or comment
    } else if (trimmed.front() == '[' && trimmed.back() == ']') {
      group = trimmed.substr(1, trimmed.size() - 2);
      line.Header = true;
    } else if (const std::size_t eq = line.Text.find('='); eq != std::string::npos && !group.empty() &&
                                                           !Trim(line.Text.substr(0, eq)).empty()) {
      // An entry needs a group above it and a non-blank key; a key=value line before any header
      // counts as junk.
      line.Entry = true;
      line.Key = Trim(line.Text.substr(0, eq));
      // Example: "text/plain = a.desktop;" has Key "text/plain" and ValueStart at the 'a'; with
      // nothing after '=', the value starts at the end of the text.
      line.ValueStart = line.Text.find_first_not_of(" \t", eq + 1);
      if (line.ValueStart == std::string::npos) line.ValueStart = line.Text.size();
    } else if (JunkLine_ == 0) {
      // Records only the first such line, counted from 1.
      JunkLine_ = int(Lines_.size()) + 1;
    }
    line.Group = group;
    Lines_.push_back(std::move(line));
  }
}

std::string TMimeAppsList::Text() const {
  std::string text;
  for (const TLine& line : Lines_) text += line.Text + line.Break;
  return text;
}

bool TMimeAppsList::IsBlank() const {
  for (const TLine& line : Lines_)
    if (!velmora::IsBlank(line.Text)) return false;
  return true;
}

// Always returns at least one item: "a;b;" gives a, b and an empty last item, and "" gives one
// empty item; items are not trimmed.
std::vector<std::string> TMimeAppsList::Split(const std::string& value) {
  std::vector<std::string> items;
  std::size_t start = 0;
  for (;;) {
    const std::size_t semi = value.find(';', start);
    items.push_back(value.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
    if (semi == std::string::npos) return items;
    start = semi + 1;
  }
}

int TMimeAppsList::FindEntry(const std::string& group, const std::string& type) const {
  for (std::size_t i = 0; i < Lines_.size(); ++i)
    if (Lines_[i].Entry && Lines_[i].Group == group && Lines_[i].Key == type) return int(i);
  return -1;
}

int TMimeAppsList::FindHeader(const std::string& group) const {
  for (std::size_t i = 0; i < Lines_.size(); ++i)
    if (Lines_[i].Header && Lines_[i].Group == group) return int(i);
  return -1;
}

std::vector<std::string> TMimeAppsList::Apps(const std::string& group, const std::string& type) const {
  std::vector<std::string> apps;
  const int i = FindEntry(group, type);
  if (i < 0) return apps;
  const TLine& line = Lines_[std::size_t(i)];
  for (std::string& item : Split(line.Text.substr(line.ValueStart))) {
    item = Trim(item);
    if (!item.empty()) apps.push_back(item);
  }
  return apps;
}

bool TMimeAppsList::HasLine(const std::string& group, const std::string& type) const {
  return FindEntry(group, type) >= 0;
}

bool TMimeAppsList::Mentions(const std::string& group, const std::string& app) const {
  for (const TLine& line : Lines_) {
    if (!line.Entry || line.Group != group) continue;
    for (const std::string& item : Split(line.Text.substr(line.ValueStart)))
      if (Trim(item) == app) return true;
  }
  return false;
}

// New lines follow the first break found in the file, else "\n".
std::string TMimeAppsList::LineBreak() const {
  for (const TLine& line : Lines_)
    if (!line.Break.empty()) return line.Break;
  return "\n";
}

bool TMimeAppsList::PutFirst(const std::string& group, const std::string& type, const std::string& app) {
  const int i = FindEntry(group, type);
  if (i >= 0) {
    TLine& line = Lines_[std::size_t(i)];
    std::vector<std::string> items = Split(line.Text.substr(line.ValueStart));
    // Split never returns an empty list, so front() exists; nothing changes when the entry already
    // leads. Example: "b.desktop;a.desktop;" with a.desktop becomes "a.desktop;b.desktop;". That
    // is the app and a ';', then the other items rejoined, with their empty last item keeping the
    // trailing ';'.
    if (Trim(items.front()) == app) return false;
    std::string value = app + ";";
    bool first = true;
    for (const std::string& item : items) {
      if (Trim(item) == app) continue;
      if (!first) value += ";";
      value += item;
      first = false;
    }
    // Only the value part changes; the key and the blanks after '=' stay as they were.
    line.Text = line.Text.substr(0, line.ValueStart) + value;
    return true;
  }
  const std::string lineBreak = LineBreak();
  TLine entry;
  entry.Text = type + "=" + app + ";";
  entry.Group = group;
  entry.Entry = true;
  entry.Key = type;
  entry.ValueStart = type.size() + 1;
  int header = FindHeader(group);
  if (header < 0) {
    // A last line without its break gets one, or the header would join it.
    if (!Lines_.empty() && Lines_.back().Break.empty()) Lines_.back().Break = lineBreak;
    TLine head;
    head.Text = "[" + group + "]";
    head.Group = group;
    head.Header = true;
    head.Break = lineBreak;
    Lines_.push_back(head);
    header = int(Lines_.size()) - 1;
  }
  // After the group's last entry, so blank lines before the next group stay there.
  std::size_t at = std::size_t(header) + 1;
  for (std::size_t j = at; j < Lines_.size() && !Lines_[j].Header; ++j)
    if (Lines_[j].Entry) at = j + 1;
  entry.Break = lineBreak;
  // When the new entry goes last and the line before it has no break, that line gets one so the
  // entry starts its own line.
  if (at == Lines_.size() && at > 0 && Lines_[at - 1].Break.empty()) Lines_[at - 1].Break = lineBreak;
  Lines_.insert(Lines_.begin() + std::ptrdiff_t(at), entry);
  return true;
}

bool TMimeAppsList::Remove(const std::string& group, const std::string& type, const std::string& app) {
  const int i = FindEntry(group, type);
  if (i < 0) return false;
  TLine& line = Lines_[std::size_t(i)];
  const std::vector<std::string> items = Split(line.Text.substr(line.ValueStart));
  std::string value;
  bool found = false, first = true, empty = true;
  // The other items are rejoined with their own spacing. The flag empty stays true when only blank
  // items remain: "a.desktop;" without a.desktop leaves just an empty item, and the whole line
  // goes.
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (Trim(items[k]) == app) {
      found = true;
      continue;
    }
    if (!first) value += ";";
    value += items[k];
    first = false;
    if (!Trim(items[k]).empty()) empty = false;
  }
  // An entry for the type that does not list the app leaves the text alone.
  if (!found) return false;
  if (!empty) {
    line.Text = line.Text.substr(0, line.ValueStart) + value;
    return true;
  }
  Lines_.erase(Lines_.begin() + i);
  RemoveGroupIfEmpty(FindHeader(group));
  return true;
}

void TMimeAppsList::RemoveGroupIfEmpty(int header) {
  if (header < 0) return;
  // A group with only blank lines under it loses its header, while those blank lines stay.
  for (std::size_t j = std::size_t(header) + 1; j < Lines_.size() && !Lines_[j].Header; ++j)
    if (!velmora::IsBlank(Lines_[j].Text)) return;
  Lines_.erase(Lines_.begin() + header);
}

}  // namespace velmora
