// One registry root in memory and its `.reg` text form.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace velmora {

// A value: REG_SZ and REG_EXPAND_SZ keep their text, REG_DWORD four bytes
// little-endian, every other type its raw bytes.
struct TRegValue {
  std::string Name;  // "" is the key's default value
  std::uint32_t Type = 0;
  std::string Data;
  friend bool operator==(const TRegValue&, const TRegValue&) = default;
};

struct TRegKeyData {
  std::string Path;  // below the root, as first created: "Software\Tarvos"
  std::vector<TRegValue> Values;  // in order of creation
  // Position in Values by case-folded name, so a key of many values is
  // read and changed in linear time.
  std::unordered_map<std::string, std::size_t> ValueIndex;
};

// The text is not a registry file; Line counts from 1.
class ERegistryFormatError : public std::runtime_error {
 public:
  ERegistryFormatError(const std::string& what, int line) : std::runtime_error(what), Line(line) {}
  int Line;
};

// Keys and value names compare without regard to ASCII letter case, as
// registry names always did; the stored spelling is the first one used.
class TRegHive {
 public:
  explicit TRegHive(std::string rootName) : RootName_(std::move(rootName)) {}

  const std::string& RootName() const { return RootName_; }
  // Without leading or doubled backslashes; "" for the root.
  static std::string NormalizePath(const std::string& path);

  bool KeyExists(const std::string& path) const;
  // Creates the key and every missing parent.
  TRegKeyData& CreateKey(const std::string& path);
  TRegKeyData* FindKey(const std::string& path);
  const TRegKeyData* FindKey(const std::string& path) const;
  // The key and everything below it; false when there was none.
  bool DeleteKey(const std::string& path);
  std::vector<std::string> SubKeyNames(const std::string& path) const;

  static const TRegValue* FindValue(const TRegKeyData& key, const std::string& name);
  static void SetValue(TRegKeyData& key, TRegValue value);
  static bool DeleteValue(TRegKeyData& key, const std::string& name);

  // "Windows Registry Editor Version 5.00", then every key in tree order.
  std::string ToText() const;
  // Replaces the content; raises ERegistryFormatError and leaves the hive empty
  // on anything that is not a complete registry file of this root.
  void FromText(const std::string& text);

  bool Empty() const { return Keys_.empty(); }

  // Deeper keys make a file broken: no real program nests that far, and a
  // damaged file must not cost time and memory with the square of its depth.
  static constexpr int kMaxKeyDepth = 512;
  friend bool operator==(const TRegHive& a, const TRegHive& b);

 private:
  static std::string SortKey(const std::string& normalizedPath);

  std::string RootName_;
  std::map<std::string, TRegKeyData> Keys_;  // by SortKey of the path
};

// REG_SZ text to and from its UTF-16LE bytes with the terminating zero. Bytes
// that are no UTF-8 travel as lone surrogates, so any text comes back unchanged;
// a zero inside the text is kept, only the zeros at its end are dropped.
std::string EncodeRegText(const std::string& text);
std::string DecodeRegText(const std::string& bytes);
// UTF-16LE bytes as UTF-8, every unit, zeros included.
std::string DecodeUtf16(const std::string& bytes);

}  // namespace velmora
