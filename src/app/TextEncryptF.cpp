/*
 * Shows the password prompt for encrypting or decrypting text, adjusts its wording and second
 * field to the direction, and checks the entries before letting it close with OK. The constructor
 * builds the controls and then selects the encrypt direction, so SetDirection can switch to
 * decrypting afterwards, before ShowModal. accept runs its checks in a fixed order: not empty,
 * convertible by AnsiPassword, and when encrypting the repeat matches. Each failed check shows an
 * error through the dialog service and puts the cursor back in the field at fault. Password passes
 * the entered text on as secure bytes.
 */
#include "app/TextEncryptF.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

const char* const kEncryptPrompt =
    "Bitte geben Sie das Paßwort ein, welches zum Verschlüsseln des Textes verwendet werden soll. "
    "Nur mit dem korrekten Paßwort wird der Text später wieder richtig entschlüselt werden können! "
    "Achten Sie bitte auf Groß- und Kleinschreibung!";
const char* const kDecryptPrompt =
    "Bitte geben Sie das Paßwort ein, welches zum Entschlüsseln des Textes verwendet werden soll. "
    "Nur mit dem korrekten Paßwort wird der Text richtig angezeigt! Achten Sie bitte auf Groß- und "
    "Kleinschreibung!";

// Creates a control that its parent owns under Qt's parent-child rule and gives it an object name.
// Text is set only when a caption is given, and it is read as UTF-8 so that "ß" and umlauts in the
// literals come through.
template <typename T>
T* Named(QWidget* parent, const char* name, const char* caption = nullptr) {
  T* control = new T(parent);
  control->setObjectName(QLatin1String(name));
  if (caption) control->setText(QString::fromUtf8(caption));
  return control;
}

QLineEdit* PasswordField(QWidget* parent, const char* name) {
  auto* field = Named<QLineEdit>(parent, name);
  field->setEchoMode(QLineEdit::Password);
  return field;
}

// Tries the theme names in this order and returns the first one the current icon theme has. When
// none is found the icon is empty, so Image1 gets a null pixmap and stays blank.
QIcon PasswordIcon() {
  for (const char* name : {"dialog-password", "document-encrypt", "security-high"})
    if (QIcon::hasThemeIcon(QLatin1String(name))) return QIcon::fromTheme(QLatin1String(name));
  return {};
}

}  // namespace

// The flags leave only the title and the close button. Dialogs_ is a reference, so the service
// must outlive the dialog. SetDirection has to come after CreateControls because it writes to the
// labels.
TFrmEncryptText::TFrmEncryptText(TDialogService& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), Dialogs_(dialogs) {
  setObjectName(QStringLiteral("FrmEncryptText"));
  CreateControls();
  SetDirection(true);
}

TFrmEncryptText::~TFrmEncryptText() {
  // What the fields held is not left lying in their buffers longer than needed.
  EdPassword->clear();
  EdPasswordRepeat->clear();
}

void TFrmEncryptText::CreateControls() {
  Image1 = Named<QLabel>(this, "Image1");
  Image1->setFixedSize(32, 32);
  Image1->setPixmap(PasswordIcon().pixmap(32, 32));
  LbText = Named<QLabel>(this, "LbText");
  LbText->setWordWrap(true);
  Label3 = Named<QLabel>(this, "Label3", "Paßwort:");
  EdPassword = PasswordField(this, "EdPassword");
  LbPasswordRepeat = Named<QLabel>(this, "LbPasswordRepeat", "Paßwort wiederholen:");
  EdPasswordRepeat = PasswordField(this, "EdPasswordRepeat");
  // As the default button, Enter in either field presses OK, and that goes through accept's
  // checks.
  BtOk = Named<QPushButton>(this, "BtOk", "&Ok");
  BtOk->setDefault(true);
  BtCancel = Named<QPushButton>(this, "BtCancel", "&Abbrechen");
  Label1 = Named<QLabel>(this, "Label1", "Velmora");
  Label1->setEnabled(false);
  connect(BtOk, &QPushButton::clicked, this, &TFrmEncryptText::accept);
  connect(BtCancel, &QPushButton::clicked, this, &TFrmEncryptText::reject);

  auto* root = new QVBoxLayout(this);
  // The dialog takes its layout's size and cannot be resized, so hiding the repeat row when
  // decrypting makes it shrink.
  root->setSizeConstraint(QLayout::SetFixedSize);
  auto* top = new QHBoxLayout;
  top->addWidget(Image1, 0, Qt::AlignTop);
  top->addWidget(LbText, 1);
  root->addLayout(top);
  auto* fields = new QGridLayout;
  fields->addWidget(Label3, 0, 0);
  fields->addWidget(EdPassword, 0, 1);
  fields->addWidget(LbPasswordRepeat, 1, 0);
  fields->addWidget(EdPasswordRepeat, 1, 1);
  fields->setColumnStretch(1, 1);
  root->addLayout(fields);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BtOk);
  buttons->addWidget(BtCancel);
  root->addLayout(buttons);
  root->addWidget(Label1, 0, Qt::AlignRight);
  // Wide enough for the prompt in a few lines, as the form was designed.
  LbText->setFixedWidth(300);
  EdPassword->setFocus();
}

void TFrmEncryptText::SetDirection(bool encrypt) {
  Encrypt_ = encrypt;
  setWindowTitle(QString::fromUtf8(encrypt ? "Text verschlüsseln" : "Text entschlüsseln"));
  LbText->setText(QString::fromUtf8(encrypt ? kEncryptPrompt : kDecryptPrompt));
  // The label and its field are hidden together, which removes the whole second grid row.
  LbPasswordRepeat->setVisible(encrypt);
  EdPasswordRepeat->setVisible(encrypt);
}

std::optional<TSecureBytes> TFrmEncryptText::Password() const {
  const QString text = EdPassword->text();
  // The view points into the UTF-16 buffer of the local copy, which stays alive for the whole
  // call.
  return AnsiPassword(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())));
}

TModalResult TFrmEncryptText::ShowModal() {
  // Escape and the close button also end in Rejected, so they count as mrCancel.
  return exec() == QDialog::Accepted ? TModalResult::mrOk : TModalResult::mrCancel;
}

// The field's text is selected so that typing again replaces the refused entry.
void TFrmEncryptText::Refuse(const char* message, QLineEdit* field) {
  Dialogs_.MessageDlg(message, TMsgDlgType::mtError, mbOK);
  field->setFocus();
  field->selectAll();
}

void TFrmEncryptText::accept() {
  // The empty check comes first, so an empty entry gets its own message and not the code-page one.
  if (EdPassword->text().isEmpty()) {
    Refuse("Bitte geben Sie ein Paßwort ein.", EdPassword);
    return;
  }
  if (!Password()) {
    Refuse("Das Paßwort enthält Zeichen, die nicht zum Zeichensatz Windows-1252 gehören.", EdPassword);
    return;
  }
  // The texts are compared as QStrings before any conversion. The repeat is checked only when
  // encrypting, because the field is hidden otherwise.
  if (Encrypt_ && EdPasswordRepeat->text() != EdPassword->text()) {
    Refuse("Die Paßwörter stimmen nicht überein.", EdPasswordRepeat);
    return;
  }
  QDialog::accept();
}

}  // namespace velmora
