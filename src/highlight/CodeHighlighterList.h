// The program-wide list of highlighter classes, each listed once.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "highlight/CodeHighlighter.h"

namespace velmora {

// A highlighter class: its identity, its language name and a way to make one.
struct TCodeHighlighterClass {
  std::type_index Type;
  std::string (*LanguageName)();
  std::unique_ptr<TCodeCustomHighlighter> (*Create)();
};

template <class T>
TCodeHighlighterClass HighlighterClassOf() {
  return {typeid(T), &T::GetLanguageName,
          []() -> std::unique_ptr<TCodeCustomHighlighter> { return std::make_unique<T>(); }};
}

class TCodeHighlighterList {
 public:
  int Count() const { return static_cast<int>(Items_.size()); }
  const TCodeHighlighterClass& operator[](int index) const;
  int IndexOf(std::type_index type) const;
  // False, and nothing added, when the class is listed already.
  bool Add(const TCodeHighlighterClass& cls);
  void Clear() { Items_.clear(); }

 private:
  std::vector<TCodeHighlighterClass> Items_;
};

// The global list, made on first use and freed at exit.
TCodeHighlighterList& GetPlaceableHighlighters();

void RegisterHighlighterClass(const TCodeHighlighterClass& cls);

}  // namespace velmora
