// The links of the community commands and how a failed hand-over is told.
#include <gtest/gtest.h>

#include <cerrno>

#include "extras/CommunityLinks.h"
#include "platform/RecordingShell.h"
#include "platform/ScriptedDialogService.h"

namespace velmora::test {
namespace {

TEST(CommunityLinksTest, EveryCommandHasItsLink) {
  // Ten different addresses, so each expected link shows which field its command uses.
  const TCommunityAddresses a{"s@x.org", "a@x.org", "f@x.org", "https://x.org/forum/", "ns@x.org", "nu@x.org",
                              "ms@x.org", "mu@x.org", "om@x.org", "https://x.org/"};
  // Only the part before the comma reaches the author mail's subject; its spaces and parentheses
  // are percent-encoded.
  const std::string version = "Velmora (Build 2.7.0.0), Copyright (C) 2026 Tarvos.";
  const struct {
    const char* Action;
    const char* Link;
  } cases[] = {
      {"AcNewsletterSubscribe", "mailto:ns@x.org"},
      {"AcNewsletterUnsubscribe", "mailto:nu@x.org"},
      {"AcSubscribeMailinglist", "mailto:ms@x.org"},
      {"AcUnsubscribeMailinglist", "mailto:mu@x.org"},
      {"AcUnsubscribeDomeusML", "mailto:om@x.org"},
      {"AcVisitMailinglistHomepage", "https://x.org/forum/"},
      {"AcHomepage", "https://x.org/"},
      {"AcMailToAutor", "mailto:a@x.org?Subject=Velmora%20%28Build%202.7.0.0%29"},
      {"AcNew", ""},
  };
  // A command outside the community set, like AcNew, gets an empty link.
  for (const auto& c : cases) EXPECT_EQ(CommunityLink(c.Action, a, version), c.Link) << c.Action;
}

TEST(CommunityLinksTest, BuiltAddressesAreReserved) {
  // Every built-in address must contain the reserved example domain, so the program as built
  // points at no real recipient.
  const TCommunityAddresses& a = CommunityAddresses();
  for (const std::string* address : {&a.Support, &a.Author, &a.UserForum, &a.UserForumPage,
                                     &a.NewsletterSubscribe, &a.NewsletterUnsubscribe, &a.MailingListSubscribe,
                                     &a.MailingListUnsubscribe, &a.OldMailingListUnsubscribe, &a.Homepage})
    EXPECT_NE(address->find("example.org"), std::string::npos) << *address;
}

// No exit status means the launcher was still running when the wait ended, which counts as
// success. Exit 0 also succeeds, 3 and 4 mean no program is set up for the link, any other status
// is reported with its number, and ENOENT means the launcher itself is missing.
TEST(CommunityLinksTest, FailureReasons) {
  const struct {
    int ErrorCode;
    std::optional<int> Exit;
    const char* Reason;
  } cases[] = {
      {0, std::nullopt, ""},  // still running after the wait: taken
      {0, 0, ""},
      {0, 3, "Es ist kein passendes Programm eingerichtet."},
      {0, 4, "Es ist kein passendes Programm eingerichtet."},
      {0, 2, "xdg-open endete mit dem Fehlercode 2."},
      {ENOENT, std::nullopt, "xdg-open ist nicht installiert."},
  };
  for (const auto& c : cases) {
    TStartResult result;
    result.ErrorCode = c.ErrorCode;
    result.ExitStatus = c.Exit;
    EXPECT_EQ(LinkFailureReason(result), c.Reason);
  }
}

TEST(CommunityLinksTest, OpenLinkTellsWhyAndNamesTheLinkWithoutItsText) {
  TRecordingShell shell;
  TScriptedDialogService dialogs;
  // A successful hand-over raises no message.
  EXPECT_TRUE(OpenLink(shell, dialogs, "https://x.org/"));
  EXPECT_TRUE(dialogs.Prompts().empty());

  // Exit status 4 makes the next hand-over fail; the queued mrOk answers the error box that the
  // failure raises.
  shell.Result.ExitStatus = 4;
  dialogs.QueueMessage(TModalResult::mrOk);
  EXPECT_FALSE(OpenLink(shell, dialogs, "mailto:f@x.org?Subject=geheim"));
  ASSERT_EQ(dialogs.Prompts().size(), 1u);
  // The message names the link only up to its query, so the subject text never appears in the box.
  EXPECT_EQ(dialogs.Prompts()[0].Text,
            "Der Link „mailto:f@x.org“ konnte nicht geöffnet werden: Es ist kein passendes Programm eingerichtet.");
  EXPECT_EQ(dialogs.Prompts()[0].Type, TMsgDlgType::mtError);
  // The shell still received both links whole, query included.
  EXPECT_EQ(shell.Links(), (std::vector<std::string>{"https://x.org/", "mailto:f@x.org?Subject=geheim"}));
}

}  // namespace
}  // namespace velmora::test
