// A document's whole text encrypted with a password and back.
//
// The encrypted text is a first line naming the format and its version,
// then the ciphertext in Base64 lines. The ciphertext is one 8-bit feedback
// stream over the text followed by the first eight bytes of the text's
// RIPEMD-256, so a wrong password or a changed line is noticed before the
// document is touched. It is deterministic: the same text and password
// always give the same lines. No salt and a single hash round: it keeps a
// text from casual eyes, it is no protection against a determined attacker.
//
// Texts without the first line are the older raw form: the cipher's bytes
// stood in the document as they were, every line break of the plaintext
// replaced by a marker. Decrypting them cannot be checked.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "crypt/Password.h"

namespace velmora {

inline constexpr std::string_view kEncryptedTextFormat = "VELMORA-ENCRYPTED-TEXT";
inline constexpr std::string_view kEncryptedTextVersion = "1";
// Stood for CR LF in the raw form; not a format string.
inline constexpr std::string_view kLineBreakMarker = "$|%%|$";

// Told every few megabytes of a long run.
using TCipherProgress = std::function<void(std::int64_t done, std::int64_t total)>;

// text: the document as its line list gives it, every line followed by
// CR LF. The result has the same shape. An empty text stays empty.
std::string EncryptDocumentText(std::string_view text, const TSecureBytes& password,
                                const TCipherProgress& progress = nullptr);

enum class TDecryptStatus {
  dsChecked,            // the check bytes matched: Text is the original text
  dsUnchecked,          // raw form: Text is what the password gives
  dsWrongPassword,      // wrong password, or the lines were changed or cut
  // The check failed, yet the decryption reads as text: most likely damaged
  // lines under the right password (a damaged byte garbles only itself and
  // the eight after it). Text is the decryption; a very short text under a
  // wrong password can look like this too.
  dsDamaged,
  dsUnsupportedFormat,  // the first line names another version
};

struct TDecryptedText {
  TDecryptStatus Status = TDecryptStatus::dsWrongPassword;
  // Lines each followed by CR LF (raw form: whatever the bytes give);
  // empty unless the status is dsChecked, dsUnchecked or dsDamaged.
  std::string Text;
};

// text: as for EncryptDocumentText.
TDecryptedText DecryptDocumentText(std::string_view text, const TSecureBytes& password,
                                   const TCipherProgress& progress = nullptr);

}  // namespace velmora
