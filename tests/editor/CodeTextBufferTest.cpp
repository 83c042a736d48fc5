// The line buffer: records, events and their order, widths, text form, errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/CodeTextBuffer.h"

namespace velmora {
namespace {

// Records every event of a buffer as a short text: "changing", "added 3", ...
struct TEventLog {
  // Events in arrival order, each with the index it passed.
  std::vector<std::string> Events;
  // The handlers capture this, so the log must stay alive as long as the list can still fire
  // events into it.
  explicit TEventLog(TCodeStringList& list) {
    list.OnChanging = [this](TStrings&) { Events.push_back("changing"); };
    list.OnChange = [this](TStrings&) { Events.push_back("change"); };
    list.OnLineAdded = [this](TCodeStringList&, int i) { Events.push_back("added " + std::to_string(i)); };
    list.OnLineInserted = [this](TCodeStringList&, int i) { Events.push_back("inserted " + std::to_string(i)); };
    list.OnLineDeleted = [this](TCodeStringList&, int i) { Events.push_back("deleted " + std::to_string(i)); };
    list.OnLinePut = [this](TCodeStringList&, int i) { Events.push_back("put " + std::to_string(i)); };
    list.OnListCleared = [this](TCodeStringList&) { Events.push_back("cleared"); };
  }
};

// Reads only 0..Count()-1; Get returns "" outside that range.
std::vector<std::string> Lines(const TCodeStringList& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list.Get(i));
  return out;
}

using Strings = std::vector<std::string>;

// Every single edit fires OnChanging, then its own event with the affected index, then OnChange.
TEST(CodeStringList, SingleEditsNotifyChangingSpecificEventChange) {
  TCodeStringList list;
  TEventLog log(list);
  list.Add("a");
  list.Insert(0, "b");
  list.Put(1, "c");
  list.Delete(0);
  list.Clear();
  EXPECT_EQ(log.Events, (Strings{"changing", "added 0", "change", "changing", "inserted 0",
                                 "change", "changing", "put 1", "change", "changing",
                                 "deleted 0", "change", "changing", "cleared", "change"}));
}

// BeginUpdate nests: only the outermost pair fires "changing" and "change", while per-line events
// still fire at once, in between.
TEST(CodeStringList, BatchFiresOnePairAroundAllEvents) {
  TCodeStringList list;
  TEventLog log(list);
  list.BeginUpdate();
  list.BeginUpdate();
  list.Add("a");
  list.EndUpdate();
  list.Add("b");
  list.EndUpdate();
  EXPECT_EQ(log.Events, (Strings{"changing", "added 0", "added 1", "change"}));
}

// Put at index Count() on an empty list appends and reports "added", not "put".
TEST(CodeStringList, PutOnEmptyBufferAdds) {
  TCodeStringList list;
  TEventLog log(list);
  list.Put(0, "x");
  EXPECT_EQ(Lines(list), Strings{"x"});
  EXPECT_EQ(log.Events, (Strings{"changing", "added 0", "change"}));
}

// Each bad index throws ECodeStringList naming the index before any event fires. Insert accepts
// Count(), so 3 is its first bad index, while Delete's first bad index is 2.
TEST(CodeStringList, BadIndicesRaiseAndLeaveTheBufferUnchanged) {
  TCodeStringList list;
  list.SetText("a\nb\n");
  // The log is attached after SetText, so only events from the failing calls could appear.
  TEventLog log(list);
  // ADD_FAILURE instead of FAIL, since FAIL would only return from the lambda; later checks still
  // run.
  auto expectError = [&](auto&& op, const std::string& message) {
    try {
      op();
      ADD_FAILURE() << "no error for " << message;
    } catch (const ECodeStringList& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  };
  expectError([&] { list.Delete(2); }, "Invalid stringlist index 2");
  expectError([&] { list.Insert(3, "x"); }, "Invalid stringlist index 3");
  expectError([&] { list.Put(-1, "x"); }, "Invalid stringlist index -1");
  expectError([&] { list.SetLineRange(5, 1); }, "Invalid stringlist index 5");
  expectError([&] { list.Exchange(0, 2); }, "Invalid stringlist index 2");
  expectError([&] { list.RemoveLines(2, 1); }, "Invalid stringlist index 2");
  expectError([&] { list.PutObject(7, nullptr); }, "Invalid stringlist index 7");
  EXPECT_EQ(Lines(list), (Strings{"a", "b"}));
  EXPECT_TRUE(log.Events.empty());
  // Reading out of range is no error.
  EXPECT_EQ(list.Get(-1), "");
  EXPECT_EQ(list.Get(2), "");
  EXPECT_EQ(list.GetObject(9), nullptr);
  EXPECT_EQ(list.LineRange(9), 0);
}

TEST(CodeStringList, InsertAtCountAppends) {
  TCodeStringList list;
  list.Add("a");
  list.Insert(1, "b");
  EXPECT_EQ(Lines(list), (Strings{"a", "b"}));
}

// Added lines start at kRangeUnknown and inserted empty lines at 0; the range moves with its row
// ("a\tb" from 0 to 2), and Put replaces text but keeps it.
TEST(CodeStringList, NewRecordsStartUnscanned_EmptyLinesStartKnown) {
  TCodeStringList list;
  list.Add("a\tb");
  list.InsertEmptyLines(0, 2);
  EXPECT_EQ(list.LineRange(0), 0);
  EXPECT_EQ(list.LineRange(2), kRangeUnknown);
  EXPECT_EQ(Lines(list), (Strings{"", "", "a\tb"}));
  list.SetLineRange(2, 42);
  list.Put(2, "changed");
  EXPECT_EQ(list.LineRange(2), 42) << "Put keeps the range state";
}

TEST(CodeStringList, RemoveLinesCutsTheCountAndNotifiesOnceAfterTheUpdate) {
  TCodeStringList list;
  list.SetText("0\n1\n2\n3\n4\n");
  TEventLog log(list);
  list.RemoveLines(3, 5);
  EXPECT_EQ(Lines(list), (Strings{"0", "1", "2"}));
  EXPECT_EQ(log.Events, Strings{"deleted 3"});
  log.Events.clear();
  list.RemoveLines(0, 2);
  EXPECT_EQ(Lines(list), Strings{"2"});
  EXPECT_EQ(log.Events, (Strings{"changing", "change", "deleted 0"}));
  list.RemoveLines(0, 0);
  EXPECT_EQ(list.Count(), 1);
}

// Exchange swaps text, range and width together, and the cached longest index follows its line
// from 1 to 0.
TEST(CodeStringList, ExchangeSwapsWholeRecordsAndTheLongestLineFollows) {
  TCodeStringList list;
  list.SetText("short\nthe longest line\n");
  list.SetLineRange(0, 7);
  EXPECT_EQ(list.LongestLineWidth(), 16);
  EXPECT_EQ(list.LongestLineIndex(), 1);
  list.Exchange(0, 1);
  EXPECT_EQ(Lines(list), (Strings{"the longest line", "short"}));
  EXPECT_EQ(list.LineRange(1), 7);
  EXPECT_EQ(list.LongestLineIndex(), 0);
}

// Traced growth: 16 on the first Add, steps of 16 up to 80 for 65 lines, then a quarter, 80 + 20 =
// 100 for 81 lines; Clear drops the capacity to 0.
TEST(CodeStringList, CapacityGrowsBy16ThenByAQuarter) {
  TCodeStringList list;
  list.Add("x");
  EXPECT_EQ(list.Capacity(), 16);
  while (list.Count() < 65) list.Add("x");
  EXPECT_EQ(list.Capacity(), 80);
  while (list.Count() < 81) list.Add("x");
  EXPECT_EQ(list.Capacity(), 100);
  list.Clear();
  EXPECT_EQ(list.Capacity(), 0);
}

// Stored pointers move with their rows on Delete and Insert, and Assign carries them into the
// copy.
TEST(CodeStringList, ObjectsTravelWithTheirLines) {
  TCodeStringList list;
  int a = 0, b = 0;
  list.SetText("x\ny\nz\n");
  list.PutObject(0, &a);
  list.PutObject(2, &b);
  list.Delete(1);
  list.Insert(0, "w");
  EXPECT_EQ(list.GetObject(1), &a);
  EXPECT_EQ(list.GetObject(2), &b);
  TCodeStringList copy;
  copy.Assign(list);
  EXPECT_EQ(Lines(copy), (Strings{"w", "x", "z"}));
  EXPECT_EQ(copy.GetObject(2), &b);
}

// AddStrings fires one "added" with the first new index (1) inside one pair, and the 4 lines fit
// the first 16-slot allocation.
TEST(CodeStringList, AddStringsNotifiesOnceWithTheFirstIndex) {
  TCodeStringList list;
  list.Add("a");
  TStringList source{"b", "c", "d"};
  TEventLog log(list);
  list.AddStrings(source);
  EXPECT_EQ(Lines(list), (Strings{"a", "b", "c", "d"}));
  EXPECT_EQ(log.Events, (Strings{"changing", "added 1", "change"}));
  EXPECT_EQ(list.Capacity(), 16);
}

struct TWidthCase {
  std::string Line;
  int TabWidth;
  int Width;
  std::string Expanded;
};

// A tab moves to the next multiple of TabWidth and always by at least one column: "abc\td" at 3
// has its tab at column 3, so it goes to 6 and d ends at width 7. Widths 0 and 1 both give a
// single space.
TEST(CodeStringList, TabExpansionForEveryKindOfWidth) {
  const TWidthCase cases[] = {
      {"a\tb", 4, 5, "a   b"},
      {"a\tb", 8, 9, "a       b"},
      {"a\tb", 3, 4, "a  b"},
      {"abc\td", 3, 7, "abc   d"},
      {"\t\t", 2, 4, "    "},
      {"a\tb", 1, 3, "a b"},
      {"a\tb", 0, 3, "a b"},
      {"no tabs", 4, 7, "no tabs"},
      {"", 4, 0, ""},
  };
  for (const auto& c : cases) {
    TCodeStringList list;
    list.SetTabWidth(c.TabWidth);
    list.Add(c.Line);
    EXPECT_EQ(list.ExpandedLine(0), c.Expanded) << c.Line << " width " << c.TabWidth;
    EXPECT_EQ(list.LongestLineWidth(), c.Width) << c.Line << " width " << c.TabWidth;
  }
}

TEST(CodeStringList, LongestLineIsCachedUntilAChange) {
  TCodeStringList list;
  list.SetTabWidth(4);
  list.SetText("a\tb\nxy\n");
  EXPECT_EQ(list.LongestLineWidth(), 5);
  list.SetTabWidth(8);
  // -1 means no cached longest line; changing the tab width dropped it until the next width query.
  EXPECT_EQ(list.LongestLineIndex(), -1);
  EXPECT_EQ(list.LongestLineWidth(), 9);
  list.Put(1, "0123456789");
  EXPECT_EQ(list.LongestLineWidth(), 10);
  EXPECT_EQ(list.LongestLineIndex(), 1);
  list.Put(1, "short");
  EXPECT_EQ(list.LongestLineWidth(), 9) << "the longest line got shorter";
  EXPECT_EQ(list.LongestLineIndex(), 0);
  list.Insert(0, "0123456789ab");
  EXPECT_EQ(list.LongestLineWidth(), 12);
  list.Delete(0);
  EXPECT_EQ(list.LongestLineWidth(), 9);
  // Ties go to the earliest line; empty lines never become the longest.
  TCodeStringList ties;
  ties.SetText("abc\nxyz\n");
  EXPECT_EQ(ties.LongestLineWidth(), 3);
  EXPECT_EQ(ties.LongestLineIndex(), 0);
  TCodeStringList empty;
  empty.SetText("\n\n");
  EXPECT_EQ(empty.LongestLineWidth(), 0);
  EXPECT_EQ(empty.LongestLineIndex(), -1);
}

// Whatever the order of edits, the cached longest line is the earliest
// widest one, as a fresh scan finds it.
TEST(CodeStringList, TheCachedLongestLineAlwaysMatchesAFreshScan) {
  TCodeStringList list;
  list.SetText("a\nbb\nccc\n");
  unsigned seed = 99;
  auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
  for (int step = 0; step < 3000; ++step) {
    int count = list.Count();
    int at = count ? int(next() % count) : 0;
    std::string text(next() % 12, 'x');
    if (next() % 5 == 0) text += '\t';
    switch (next() % 4) {
      case 0: list.Put(at, text); break;
      case 1: list.Insert(at, text); break;
      // Never deletes the last line, so Put and Delete always get an index that exists.
      case 2: if (count > 1) list.Delete(at); break;
      case 3: list.Add(text); break;
    }
    // Queries after each edit, so the cache is carried through every edit instead of being built
    // once at the end.
    list.LongestLineWidth();
    TCodeStringList fresh;
    fresh.Assign(list);
    ASSERT_EQ(list.LongestLineWidth(), fresh.LongestLineWidth()) << step;
    ASSERT_EQ(list.LongestLineIndex(), fresh.LongestLineIndex()) << step;
  }
}

// Inserting 3 lines above moves the cached index from 1 to 4 while the width stays 7.
TEST(CodeStringList, InsertingEmptyLinesKeepsTheCachedLongestLineOnItsLine) {
  TCodeStringList list;
  list.SetText("a\nlongest\n");
  EXPECT_EQ(list.LongestLineWidth(), 7);
  list.InsertEmptyLines(0, 3);
  EXPECT_EQ(list.LongestLineIndex(), 4);
  EXPECT_EQ(list.LongestLineWidth(), 7);
}

// Text joins lines with CR LF and ends with one whatever the break style set; TextLength counts
// them: 2 lines of 1 + 2 bytes give 6.
TEST(CodeStringList, TextReadsWithCrLfAlways) {
  TCodeStringList list;
  list.SetLineBreakStyle(lbsLF);
  list.Add("a");
  list.Add("b");
  EXPECT_EQ(list.Text(), "a\r\nb\r\n");
  EXPECT_EQ(list.TextLength(), 6);
  list.Clear();
  EXPECT_EQ(list.Text(), "");
}

struct TSplitCase {
  std::string Text;
  Strings Lines;
};

// CR LF, LF and lone CR each end a line; "\n\r" is two breaks, giving an empty line between; a
// final break adds no empty line; NUL stays as data.
TEST(CodeStringList, TextWriteSplitsAtCrLfOrCrLf) {
  const TSplitCase cases[] = {
      {"", {}},
      {"abc", {"abc"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"\r\n", {""}},
      {"a\n\rb", {"a", "", "b"}},
      {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
  };
  for (const auto& c : cases) {
    TCodeStringList list;
    TEventLog log(list);
    list.SetText(c.Text);
    EXPECT_EQ(Lines(list), c.Lines) << testing::PrintToString(c.Text);
    EXPECT_EQ(log.Events.front(), "changing");
    EXPECT_EQ(log.Events.back(), "change");
  }
}

// Clear on an empty list still fires "changing" and "change" but no "cleared", and the break style
// survives.
TEST(CodeStringList, ClearKeepsTheLineBreakStyleAndOnlyNotifiesWhenNotEmpty) {
  TCodeStringList list;
  list.SetLineBreakStyle(lbsLF);
  TEventLog log(list);
  list.Clear();
  EXPECT_EQ(log.Events, (Strings{"changing", "change"}));
  EXPECT_EQ(list.LineBreakStyle(), lbsLF);
}

TEST(CodeStringList, DestructionSendsNoChangeNotification) {
  bool notified = false;
  {
    TCodeStringList list;
    list.Add("a");
    list.OnChange = [&](TStrings&) { notified = true; };
    // The handler is set after Add and the flag reset, so only the destructor could set it.
    notified = false;
  }
  EXPECT_FALSE(notified);
}

// Editing far apart in a big buffer moves the gap back and forth; the lines
// must come out in order whatever the gap's position.
TEST(CodeStringList, EditsAtScatteredPositionsKeepTheOrder) {
  TCodeStringList list;
  std::vector<std::string> model;
  for (int i = 0; i < 500; ++i) {
    list.Add(std::to_string(i));
    model.push_back(std::to_string(i));
  }
  unsigned seed = 12345;
  auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
  // A tag naming the step that wrote a line.
  auto tag = [](char kind, int step) {
    std::string text(1, kind);
    text += std::to_string(step);
    return text;
  };
  for (int step = 0; step < 2000; ++step) {
    int at = int(next() % (model.size() + 1));
    switch (next() % 4) {
      case 0:
        list.Insert(at, tag('i', step));
        model.insert(model.begin() + at, tag('i', step));
        break;
      case 1:
        if (at < int(model.size())) {
          list.Delete(at);
          model.erase(model.begin() + at);
        }
        break;
      case 2:
        if (at < int(model.size())) {
          list.Put(at, tag('p', step));
          model[at] = tag('p', step);
        }
        break;
      case 3:
        if (at < int(model.size())) {
          // n of 0 to 3 may pass the end; the mirror clips with std::min as RemoveLines clips.
          int n = int(next() % 4);
          list.RemoveLines(at, n);
          model.erase(model.begin() + at,
                      model.begin() + std::min<std::size_t>(model.size(), at + n));
        }
        break;
    }
  }
  EXPECT_EQ(Lines(list), model);
}

}  // namespace
}  // namespace velmora
