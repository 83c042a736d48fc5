/*
 * TStrings builds its list operations from a few storage primitives plus an object slot that by
 * default holds nothing. TStringList supplies these primitives over two parallel vectors, Texts_
 * and Items_, which keep the same length. Mutations open a TUpdateScope, and the scopes nest
 * through UpdateCount_: OnChanging fires when the outermost bracket opens and OnChange when it
 * closes. As a result a batch such as Assign or Sort notifies once, not once per item. Text
 * lookups and sorting fold case through CompareText.
 */
#include "platform/StringList.h"

#include <algorithm>
#include <numeric>

#include "platform/AnsiText.h"

namespace velmora {

// --- TStrings ---

void TStrings::Put(int index, std::string_view s) {
  // Delete followed by InsertObject, with the old object carried over; the scope makes the pair
  // one change.
  TUpdateScope scope(*this);
  void* object = GetObject(index);
  Delete(index);
  InsertObject(index, s, object);
}

// The base list stores no objects. GetObject yields null and PutObject drops the pointer, so
// AddObject keeps only the text.
void* TStrings::GetObject(int) const { return nullptr; }
void TStrings::PutObject(int, void*) {}

int TStrings::Add(std::string_view s) {
  int index = GetCount();
  Insert(index, s);
  return index;
}

int TStrings::AddObject(std::string_view s, void* object) {
  int index = Add(s);
  PutObject(index, object);
  return index;
}

void TStrings::InsertObject(int index, std::string_view s, void* object) {
  Insert(index, s);
  PutObject(index, object);
}

void TStrings::AddStrings(const TStrings& source) {
  TUpdateScope scope(*this);
  for (int i = 0; i < source.Count(); ++i) AddObject(source.Get(i), source.GetObject(i));
}

void TStrings::Exchange(int index1, int index2) {
  TUpdateScope scope(*this);
  // Both texts and both objects are copied first, because the first Put already overwrites index1.
  std::string s1 = Get(index1), s2 = Get(index2);
  void* o1 = GetObject(index1);
  void* o2 = GetObject(index2);
  Put(index1, s2);
  PutObject(index1, o2);
  Put(index2, s1);
  PutObject(index2, o1);
}

int TStrings::IndexOf(std::string_view s) const {
  for (int i = 0; i < GetCount(); ++i)
    if (SameText(Get(i), s)) return i;
  return -1;
}

int TStrings::IndexOfObject(const void* object) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetObject(i) == object) return i;
  return -1;
}

// After Delete, "to" counts in the shortened list. Moving 0 to 2 in A,B,C deletes A, giving B,C,
// then inserts at 2, giving B,C,A.
void TStrings::Move(int from, int to) {
  if (from == to) return;
  TUpdateScope scope(*this);
  std::string s = Get(from);
  void* object = GetObject(from);
  Delete(from);
  InsertObject(to, s, object);
}

void TStrings::Assign(const TStrings& source) {
  // Without this, Clear would empty the source before it is copied.
  if (&source == this) return;
  TUpdateScope scope(*this);
  Clear();
  AddStrings(source);
}

std::string TStrings::Text() const {
  std::string out;
  for (int i = 0; i < GetCount(); ++i) {
    out += Get(i);
    out += "\r\n";
  }
  return out;
}

void TStrings::SetText(std::string_view text) {
  TUpdateScope scope(*this);
  Clear();
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      Add(text.substr(pos));
      break;
    }
    Add(text.substr(pos, end - pos));
    // A CR directly followed by LF is one break. "a\r\nb\n\nc" gives a, b, empty, c. "a\n" stops
    // with pos at the end, so no empty item is added.
    pos = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
}

std::string TStrings::DelimitedText(std::string_view delimiter) const {
  std::string out;
  for (int i = 0; i < GetCount(); ++i) {
    if (i) out += delimiter;
    out += Get(i);
  }
  return out;
}

void TStrings::SetDelimitedText(std::string_view text, char delimiter) {
  TUpdateScope scope(*this);
  Clear();
  // An empty text gives no items, yet "a,,b" gives a, empty, b, and "," gives two empty items.
  if (text.empty()) return;
  std::size_t pos = 0;
  for (;;) {
    std::size_t end = text.find(delimiter, pos);
    Add(text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
    if (end == std::string_view::npos) break;
    pos = end + 1;
  }
}

void TStrings::BeginUpdate() {
  // Only the step from 0 to 1 notifies, so nested brackets fire OnChanging once.
  if (UpdateCount_++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate is ignored, so the count never goes negative.
  if (UpdateCount_ == 0) return;
  if (--UpdateCount_ == 0) SetUpdateState(false);
}

void TStrings::SetUpdateState(bool updating) {
  if (updating) {
    if (OnChanging) OnChanging(*this);
  } else if (OnChange) {
    OnChange(*this);
  }
}

// --- TStringList ---

TStringList::TStringList(std::initializer_list<std::string_view> items) {
  for (auto s : items) {
    Texts_.emplace_back(s);
    Items_.push_back(nullptr);
  }
}

// Copies texts and object pointers but not the handlers or the update count; the TStrings base
// starts fresh.
TStringList::TStringList(const TStringList& other)
    : TStrings(), Texts_(other.Texts_), Items_(other.Items_) {}

TStringList& TStringList::operator=(const TStringList& other) {
  Assign(other);
  return *this;
}

// limit is inclusive. Reads and writes pass Count - 1, while Insert passes Count so it may append.
// On an empty list Get(0) checks against -1 and throws.
void TStringList::CheckIndex(int index, int limit) const {
  if (index < 0 || index > limit)
    throw EStringListError("Listenindex überschreitet das Maximum (" + std::to_string(index) +
                           ")");
}

std::string TStringList::Get(int index) const {
  CheckIndex(index, GetCount() - 1);
  return Texts_[index];
}

void TStringList::Insert(int index, std::string_view s) {
  // Checked before the scope opens, so a bad index raises without firing OnChanging.
  CheckIndex(index, GetCount());
  TUpdateScope scope(*this);
  Texts_.insert(Texts_.begin() + index, std::string(s));
  Items_.insert(Items_.begin() + index, nullptr);
}

void TStringList::Delete(int index) {
  CheckIndex(index, GetCount() - 1);
  TUpdateScope scope(*this);
  Texts_.erase(Texts_.begin() + index);
  Items_.erase(Items_.begin() + index);
}

void TStringList::Clear() {
  if (Texts_.empty()) return;
  TUpdateScope scope(*this);
  Texts_.clear();
  Items_.clear();
}

void TStringList::Put(int index, std::string_view s) {
  CheckIndex(index, GetCount() - 1);
  TUpdateScope scope(*this);
  Texts_[index] = std::string(s);
}

void* TStringList::GetObject(int index) const {
  CheckIndex(index, GetCount() - 1);
  return Items_[index];
}

void TStringList::PutObject(int index, void* object) {
  CheckIndex(index, GetCount() - 1);
  TUpdateScope scope(*this);
  Items_[index] = object;
}

void TStringList::Exchange(int index1, int index2) {
  CheckIndex(index1, GetCount() - 1);
  CheckIndex(index2, GetCount() - 1);
  TUpdateScope scope(*this);
  std::swap(Texts_[index1], Texts_[index2]);
  std::swap(Items_[index1], Items_[index2]);
}

// Sorts indices rather than texts, so Texts_ and Items_ are rebuilt in the same order. For b, A, a
// the result is A, a, b: stable_sort keeps the equal A and a in their original order.
void TStringList::Sort() {
  TUpdateScope scope(*this);
  std::vector<int> order(Texts_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return CompareText(Texts_[a], Texts_[b]) < 0; });
  std::vector<std::string> texts;
  std::vector<void*> items;
  texts.reserve(order.size());
  items.reserve(order.size());
  for (int i : order) {
    texts.push_back(std::move(Texts_[i]));
    items.push_back(Items_[i]);
  }
  Texts_ = std::move(texts);
  Items_ = std::move(items);
}

// Compares byte by byte after AnsiUpperChar. When one text is a prefix of the other the shorter
// sorts first, so "ab" comes before "ABC".
int CompareText(std::string_view a, std::string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char ca = AnsiUpperChar(static_cast<unsigned char>(a[i]));
    unsigned char cb = AnsiUpperChar(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareText(a, b) == 0;
}

}  // namespace velmora
