// Attribute values, change notification and default snapshots.
#include <gtest/gtest.h>

#include "highlight/CodeHighlighterAttributes.h"

namespace velmora {
namespace {

// A fresh attribute keeps the given name and has clNone in both colours and an empty style set.
TEST(CodeHighlighterAttributesTest, NewAttributeHasNoColoursAndNoStyle) {
  TCodeHighlighterAttributes a("Comment");
  EXPECT_EQ(a.Name(), "Comment");
  EXPECT_EQ(a.Background(), clNone);
  EXPECT_EQ(a.Foreground(), clNone);
  EXPECT_EQ(a.Style(), 0);
}

// Each setter compares with the current value and calls OnChange only when the value differs. The
// sender passed is the attribute itself.
TEST(CodeHighlighterAttributesTest, NotifiesOnlyOnRealChange) {
  TCodeHighlighterAttributes a("Comment");
  int calls = 0;
  a.OnChange = [&](TCodeHighlighterAttributes& sender) {
    EXPECT_EQ(&sender, &a);
    ++calls;
  };
  // These values equal the construction defaults, so none of the three calls may notify.
  a.SetForeground(clNone);
  a.SetBackground(clNone);
  a.SetStyle(0);
  EXPECT_EQ(calls, 0);
  a.SetForeground(clRed);
  a.SetBackground(clYellow);
  a.SetStyle(fsBold | fsItalic);
  EXPECT_EQ(calls, 3);
  // Setting the colour it already has again must not notify.
  a.SetForeground(clRed);
  EXPECT_EQ(calls, 3);
}

TEST(CodeHighlighterAttributesTest, AssignCopiesNameAndValuesWithOneNotification) {
  TCodeHighlighterAttributes source("String");
  source.SetForeground(clBlue);
  source.SetStyle(fsUnderline);
  TCodeHighlighterAttributes target("Other");
  int calls = 0;
  target.OnChange = [&](TCodeHighlighterAttributes&) { ++calls; };

  // Assign also takes the source's name, and it fires a single notification even though several
  // fields change.
  target.Assign(source);
  EXPECT_EQ(target.Name(), "String");
  EXPECT_EQ(target.Foreground(), clBlue);
  EXPECT_EQ(target.Background(), clNone);
  EXPECT_EQ(target.Style(), fsUnderline);
  EXPECT_EQ(calls, 1);

  target.Assign(source);  // nothing differs any more
  EXPECT_EQ(calls, 1);
}

// A value counts as stored only while it differs from the snapshot that CaptureDefaults took.
// Setting it back clears the flag again, and moving away from a captured non-zero style sets it.
TEST(CodeHighlighterAttributesTest, StoredOnlyWhileDifferentFromSnapshot) {
  TCodeHighlighterAttributes a("Reserved word");
  a.SetStyle(fsBold);
  a.CaptureDefaults();
  EXPECT_EQ(a.StyleDefault(), fsBold);
  EXPECT_FALSE(a.IsStyleStored());
  EXPECT_FALSE(a.IsForegroundStored());

  a.SetForeground(clGray);
  EXPECT_TRUE(a.IsForegroundStored());
  a.SetForeground(clNone);
  EXPECT_FALSE(a.IsForegroundStored());
  a.SetStyle(0);
  EXPECT_TRUE(a.IsStyleStored());
  EXPECT_FALSE(a.IsBackgroundStored());
}

}  // namespace
}  // namespace velmora
