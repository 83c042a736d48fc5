#include "app/CommandLine.h"

namespace velmora {

namespace {
bool IsBlank(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return u >= 1 && u <= 32;
}
bool Ends(const std::string& text, std::size_t pos) { return pos >= text.size() || text[pos] == '\0'; }
}  // namespace

std::string NextParam(const std::string& text, std::size_t& pos) {
  for (;;) {
    while (!Ends(text, pos) && IsBlank(text[pos])) ++pos;
    if (!Ends(text, pos + 1) && text[pos] == '"' && text[pos + 1] == '"')
      pos += 2;
    else
      break;
  }
  std::string param;
  auto take = [&param](char c) {
    if (param.size() < kMaxParamLength) param.push_back(c);
  };
  // An over-long argument is cut, but read to its end so that its rest does
  // not turn up as an argument of its own.
  while (!Ends(text, pos) && static_cast<unsigned char>(text[pos]) > 32) {
    if (text[pos] == '"') {
      ++pos;
      while (!Ends(text, pos) && text[pos] != '"') take(text[pos++]);
      if (!Ends(text, pos)) ++pos;
    } else {
      take(text[pos++]);
    }
  }
  return param;
}

int CountParams(const std::string& text) {
  std::size_t pos = 0;
  NextParam(text, pos);
  int count = 0;
  while (!NextParam(text, pos).empty()) ++count;
  return count;
}

std::string GetParam(const std::string& text, int index) {
  std::size_t pos = 0;
  std::string param;
  for (int i = 0; i <= index; ++i) {
    param = NextParam(text, pos);
    if (param.empty() && i > 0) return std::string();
  }
  return param;
}

std::vector<std::string> SplitCommandLine(const std::string& text) {
  std::vector<std::string> args;
  std::size_t pos = 0;
  args.push_back(NextParam(text, pos));
  for (;;) {
    std::string param = NextParam(text, pos);
    if (param.empty()) break;
    args.push_back(std::move(param));
  }
  return args;
}

std::string ListItemOrEmpty(const std::vector<std::string>& list, int index) {
  return index >= 0 && std::size_t(index) < list.size() ? list[std::size_t(index)] : std::string();
}

std::string QuoteParam(const std::string& arg) {
  bool quote = arg.empty();
  for (char c : arg) quote = quote || IsBlank(c);
  return quote ? "\"" + arg + "\"" : arg;
}

std::string BuildCommandLine(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& arg : args) {
    if (!text.empty()) text.push_back(' ');
    text += QuoteParam(arg);
  }
  return text;
}

}  // namespace velmora
