// Sample translation unit: every construct the C++ highlighter knows.
#include <stdio.h>
#include "local.h" /* a comment after the name */
#define MAX(a, b) ((a) > (b) ? \
                   (a) : (b))
#define TEXT "/* not a comment */"
#if defined(WIN32) && /* spans
   two lines */ !defined(NDEBUG)
#endif

/* A block comment
 * over three lines
 */
namespace demo {

template <typename T>
class Counter final {
 public:
  explicit Counter(T start) noexcept : count_(start) {}
  constexpr T Next() { return ++count_; }
  auto operator<=>(const Counter&) const = default;

 private:
  T count_ = 0;  // trailing comment \
                    continued by a backslash
  static_assert(sizeof(T) >= 1, "size");
};

int Compute(int x, unsigned long y) {
  const char* s = "line one \
line two";
  wchar_t w = L'x';
  char8_t u = u8'a';
  double d = 1.5e+3 + .25 - 0x1Fp-2 + 1'000'000;
  x <<= 2; y >>= 1; x ^= 0x7f;
  if (x != y && !(x == 3 || y <= 4)) {
    x = x->*member ? x : -x;
  }
  asm mov eax, 1;
  __asm {
    mov eax, x  // copy
    add eax, 2  /* add */
  }
  _asm
  {
    nop
  }
  return x % 3 / 2;
}

}  // namespace demo

char c = '\'';  char d = '\\';  const char* e = "tab\tend";
int @illegal = $x;
