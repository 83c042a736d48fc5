// The list of recently closed files and the presenters attached to it.
#include "settings/VMRUManager.h"

#include <algorithm>
#include <cwctype>

#include "platform/CodePage.h"
#include "platform/StringList.h"
#include "settings/ValueReads.h"

namespace velmora {

namespace {

// Lower-case under the user's locale, one code point at a time.
std::u32string FoldCase(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    char32_t cp = c;
    std::size_t len = 1;
    // The lead byte sets the sequence length and its payload bits; e.g. 0xC3 0xA4 gives (0x03 <<
    // 6) | 0x24 = 0xE4.
    if (c >= 0xC0 && c < 0xE0) { len = 2; cp = c & 0x1F; }
    else if (c >= 0xE0 && c < 0xF0) { len = 3; cp = c & 0x0F; }
    else if (c >= 0xF0 && c < 0xF8) { len = 4; cp = c & 0x07; }
    // A sequence cut off by the end of the text folds its lead byte alone.
    if (i + len > s.size()) len = 1, cp = c;
    for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    // towlower works under the current C locale, so results depend on the locale the program set.
    out += static_cast<char32_t>(std::towlower(static_cast<wint_t>(cp)));
    i += len;
  }
  return out;
}

}  // namespace

// Detaching keeps the manager from calling a destroyed client.
TVMRUClient::~TVMRUClient() {
  if (Manager_) Manager_->DetachMRUClient(this);
}

void TVMRUClient::SetMRUManager(TVMRUManager* manager) {
  if (manager == Manager_) return;
  if (Manager_) Manager_->DetachMRUClient(this);
  Manager_ = manager;
  if (Manager_) Manager_->AttachMRUClient(this);
}

// Swapping first empties Clients_, so a client that detaches while told cannot disturb the walk,
// and a cleared Manager_ stops its destructor calling back.
TVMRUManager::~TVMRUManager() {
  std::vector<TVMRUClient*> clients;
  clients.swap(Clients_);
  for (TVMRUClient* client : clients) {
    client->Manager_ = nullptr;
    client->ManagerChanged();  // a menu takes its entries away
  }
}

// Returns the first match or -1; with IgnoreCase every stored entry is folded again on each call.
int TVMRUManager::IndexOfFile(const std::string& fileName) const {
  if (!IgnoreCase) {
    auto it = std::find(Files_.begin(), Files_.end(), fileName);
    return it == Files_.end() ? -1 : static_cast<int>(it - Files_.begin());
  }
  std::u32string key = FoldCase(fileName);
  for (std::size_t i = 0; i < Files_.size(); ++i)
    if (FoldCase(Files_[i]) == key) return static_cast<int>(i);
  return -1;
}

void TVMRUManager::AddFile(const std::string& fileName) {
  int index = IndexOfFile(fileName);
  if (index < 0) {
    Files_.insert(Files_.begin(), fileName);
  } else if (index > 0) {
    // Moves the entry to the front and keeps the others in order: [a,b,c,d] with index 2 becomes
    // [c,a,b,d].
    std::rotate(Files_.begin(), Files_.begin() + index, Files_.begin() + index + 1);
  }
  // Trim drops the oldest entries beyond MaxItems; Changed fires even when the file was already
  // first.
  Trim();
  Changed();
}

void TVMRUManager::ClearFiles() {
  Files_.clear();
  Changed();
}

void TVMRUManager::ClickItem(int index) {
  if (index < 0 || index >= FileCount()) return;
  const std::string fileName = Files_[index];  // a copy: the handler may change the list
  if (OnClickItem) OnClickItem(*this, fileName);
  // The entry is removed only if still present, but Changed fires either way.
  if (DeleteItemOnClick) {
    int now = IndexOfFile(fileName);
    if (now >= 0) Files_.erase(Files_.begin() + now);
    Changed();
  }
}

// at() raises std::out_of_range for a bad index; a negative index turns into a huge size and fails
// the same way.
const std::string& TVMRUManager::FileAt(int index) const { return Files_.at(static_cast<std::size_t>(index)); }

void TVMRUManager::SetMaxItems(int maxItems) {
  // Negative limits clamp to 0, which empties the list.
  MaxItems_ = std::max(0, maxItems);
  if (Trim()) Changed();
}

bool TVMRUManager::Trim() {
  bool deleted = false;
  // Files_ is kept most recent first, so popping from the back drops the oldest.
  while (static_cast<int>(Files_.size()) > MaxItems_) {
    Files_.pop_back();
    deleted = true;
  }
  return deleted;
}

void TVMRUManager::Changed() {
  if (OnChange) OnChange(*this);
  // A client may detach itself while it is told.
  std::vector<TVMRUClient*> clients = Clients_;
  for (TVMRUClient* client : clients)
    if (std::find(Clients_.begin(), Clients_.end(), client) != Clients_.end()) client->ManagerChanged();
}

void TVMRUManager::AttachMRUClient(TVMRUClient* client) {
  // Null and already attached clients are ignored, so each is told once.
  if (client && std::find(Clients_.begin(), Clients_.end(), client) == Clients_.end()) Clients_.push_back(client);
}

void TVMRUManager::DetachMRUClient(TVMRUClient* client) {
  Clients_.erase(std::remove(Clients_.begin(), Clients_.end(), client), Clients_.end());
}

void TVMRUManager::DoLoad(TVPlacement& placement) {
  // A bad list does not cost the stored size, nor the other way round.
  TValueReads reads;
  TStringList lines;
  // A failed read leaves the text empty, so the list loads empty.
  lines.SetText(reads.Read([&] { return placement.ReadString(KeyPrefix + "Items", ""); }, std::string()));
  // The limit is read before the list is trimmed, so the loaded list is cut to the loaded limit;
  // the current limit is the default.
  if (Options & moLoadMaxItems)
    MaxItems_ = std::max(0, reads.Read([&] { return placement.ReadInteger(KeyPrefix + "MaxItems", MaxItems_); },
                                       MaxItems_));
  Files_.clear();
  // A blank line names no file.
  for (const std::string& line : lines.Strings())
    if (!line.empty()) Files_.push_back(line);
  Trim();
  Changed();
  // The list is applied and clients are told before the first read failure is raised.
  reads.RaiseFirst();
}

void TVMRUManager::DoSave(TVPlacement& placement) {
  std::string text;
  // Every entry ends with CR LF, the last too; blank lines are dropped again on load.
  for (const std::string& file : Files_) text += file + "\r\n";
  placement.WriteString(KeyPrefix + "Items", text);
  if (Options & moSaveMaxItems) placement.WriteInteger(KeyPrefix + "MaxItems", MaxItems_);
}

std::string MRUMenuCaption(const std::string& fileName, int index, bool showFullPath, bool showItemNumbers,
                           std::uint32_t startNumber) {
  std::string name = fileName;
  if (!showFullPath) {
    std::size_t cut = name.rfind('/');
    if (cut != std::string::npos) name.erase(0, cut + 1);
  }
  std::string caption;
  if (showItemNumbers) {
    // A negative index counts as 0, and 64 bits keep the sum from overflowing; index 2 with
    // startNumber 1 gives "&3  ".
    std::uint64_t n = static_cast<std::uint64_t>(std::max(index, 0)) + startNumber;
    if (n <= 9) {
      caption.push_back('&');
      caption.push_back(static_cast<char>('0' + n));
    } else if (n <= 100) {
      // "A" for 10 up to "Z" for 35, then what follows "Z" in the code page.
      caption.push_back('&');
      // For 10 the byte is 65, 'A'; bytes past 'Z' are converted from Windows-1252 to UTF-8 so the
      // caption stays valid UTF-8.
      caption.append(Windows1252().ToUtf8(std::string(1, static_cast<char>(55 + n))));
    } else {
      // With the two spaces below this gives three blanks and no accelerator.
      caption.push_back(' ');
    }
    caption.append(2, ' ');
  }
  for (char c : name) {
    // "R&D.txt" becomes "R&&D.txt".
    if (c == '&') caption += '&';
    caption += c;
  }
  return caption;
}

}  // namespace velmora
