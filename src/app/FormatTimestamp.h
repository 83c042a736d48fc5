// Date and time formatting by the specifiers of the date dialog's legend.
#pragma once

#include <array>
#include <string>

namespace velmora {

struct TTimestamp {
  int Year = 2000, Month = 1, Day = 1;  // Month 1-12
  int DayOfWeek = 1;                    // 1 Monday ... 7 Sunday
  int Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
};

// Names and formats of a locale; the system formats are written in the
// specifiers below.
struct TDateNames {
  std::array<std::string, 7> ShortDayNames, LongDayNames;      // Monday first
  std::array<std::string, 12> ShortMonthNames, LongMonthNames;
  std::string DateSeparator = ".", TimeSeparator = ":";
  std::string ShortDateFormat = "dd.mm.yyyy", LongDateFormat = "dddd, d. mmmm yyyy";
  std::string ShortTimeFormat = "hh:nn", LongTimeFormat = "hh:nn:ss";
  std::string AmText = "AM", PmText = "PM";
};

// German names and formats, the ones the program's users get by default.
const TDateNames& GermanDateNames();

// Specifiers, in any case: D DD DDD DDDD DDDDD DDDDDD, M MM MMM MMMM, YY
// YYYY, H HH, N NN, S SS, Z ZZZ, T TT, C, AM/PM A/P AMPM, "/" and ":";
// text in double or single quotes is copied, every other character too. A
// longer run is taken as its longest specifier followed by the rest.
std::string FormatTimestamp(const std::string& format, const TTimestamp& moment,
                            const TDateNames& names = GermanDateNames());

}  // namespace velmora
