// The program's version information: product name, file version and legal
// notice, read from the values compiled into the program.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace velmora {

struct TVersionValues {
  bool Valid = false;       // whether there is version information at all
  std::string Translation;  // language and code page, "040704E4"; may be empty
  std::map<std::string, std::string> Strings;  // "ProductName", "FileVersion", ...
  std::array<int, 4> Fixed{};                  // major, minor, release, build
};

class TVVersionInfo {
 public:
  explicit TVVersionInfo(TVersionValues values) : Values_(std::move(values)) {}
  // The running program's, made on first use.
  static const TVVersionInfo& Program();

  bool Valid() const { return Values_.Valid; }
  const std::string& Translation() const { return Values_.Translation; }
  // A string value by name; empty when missing or without version information.
  std::string Value(const std::string& name) const;
  std::string ProductName() const { return Value("ProductName"); }
  std::string LegalCopyright() const { return Value("LegalCopyright"); }
  // The "FileVersion" string; when that is empty, the fixed version as
  // "major.minor.release.build" (empty without version information).
  std::string FileVersion() const;
  // The fixed version packed from high to low, 16 bits a part.
  std::int64_t NumericVersion() const;

 private:
  TVersionValues Values_;
};

// The main window's version text: "Velmora (Build 2.7.0.0), Copyright ...".
std::string BuildVersionText(const TVVersionInfo& info);

}  // namespace velmora
