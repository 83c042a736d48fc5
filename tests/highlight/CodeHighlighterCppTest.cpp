// The operator sub-kinds the C++ highlighter gives its symbol tokens.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "highlight/CodeHighlighterCpp.h"

namespace velmora {
namespace {

using Cpp = TCppHighlighter;

// Each case feeds one symbol and checks three things: the token's text, that its kind is tkSymbol,
// and the extended operator kind.
TEST(CppHighlighterTest, SymbolsCarryTheirOperator) {
  // Each pair is a symbol text and the extended kind it must get. Entries such as "->*", "<=>",
  // "<<=" and "..." only pass if the whole text becomes one token, rather than a shorter prefix
  // like "->" or "<<".
  const std::vector<std::pair<std::string, Cpp::TExtTokenKind>> cases = {
      {"+", Cpp::xtkAdd},           {"+=", Cpp::xtkAddAssign},      {"++", Cpp::xtkIncrement},
      {"-", Cpp::xtkSubtract},      {"-=", Cpp::xtkSubtractAssign}, {"--", Cpp::xtkDecrement},
      {"->", Cpp::xtkArrow},        {"->*", Cpp::xtkArrowStar},     {"*", Cpp::xtkMultiply},
      {"*=", Cpp::xtkMultiplyAssign}, {"/", Cpp::xtkDivide},        {"/=", Cpp::xtkDivideAssign},
      {"%", Cpp::xtkMod},           {"%=", Cpp::xtkModAssign},      {"&", Cpp::xtkAnd},
      {"&=", Cpp::xtkAndAssign},    {"&&", Cpp::xtkLogAnd},         {"|", Cpp::xtkOr},
      {"|=", Cpp::xtkOrAssign},     {"||", Cpp::xtkLogOr},          {"^", Cpp::xtkXor},
      {"^=", Cpp::xtkXorAssign},    {"~", Cpp::xtkBitComplement},   {"!", Cpp::xtkLogComplement},
      {"!=", Cpp::xtkNotEqual},     {"=", Cpp::xtkAssign},          {"==", Cpp::xtkEqual},
      {"<", Cpp::xtkLess},          {"<=", Cpp::xtkLessEqual},      {"<<", Cpp::xtkShiftLeft},
      {"<<=", Cpp::xtkShiftLeftAssign}, {"<=>", Cpp::xtkThreeWay},  {">", Cpp::xtkGreater},
      {">=", Cpp::xtkGreaterEqual}, {">>", Cpp::xtkShiftRight},     {">>=", Cpp::xtkShiftRightAssign},
      {".", Cpp::xtkDot},           {".*", Cpp::xtkDotStar},        {"...", Cpp::xtkEllipsis},
      {":", Cpp::xtkColon},         {"::", Cpp::xtkScopeResolution}, {";", Cpp::xtkSemiColon},
      {",", Cpp::xtkComma},         {"?", Cpp::xtkQuestion},        {"(", Cpp::xtkRoundOpen},
      {")", Cpp::xtkRoundClose},    {"[", Cpp::xtkSquareOpen},      {"]", Cpp::xtkSquareClose},
      {"{", Cpp::xtkBraceOpen},     {"}", Cpp::xtkBraceClose},
  };
  Cpp hl;
  for (const auto& [text, kind] : cases) {
    // Appending " x" puts a blank after the symbol. The first token must then stop exactly at the
    // symbol's end, neither short of it nor running into the next word.
    hl.StartLine(text + " x", 0);
    EXPECT_EQ(hl.TokenText(), text);
    // Streaming the text into the failure message names the case that failed, since the loop runs
    // every case under one test.
    EXPECT_EQ(hl.TokenKind(), Cpp::tkSymbol) << text;
    EXPECT_EQ(hl.ExtTokenKind(), kind) << text;
  }
  // An identifier first on the line carries xtkNonSymbol, so only symbol tokens get an operator
  // kind.
  hl.StartLine("x", 0);
  EXPECT_EQ(hl.ExtTokenKind(), Cpp::xtkNonSymbol);
}

}  // namespace
}  // namespace velmora
