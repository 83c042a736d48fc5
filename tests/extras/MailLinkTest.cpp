// Mail links carry subject and body as typed, and Qt reads them back so.
#include <gtest/gtest.h>

#include <QUrl>
#include <QUrlQuery>

#include "extras/MailLink.h"

namespace velmora::test {
namespace {

// Every byte except letters, digits and -._~ is percent-encoded, UTF-8 bytes one at a time. Each
// line end, whether LF, CR LF or a lone CR, becomes %0D%0A. An empty subject or body is left out,
// and with both empty the link is the bare address.
TEST(MailLinkTest, EncodesEverythingButUnreservedCharacters) {
  const struct {
    const char* Subject;
    const char* Body;
    const char* Link;
  } cases[] = {
      {"a&b?c#d%e+f", "", "mailto:x@example.org?Subject=a%26b%3Fc%23d%25e%2Bf"},
      {"", "Zeile 1\nZeile 2", "mailto:x@example.org?Body=Zeile%201%0D%0AZeile%202"},
      {"Grüße", "1\r\n2\r3", "mailto:x@example.org?Subject=Gr%C3%BC%C3%9Fe&Body=1%0D%0A2%0D%0A3"},
      {"", "", "mailto:x@example.org"},
      {"-._~", "$(rm -rf ~);'\"", "mailto:x@example.org?Subject=-._~&Body=%24%28rm%20-rf%20~%29%3B%27%22"},
  };
  for (const auto& c : cases) EXPECT_EQ(MailToLink("x@example.org", c.Subject, c.Body), c.Link);
}

// Qt reads the link back here: the encoded &, #, % and + in the subject and body must return
// unchanged, and the "&Body=x" inside the body must not create a third query item.
TEST(MailLinkTest, QtReadsSubjectAndBodyBack) {
  const std::string subject = "[Built 2.7.0.0] Frage & Antwort? #1 100% + mehr";
  const std::string body = "Hallo äöü ß,\r\nzweite Zeile &Body=x";
  const QUrl url(QString::fromStdString(MailToLink("forum@example.org", subject, body)));
  ASSERT_TRUE(url.isValid());
  EXPECT_EQ(url.scheme(), "mailto");
  EXPECT_EQ(url.path(), "forum@example.org");
  const QUrlQuery query(url);
  EXPECT_EQ(query.queryItemValue("Subject", QUrl::FullyDecoded).toStdString(), subject);
  EXPECT_EQ(query.queryItemValue("Body", QUrl::FullyDecoded).toStdString(), body);
  EXPECT_EQ(query.queryItems().size(), 2);
}

}  // namespace
}  // namespace velmora::test
