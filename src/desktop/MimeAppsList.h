// A mimeapps.list edited in place: one association line changes, every
// other byte (comments, groups, order, line breaks) stays as it was.
#pragma once

#include <string>
#include <vector>

namespace velmora {

inline constexpr const char* kDefaultApplications = "Default Applications";
inline constexpr const char* kAddedAssociations = "Added Associations";

class TMimeAppsList {
 public:
  TMimeAppsList() = default;
  explicit TMimeAppsList(const std::string& text);

  std::string Text() const;
  // Nothing but blank lines is left: the file may go.
  bool IsBlank() const;
  // The first line (from 1) that is no group, entry, comment or blank line;
  // 0 when there is none. Such a file is read, but not rewritten.
  int JunkLine() const { return JunkLine_; }

  // The desktop entries listed for the type in the group; empty when the
  // group has no line for it.
  std::vector<std::string> Apps(const std::string& group, const std::string& type) const;
  bool HasLine(const std::string& group, const std::string& type) const;
  // Whether any line of the group lists the entry.
  bool Mentions(const std::string& group, const std::string& app) const;

  // Puts the entry first in the type's list (adding the line and the group
  // when missing); true when the text changed.
  bool PutFirst(const std::string& group, const std::string& type, const std::string& app);
  // Takes the entry out of the type's list; a line and then a group left
  // empty go. True when the text changed.
  bool Remove(const std::string& group, const std::string& type, const std::string& app);

 private:
  struct TLine {
    std::string Text;    // without its break
    std::string Break;   // "\n", "\r\n", or "" for a last line without one
    std::string Group;   // the group the line is in; a header names its own
    bool Header = false;
    bool Entry = false;
    std::string Key;           // entries: the key without blanks around it
    std::size_t ValueStart = 0;  // entries: where the value begins in Text
  };
  int FindEntry(const std::string& group, const std::string& type) const;
  int FindHeader(const std::string& group) const;
  std::string LineBreak() const;
  void RemoveGroupIfEmpty(int header);
  static std::vector<std::string> Split(const std::string& value);

  std::vector<TLine> Lines_;
  int JunkLine_ = 0;
};

}  // namespace velmora
