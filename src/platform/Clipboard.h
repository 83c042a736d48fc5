// The system clipboard as the engine sees it: plain text plus private formats.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// A private clipboard format: its registered name and its bytes.
struct TClipboardFormat {
  std::string Name;
  std::string Data;
};

class TClipboard {
 public:
  virtual ~TClipboard() = default;

  virtual bool HasText() const = 0;
  virtual bool HasFormat(std::string_view name) const = 0;
  // Plain text in the document's 8-bit code page; empty when there is none
  // or it cannot be read.
  virtual std::optional<std::string> GetText() const = 0;
  virtual std::optional<std::string> GetFormat(std::string_view name) const = 0;
  // Replaces the whole content in one step: the text and the private
  // formats together. False when the clipboard refused it.
  virtual bool SetText(std::string_view text, const std::vector<TClipboardFormat>& formats = {}) = 0;

  // The primary selection of X11 desktops (what is selected now, pasted by
  // a middle click), as UTF-8. text is asked only when someone reads the
  // selection, so a big selection is not copied for nothing. Where the
  // desktop has no primary selection both do nothing.
  virtual void OfferSelection(std::function<std::string()> /*text*/) {}
  virtual std::optional<std::string> SelectionText() const { return std::nullopt; }
};

// A clipboard inside the process: the default until the program installs
// the system's one, and the one tests use.
class TMemoryClipboard : public TClipboard {
 public:
  bool HasText() const override { return Text_.has_value(); }
  bool HasFormat(std::string_view name) const override;
  std::optional<std::string> GetText() const override { return Text_; }
  std::optional<std::string> GetFormat(std::string_view name) const override;
  bool SetText(std::string_view text, const std::vector<TClipboardFormat>& formats = {}) override;

  void OfferSelection(std::function<std::string()> text) override { Selection_ = std::move(text); }
  std::optional<std::string> SelectionText() const override;

  void Clear();
  // Lets tests make every following SetText fail.
  bool FailWrites = false;

 private:
  std::optional<std::string> Text_;
  std::vector<TClipboardFormat> Formats_;
  std::function<std::string()> Selection_;
};

// The process-wide clipboard; null restores the built-in memory clipboard.
TClipboard& Clipboard();
void SetClipboard(TClipboard* clipboard);

// Told whenever what the process-wide clipboard offers may have changed
// (one listener; null for none), so nobody needs to ask it over and over.
void SetClipboardChangeListener(std::function<void()> listener);
// Clipboards call this when their content changed.
void ClipboardChanged();

}  // namespace velmora
