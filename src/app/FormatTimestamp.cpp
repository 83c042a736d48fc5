/*
 * Turns a format string into text for one moment. FormatTimestamp hands the format to a
 * TFormatter, which walks it from left to right: quoted text is copied, and a run of one letter
 * (in any case) is read as a specifier whose value comes from the TTimestamp or whose name or
 * separator comes from TDateNames. The system-format specifiers (DDDDD, DDDDDD, T, TT, C) run a
 * stored format through a formatter one level deeper. Before the walk, the whole format is
 * searched once for an am/pm marker, because it decides the clock for every hour in it.
 */
#include "app/FormatTimestamp.h"

#include <algorithm>
#include <cctype>

namespace velmora {

// Built once, on the first call; separators, system formats and AM/PM texts keep the TDateNames
// defaults.
const TDateNames& GermanDateNames() {
  static const TDateNames names = [] {
    TDateNames n;
    n.ShortDayNames = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    n.LongDayNames = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
    n.ShortMonthNames = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    n.LongMonthNames = {"Januar", "Februar", "März", "April", "Mai", "Juni",
                        "Juli", "August", "September", "Oktober", "November", "Dezember"};
    return n;
  }();
  return names;
}

namespace {

// Pads with leading zeros up to digits characters and never cuts: Number(7, 2) gives "07",
// Number(2024, 2) gives "2024".
std::string Number(int value, int digits) {
  std::string s = std::to_string(value);
  if (int(s.size()) < digits) s.insert(0, std::size_t(digits) - s.size(), '0');
  return s;
}

// word must be lower case, since only the characters of s are lowered; running past the end of s
// fails the match.
bool StartsWithNoCase(const std::string& s, std::size_t at, const char* word) {
  for (std::size_t k = 0; word[k]; ++k)
    if (at + k >= s.size() || std::tolower(static_cast<unsigned char>(s[at + k])) != word[k]) return false;
  return true;
}

// Quoted text is skipped, so "hh 'am'" stays on a 24-hour clock; an unclosed quote ends the search
// there.
bool HasTwelveHourClock(const std::string& format) {
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '"' || format[i] == '\'') {
      const std::size_t end = format.find(format[i], i + 1);
      if (end == std::string::npos) break;
      i = end;
      continue;
    }
    if (StartsWithNoCase(format, i, "am/pm") || StartsWithNoCase(format, i, "a/p") ||
        StartsWithNoCase(format, i, "ampm"))
      return true;
  }
  return false;
}

class TFormatter {
 public:
  // Holds references, so the moment and names must outlive Run; Depth_ counts how deep system
  // formats are nested.
  TFormatter(const TTimestamp& m, const TDateNames& n, int depth) : M_(m), N_(n), Depth_(depth) {}

  std::string Run(const std::string& f) {
    const bool twelve = HasTwelveHourClock(f);
    std::string out;
    std::size_t i = 0;
    while (i < f.size()) {
      const char c = f[i];
      const char lc = char(std::tolower(static_cast<unsigned char>(c)));
      // An unclosed quote copies the rest of the format.
      if (c == '"' || c == '\'') {
        const std::size_t end = f.find(c, i + 1);
        out += f.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
        i = end == std::string::npos ? f.size() : end + 1;
        continue;
      }
      // An "a" that starts no marker is copied as it stands.
      if (lc == 'a') {
        const bool pm = M_.Hour >= 12;
        if (StartsWithNoCase(f, i, "am/pm")) {
          out += pm ? "pm" : "am";
          i += 5;
        } else if (StartsWithNoCase(f, i, "a/p")) {
          out += pm ? "p" : "a";
          i += 3;
        } else if (StartsWithNoCase(f, i, "ampm")) {
          out += pm ? N_.PmText : N_.AmText;
          i += 4;
        } else {
          out += c;
          ++i;
        }
        continue;
      }
      // The run counts one letter in any case ("DdD" is 3). Each specifier consumes only used
      // characters and the rest goes round the loop again: seven d's give DDDDDD followed by D.
      std::size_t run = 1;
      while (i + run < f.size() && std::tolower(static_cast<unsigned char>(f[i + run])) == lc) ++run;
      std::size_t used = run;
      switch (lc) {
        case 'd':
          used = std::min<std::size_t>(run, 6);
          out += Day(int(used));
          break;
        case 'm':
          used = std::min<std::size_t>(run, 4);
          // Month indexes the name arrays as Month - 1, so it must be 1-12.
          out += used == 1   ? std::to_string(M_.Month)
                 : used == 2 ? Number(M_.Month, 2)
                 : used == 3 ? N_.ShortMonthNames[std::size_t(M_.Month - 1)]
                             : N_.LongMonthNames[std::size_t(M_.Month - 1)];
          break;
        case 'y':
          used = std::min<std::size_t>(run, 4);
          // One or two y's give two digits, three or four give four: "y" with 2024 gives "24",
          // "yyy" gives "2024".
          out += used <= 2 ? Number(M_.Year % 100, 2) : Number(M_.Year, 4);
          break;
        case 'h': {
          used = std::min<std::size_t>(run, 2);
          int hour = M_.Hour;
          // Hours 0 and 12 become 12, 13 becomes 1, 23 becomes 11.
          if (twelve) hour = hour % 12 == 0 ? 12 : hour % 12;
          out += used == 1 ? std::to_string(hour) : Number(hour, 2);
          break;
        }
        case 'n':
          used = std::min<std::size_t>(run, 2);
          out += used == 1 ? std::to_string(M_.Minute) : Number(M_.Minute, 2);
          break;
        case 's':
          used = std::min<std::size_t>(run, 2);
          out += used == 1 ? std::to_string(M_.Second) : Number(M_.Second, 2);
          break;
        case 'z':
          // A run of two takes only one z, so "zz" with 5 ms gives "55".
          used = run >= 3 ? 3 : 1;
          out += used == 1 ? std::to_string(M_.Millisecond) : Number(M_.Millisecond, 3);
          break;
        case 't':
          used = std::min<std::size_t>(run, 2);
          out += Nested(used == 1 ? N_.ShortTimeFormat : N_.LongTimeFormat);
          break;
        case 'c':
          used = 1;
          // C always joins the short date and the long time with one blank.
          out += Nested(N_.ShortDateFormat) + " " + Nested(N_.LongTimeFormat);
          break;
        case '/':
          used = 1;
          out += N_.DateSeparator;
          break;
        case ':':
          used = 1;
          out += N_.TimeSeparator;
          break;
        // Any other character, including unlisted letters, is copied one at a time.
        default:
          used = 1;
          out += c;
      }
      i += used;
    }
    return out;
  }

 private:
  // Width 6 also covers longer runs, which are capped at 6 before this.
  std::string Day(int width) {
    switch (width) {
      case 1: return std::to_string(M_.Day);
      case 2: return Number(M_.Day, 2);
      // DayOfWeek indexes the names as DayOfWeek - 1, so it must be 1-7.
      case 3: return N_.ShortDayNames[std::size_t(M_.DayOfWeek - 1)];
      case 4: return N_.LongDayNames[std::size_t(M_.DayOfWeek - 1)];
      case 5: return Nested(N_.ShortDateFormat);
      default: return Nested(N_.LongDateFormat);
    }
  }
  // A system format may not refer to itself for ever.
  std::string Nested(const std::string& format) {
    // The top level runs at depth 0 and nesting reaches depth 3; a system format met at depth 3
    // gives empty text, so a format that refers to itself stops there.
    if (Depth_ > 2) return {};
    return TFormatter(M_, N_, Depth_ + 1).Run(format);
  }

  const TTimestamp& M_;
  const TDateNames& N_;
  int Depth_;
};

}  // namespace

std::string FormatTimestamp(const std::string& format, const TTimestamp& moment, const TDateNames& names) {
  return TFormatter(moment, names, 0).Run(format);
}

}  // namespace velmora
