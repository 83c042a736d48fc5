/*
 * Holds the community addresses fixed at build time and maps each Extras action name to its mail
 * or web link. OpenLink hands such a link to the desktop through the shell. LinkFailureReason
 * turns the start result into either an empty string for success or a German reason, which
 * OpenLink shows in an error dialog.
 */
#include "extras/CommunityLinks.h"

#include <cerrno>
#include <map>

#include "extras/MailLink.h"
#include "platform/DialogService.h"
#include "platform/Files.h"
#include "platform/Shell.h"

#ifndef VELMORA_ADDRESS_SUPPORT
#error "the community addresses come from the table in the top-level CMakeLists.txt"
#endif

namespace velmora {

const TCommunityAddresses& CommunityAddresses() {
  // Built once on the first call from the build's macros, in the field order of
  // TCommunityAddresses.
  static const TCommunityAddresses addresses{
      VELMORA_ADDRESS_SUPPORT,
      VELMORA_ADDRESS_AUTHOR,
      VELMORA_ADDRESS_USER_FORUM,
      VELMORA_ADDRESS_USER_FORUM_PAGE,
      VELMORA_ADDRESS_NEWSLETTER_SUBSCRIBE,
      VELMORA_ADDRESS_NEWSLETTER_UNSUBSCRIBE,
      VELMORA_ADDRESS_MAILING_LIST_SUBSCRIBE,
      VELMORA_ADDRESS_MAILING_LIST_UNSUBSCRIBE,
      VELMORA_ADDRESS_OLD_MAILING_LIST_UNSUBSCRIBE,
      VELMORA_ADDRESS_HOMEPAGE,
  };
  return addresses;
}

std::string CommunityLink(const std::string& actionName, const TCommunityAddresses& a,
                          const std::string& versionText) {
  if (actionName == "AcMailToAutor") {
    const std::size_t close = versionText.find(')');
    return MailToLink(a.Author, close == std::string::npos ? versionText : versionText.substr(0, close + 1));
  }
  // The table is rebuilt on each call, and every mail entry except the author's has no subject or
  // body.
  const std::map<std::string, std::string> links = {
      {"AcNewsletterSubscribe", MailToLink(a.NewsletterSubscribe)},
      {"AcNewsletterUnsubscribe", MailToLink(a.NewsletterUnsubscribe)},
      {"AcSubscribeMailinglist", MailToLink(a.MailingListSubscribe)},
      {"AcUnsubscribeMailinglist", MailToLink(a.MailingListUnsubscribe)},
      {"AcUnsubscribeDomeusML", MailToLink(a.OldMailingListUnsubscribe)},
      {"AcVisitMailinglistHomepage", a.UserForumPage},
      {"AcHomepage", a.Homepage},
  };
  auto it = links.find(actionName);
  return it == links.end() ? std::string() : it->second;
}

std::string LinkFailureReason(const TStartResult& result) {
  // ENOENT when starting the process means the program itself was not found.
  if (result.ErrorCode == ENOENT) return "xdg-open ist nicht installiert.";
  if (result.ErrorCode != 0) return DescribeOsError(result.ErrorCode);
  const std::optional<int>& exitStatus = result.ExitStatus;
  // A missing exit status counts as success, just like zero.
  if (!exitStatus || *exitStatus == 0) return {};
  // xdg-open: 3 a tool it needs is missing, 4 the action failed; for a
  // link both mean the desktop has no program set up for it.
  if (*exitStatus == 3 || *exitStatus == 4) return "Es ist kein passendes Programm eingerichtet.";
  return "xdg-open endete mit dem Fehlercode " + std::to_string(*exitStatus) + ".";
}

bool OpenLink(TShell& shell, TDialogService& dialogs, const std::string& link) {
  const std::string reason = LinkFailureReason(shell.OpenLink(link));
  if (reason.empty()) return true;
  dialogs.MessageDlg("Der Link „" + link.substr(0, link.find('?')) + "“ konnte nicht geöffnet werden: " + reason, TMsgDlgType::mtError,
                     mbOK);
  return false;
}

}  // namespace velmora
