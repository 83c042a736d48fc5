// The string list family: an abstract list of text items with objects,
// a CR LF text form and nested update brackets, and the plain list over a vector.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Raised for a bad index or another misuse of a string list.
class EStringListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TStrings {
 public:
  using TNotifyEvent = std::function<void(TStrings& sender)>;

  virtual ~TStrings() = default;

  // Storage operations every list provides.
  virtual std::string Get(int index) const = 0;
  virtual int GetCount() const = 0;
  virtual void Insert(int index, std::string_view s) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;
  virtual void Put(int index, std::string_view s);
  virtual void* GetObject(int index) const;
  virtual void PutObject(int index, void* object);
  virtual int Add(std::string_view s);
  virtual void AddStrings(const TStrings& source);
  virtual void Exchange(int index1, int index2);

  int Count() const { return GetCount(); }
  std::string operator[](int index) const { return Get(index); }
  int AddObject(std::string_view s, void* object);
  void InsertObject(int index, std::string_view s, void* object);
  // First index whose text equals s without regard to letter case, or -1.
  virtual int IndexOf(std::string_view s) const;
  int IndexOfObject(const void* object) const;
  void Move(int from, int to);
  virtual void Assign(const TStrings& source);

  // Every item followed by CR LF; empty list gives "".
  virtual std::string Text() const;
  // Replaces the content: a line ends at CR, LF or CR LF; a final piece without
  // a break is an item; a trailing break adds no empty item. One update batch.
  virtual void SetText(std::string_view text);
  // Items joined by a delimiter, and the reverse (empty pieces kept).
  std::string DelimitedText(std::string_view delimiter) const;
  void SetDelimitedText(std::string_view text, char delimiter);

  // Nested update brackets; OnChanging fires when the outermost opens and
  // OnChange when it closes.
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return UpdateCount_; }

  TNotifyEvent OnChanging;
  TNotifyEvent OnChange;

 protected:
  virtual void SetUpdateState(bool updating);

  // Brackets a single mutation so that it notifies like a one-item batch.
  class TUpdateScope {
   public:
    explicit TUpdateScope(TStrings& list) : List_(list) { List_.BeginUpdate(); }
    ~TUpdateScope() { List_.EndUpdate(); }
    TUpdateScope(const TUpdateScope&) = delete;
    TUpdateScope& operator=(const TUpdateScope&) = delete;

   private:
    TStrings& List_;
  };

 private:
  int UpdateCount_ = 0;
};

// The plain string list over a vector of (text, object) items.
class TStringList : public TStrings {
 public:
  TStringList() = default;
  TStringList(std::initializer_list<std::string_view> items);
  TStringList(const TStringList& other);
  TStringList& operator=(const TStringList& other);

  std::string Get(int index) const override;
  int GetCount() const override { return static_cast<int>(Items_.size()); }
  void Insert(int index, std::string_view s) override;
  void Delete(int index) override;
  void Clear() override;
  void Put(int index, std::string_view s) override;
  void* GetObject(int index) const override;
  void PutObject(int index, void* object) override;
  void Exchange(int index1, int index2) override;

  // Orders the items without regard to letter case; equal items keep their order.
  void Sort();
  const std::vector<std::string>& Strings() const { return Texts_; }

 private:
  void CheckIndex(int index, int limit) const;
  std::vector<std::string> Texts_;
  std::vector<void*> Items_;
};

// Case-insensitive comparison of 8-bit text (ASCII and Latin-1 letters fold).
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);

}  // namespace velmora
