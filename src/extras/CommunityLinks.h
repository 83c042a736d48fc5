// The product community's mail and web addresses and the links the
// "Extras" commands, the about box and the feedback form open.
#pragma once

#include <string>

#include "platform/Shell.h"

namespace velmora {

class TDialogService;

struct TCommunityAddresses {
  std::string Support;                    // mail, named in the about box
  std::string Author;                     // mail
  std::string UserForum;                  // mail to the user forum
  std::string UserForumPage;              // web
  std::string NewsletterSubscribe;        // mail
  std::string NewsletterUnsubscribe;      // mail
  std::string MailingListSubscribe;       // mail
  std::string MailingListUnsubscribe;     // mail
  std::string OldMailingListUnsubscribe;  // mail, the list that came before
  std::string Homepage;                   // web
};

// The addresses the program was built with.
const TCommunityAddresses& CommunityAddresses();

// The link of one of the "Extras" commands by action name; empty for any
// other name. versionText gives the author mail's subject: its part up to
// and including the first ")" ("Velmora (Build 2.7.0.0)").
std::string CommunityLink(const std::string& actionName, const TCommunityAddresses& addresses,
                          const std::string& versionText);

// Why the desktop did not take a link; empty when it did.
std::string LinkFailureReason(const TStartResult& result);

// Hands a link to the desktop; when that fails, says so in German (naming
// the link without its subject and body) and returns false.
bool OpenLink(TShell& shell, TDialogService& dialogs, const std::string& link);

}  // namespace velmora
