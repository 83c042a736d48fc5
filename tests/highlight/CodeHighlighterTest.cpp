// The highlighter base: attribute list, subscribers, assignment, destruction
// notice and the class registry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "highlight/CodeHighlighterCpp.h"
#include "highlight/CodeHighlighterGeneral.h"
#include "highlight/CodeHighlighterIni.h"
#include "highlight/CodeHighlighterList.h"
#include "highlight/CodeHighlighterPas.h"
#include "highlight/CodeHighlighters.h"
#include "platform/StringList.h"

namespace velmora {
namespace {

// Collects the attribute names in index order, as AttributeAt(0 .. AttributeCount()-1) yields
// them.
std::vector<std::string> AttributeNames(const TCodeCustomHighlighter& hl) {
  std::vector<std::string> names;
  for (int i = 0; i < hl.AttributeCount(); ++i) names.push_back(hl.AttributeAt(i)->Name());
  return names;
}

TEST(CodeHighlighterTest, AttributesInNameOrderAndOutOfRangeGivesNull) {
  TPasHighlighter hl;
  // The list is kept in name order, not in the order the highlighter added the attributes.
  EXPECT_EQ(AttributeNames(hl),
            (std::vector<std::string>{"Assembler", "Comment", "Identifier", "Number",
                                      "Reserved word", "Space", "String", "Symbol"}));
  // Indices outside [0, AttributeCount()) give nullptr instead of throwing.
  EXPECT_EQ(hl.AttributeAt(-1), nullptr);
  EXPECT_EQ(hl.AttributeAt(hl.AttributeCount()), nullptr);
}

TEST(CodeHighlighterTest, DuplicateAttributeNameIsRefused) {
  TPasHighlighter hl;
  // The duplicate check ignores case, so "comment" collides with "Comment" and throws
  // EStringListError. The count staying at 8 shows nothing was added.
  EXPECT_THROW(hl.AddAttribute(std::make_unique<TCodeHighlighterAttributes>("comment")),
               EStringListError);
  EXPECT_EQ(hl.AttributeCount(), 8);
  hl.AddAttribute(std::make_unique<TCodeHighlighterAttributes>("Another"));
  // "Another" sorts before "Assembler", so an attribute added later still lands at its
  // name-ordered place, index 0.
  EXPECT_EQ(hl.AttributeAt(0)->Name(), "Another");
}

TEST(CodeHighlighterTest, ClassDefaultsAreTheSnapshot) {
  TCppHighlighter cpp;
  EXPECT_EQ(cpp.CommentAttri()->Style(), fsItalic);
  EXPECT_EQ(cpp.KeyAttri()->Style(), fsBold);
  EXPECT_EQ(cpp.SpaceAttri()->Foreground(), clWindow);
  EXPECT_EQ(cpp.SpaceAttri()->ForegroundDefault(), clWindow);
  // No attribute reports a stored background, foreground or style while it still holds its class
  // default. Only a change away from that snapshot counts as stored.
  for (int i = 0; i < cpp.AttributeCount(); ++i) {
    const TCodeHighlighterAttributes& a = *cpp.AttributeAt(i);
    EXPECT_FALSE(a.IsBackgroundStored() || a.IsForegroundStored() || a.IsStyleStored()) << a.Name();
  }
  // Each highlighter class has its own defaults: INI comments are green and INI sections are bold.
  TIniHighlighter ini;
  EXPECT_EQ(ini.CommentAttri()->Foreground(), clGreen);
  EXPECT_EQ(ini.SectionAttri()->Style(), fsBold);
}

TEST(CodeHighlighterTest, LanguageFilterAndRoles) {
  struct TRow {
    std::unique_ptr<TCodeCustomHighlighter> Hl;
    std::string Language;
    std::string Filter;
    std::vector<std::string> Roles;  // comment, identifier, keyword, string, whitespace
  };
  TRow rows[] = {
      {std::make_unique<TPasHighlighter>(), "Object Pascal",
       "Pascal Files (*.pas,*.dpr,*.dpk,*.inc)|*.pas;*.dpr;*.dpk;*.inc",
       {"Comment", "Identifier", "Reserved word", "String", "Space"}},
      {std::make_unique<TCppHighlighter>(), "C++", "C++ files (*.cpp,*.h,*.hpp)|*.cpp;*.h;*.hpp",
       {"Comment", "Identifier", "Reserved word", "String", "Space"}},
      {std::make_unique<TIniHighlighter>(), "INI", "INI Files (*.ini)|*.ini",
       {"Comment", "Text", "Key", "String", "Space"}},
      {std::make_unique<TGeneralHighlighter>(), "General", "",
       {"Comment", "Identifier", "Reserved word", "String", "Space"}},
  };
  for (TRow& row : rows) {
    SCOPED_TRACE(row.Language);
    EXPECT_EQ(row.Hl->LanguageName(), row.Language);
    EXPECT_EQ(row.Hl->DefaultFilter(), row.Filter);
    // Roles is indexed by the role number, so arComment through arWhitespace are taken as 0..4.
    // The checks of -1 and 5 below confirm that values outside that range give nullptr.
    for (int role = arComment; role <= arWhitespace; ++role)
      EXPECT_EQ(row.Hl->DefaultAttribute(role)->Name(), row.Roles[static_cast<std::size_t>(role)]);
    EXPECT_EQ(row.Hl->DefaultAttribute(-1), nullptr);
    EXPECT_EQ(row.Hl->DefaultAttribute(5), nullptr);
  }
  // The static base-class name, used when a class gives none of its own.
  EXPECT_EQ(TCodeCustomHighlighter::GetLanguageName(), "<Unknown>");
}

TEST(CodeHighlighterTest, PascalFilterIsStoredOnlyWhenChanged) {
  TPasHighlighter pas;
  // The Pascal filter counts as stored only once it differs from the class default. The C++
  // highlighter reports its filter as stored even unchanged.
  EXPECT_FALSE(pas.IsFilterStored());
  pas.SetDefaultFilter("Pascal (*.pp)|*.pp");
  EXPECT_TRUE(pas.IsFilterStored());
  TCppHighlighter cpp;
  EXPECT_TRUE(cpp.IsFilterStored());
}

TEST(CodeHighlighterTest, IdentifierCharSets) {
  TPasHighlighter pas;
  // Pascal uses the shared IdentifierChars set, which lacks '$'. General treats every character
  // from 33 to 255 as part of a word.
  EXPECT_EQ(pas.IdentifierCharSet(), IdentifierChars());
  EXPECT_FALSE(pas.IdentifierCharSet().test('$'));
  TGeneralHighlighter general;
  EXPECT_EQ(general.IdentifierCharSet(), CharRange(33, 255));
}

TEST(CodeHighlighterTest, EmptyLineEndsAtOnceAndSkipToLineEndStopsThere) {
  TPasHighlighter hl;
  // An empty line is at its end at once, with no attribute and a token length of 0.
  hl.StartLine("", 0);
  EXPECT_TRUE(hl.AtLineEnd());
  EXPECT_EQ(hl.TokenAttribute(), nullptr);
  EXPECT_EQ(hl.TokenLength(), 0);

  // "x := 1; { open" is 14 characters long, so skipping to the end leaves TokenStart at 14. The
  // unclosed "{" leaves the rsBor range state for the following line.
  hl.StartLine("x := 1; { open", 0);
  EXPECT_FALSE(hl.AtLineEnd());
  hl.SkipToLineEnd();
  EXPECT_TRUE(hl.AtLineEnd());
  EXPECT_EQ(hl.TokenStart(), 14);
  EXPECT_EQ(hl.RangeState(), TPasHighlighter::rsBor);
}

TEST(CodeHighlighterTest, ScansItsOwnCopyOfTheLine) {
  TPasHighlighter hl;
  std::string line = "begin";  // the buffer's lines carry no NUL after them
  // Only the first 3 characters are handed over. Overwriting the string afterwards does not change
  // the token, and "beg" is an Identifier, not the keyword "begin".
  hl.StartLine(std::string_view(line.data(), 3), 0);
  line = "xxxxx";
  EXPECT_EQ(hl.TokenText(), "beg");
  EXPECT_EQ(hl.TokenAttribute(), hl.IdentifierAttri());
}

TEST(CodeHighlighterTest, AttributeChangeReachesEverySubscriberOnce) {
  TPasHighlighter hl;
  int first = 0, second = 0;
  int receiverA = 0, receiverB = 0;
  // The subscriber is handed the highlighter that changed. The receiver pointer is the key that
  // UnhookAttributeChange later uses.
  hl.HookAttributeChange([&](TCodeCustomHighlighter& sender) {
    EXPECT_EQ(&sender, &hl);
    ++first;
  }, &receiverA);
  hl.HookAttributeChange([&](TCodeCustomHighlighter&) { ++second; }, &receiverB);

  // Setting a colour to the value it already has sends no notice.
  hl.CommentAttri()->SetForeground(hl.CommentAttri()->Foreground());
  EXPECT_EQ(first + second, 0);
  hl.CommentAttri()->SetForeground(clGray);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);

  // After A is unhooked, only B hears of the style change.
  hl.UnhookAttributeChange(&receiverA);
  hl.KeyAttri()->SetStyle(0);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

TEST(CodeHighlighterTest, SubscriberMayUnhookWhileBeingTold) {
  TPasHighlighter hl;
  int receiverA = 0, receiverB = 0;
  std::vector<char> calls;
  // A unhooks both subscribers while the first dispatch is running. B is therefore skipped in that
  // same round, and the second AttributesChanged reaches nobody.
  hl.HookAttributeChange([&](TCodeCustomHighlighter&) {
    calls.push_back('a');
    hl.UnhookAttributeChange(&receiverA);
    hl.UnhookAttributeChange(&receiverB);
  }, &receiverA);
  hl.HookAttributeChange([&](TCodeCustomHighlighter&) { calls.push_back('b'); }, &receiverB);
  hl.AttributesChanged();
  hl.AttributesChanged();
  EXPECT_EQ(calls, std::vector<char>{'a'});
}

TEST(CodeHighlighterTest, AssignCopiesNamesakeAttributesButNotTheFilter) {
  TPasHighlighter source;
  source.CommentAttri()->SetForeground(clGray);
  source.AsmAttri()->SetStyle(fsBold);
  source.SetDefaultFilter("Other|*.x");
  TCppHighlighter target;
  target.InvalidAttri()->SetForeground(clRed);
  int notices = 0;
  target.HookAttributeChange([&](TCodeCustomHighlighter&) { ++notices; }, &notices);

  // Assign matches attributes by name across different highlighter classes, copying from the
  // Pascal source into the C++ target.
  target.Assign(source);
  EXPECT_EQ(target.CommentAttri()->Foreground(), clGray);
  EXPECT_EQ(target.AsmAttri()->Style(), fsBold);
  EXPECT_EQ(target.InvalidAttri()->Foreground(), clRed);  // no namesake in the source
  EXPECT_EQ(target.SpaceAttri()->Foreground(), clNone);   // the source's Space has no colour
  // The filter is not part of what Assign copies.
  EXPECT_EQ(target.DefaultFilter(), "C++ files (*.cpp,*.h,*.hpp)|*.cpp;*.h;*.hpp");
  EXPECT_EQ(notices, 3);
}

TEST(CodeHighlighterTest, HoldersAreToldOfDestruction) {
  int holderA = 0, holderB = 0;
  int told = 0;
  auto hl = std::make_unique<TIniHighlighter>();
  const TCodeCustomHighlighter* expected = hl.get();
  // The callback is keyed by the holder's address, and RemoveFreeNotification drops it by that
  // same key.
  hl->FreeNotification([&](TCodeCustomHighlighter& sender) {
    EXPECT_EQ(&sender, expected);
    ++told;
  }, &holderA);
  hl->FreeNotification([&](TCodeCustomHighlighter&) { ADD_FAILURE() << "removed"; }, &holderB);
  // holderB is removed before destruction, so its failing callback must never run.
  hl->RemoveFreeNotification(&holderB);
  // Destruction runs each remaining callback once, passing the object being destroyed.
  hl.reset();
  EXPECT_EQ(told, 1);
}

TEST(CodeHighlighterTest, RegistryListsEachClassOnce) {
  TCodeHighlighterList list;
  EXPECT_TRUE(list.Add(HighlighterClassOf<TPasHighlighter>()));
  // Adding a class that is already listed returns false and leaves the count unchanged.
  EXPECT_FALSE(list.Add(HighlighterClassOf<TPasHighlighter>()));
  EXPECT_TRUE(list.Add(HighlighterClassOf<TIniHighlighter>()));
  EXPECT_EQ(list.Count(), 2);
  // Entries are indexed in the order they were added. Create builds a new highlighter of the
  // listed class.
  EXPECT_EQ(list[1].LanguageName(), "INI");
  EXPECT_EQ(list[0].Create()->LanguageName(), "Object Pascal");
  // An index past the end throws std::out_of_range instead of returning anything.
  EXPECT_THROW(list[2], std::out_of_range);

  RegisterStandardHighlighters();
  const int count = GetPlaceableHighlighters().Count();
  // Registering the standard set again, or registering the C++ class once more, leaves the global
  // count where it was.
  RegisterStandardHighlighters();
  RegisterHighlighterClass(HighlighterClassOf<TCppHighlighter>());
  EXPECT_EQ(GetPlaceableHighlighters().Count(), count);
  // The global list is searched by typeid, and the General highlighter is among the standard set.
  EXPECT_GE(GetPlaceableHighlighters().IndexOf(typeid(TGeneralHighlighter)), 0);
}

}  // namespace
}  // namespace velmora
