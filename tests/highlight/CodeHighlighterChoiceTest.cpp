// The language of a file by its name or by its first line.
#include <gtest/gtest.h>

#include "highlight/CodeHighlighterChoice.h"

namespace velmora::test {
namespace {

// One case pairs an input with the language name expected for it.
struct TCase {
  const char* Text;
  const char* Language;  // empty for none
};

TEST(CodeHighlighterChoiceTest, ByFileName) {
  // Names must match exactly, letter case included: "MAKEFILE", "cmakelists.txt" and a name with
  // an added suffix like "Makefile.am" give no language.
  const TCase cases[] = {
      {"Makefile", "Makefile"}, {"GNUmakefile", "Makefile"}, {"makefile", "Makefile"},
      {"CMakeLists.txt", "CMake"}, {".bashrc", "Shell"},     {"PKGBUILD", "Shell"},
      {".profile", "Shell"},     {"MAKEFILE", ""},          {"Makefile.am", ""},
      {"cmakelists.txt", ""},    {"README", ""},
  };
  // The streamed input names the failing case.
  for (const TCase& c : cases) EXPECT_EQ(LanguageForFileName(c.Text), c.Language) << c.Text;
}

TEST(CodeHighlighterChoiceTest, ByFirstLine) {
  // A blank after "#!" is allowed, and the interpreter is the last path part. For env, options
  // such as "-S" and NAME=value pairs are skipped. Version suffixes like "python3.11" and trailing
  // arguments or a CR do not matter. An XML declaration matches even after a UTF-8 byte order
  // mark. Env with no program, an unknown interpreter, a plain comment, a leading blank or an
  // empty line give none.
  const TCase cases[] = {
      {"#!/bin/sh", "Shell"},
      {"#! /bin/bash -e", "Shell"},
      {"#!/usr/bin/env bash", "Shell"},
      {"#!/usr/bin/env python3", "Python"},
      {"#!/usr/bin/python3.11 -u", "Python"},
      {"#!/usr/bin/env -S python3 -u", "Python"},
      {"#!/usr/bin/env LANG=C perl -w", "Perl"},
      {"#!/usr/bin/perl", "Perl"},
      {"#!/usr/bin/make -f", "Makefile"},
      {"#!/usr/bin/awk -f", "AWK"},
      {"#!/bin/sh\r", "Shell"},
      {"<?xml version=\"1.0\"?>", "XML"},
      {"\xEF\xBB\xBF<?xml version=\"1.0\"?>", "XML"},
      {"#!/usr/bin/env", ""},
      {"#!/usr/bin/ruby", ""},
      {"# just a comment", ""},
      {" #!/bin/sh", ""},
      {"", ""},
  };
  // The input is shown next to any mismatch.
  for (const TCase& c : cases) EXPECT_EQ(LanguageForFirstLine(c.Text), c.Language) << c.Text;
}

}  // namespace
}  // namespace velmora::test
