// SQL highlighter: the dialects' word lists and lexical rules, comments and strings over lines.
#include <gtest/gtest.h>

#include "HighlighterSnippets.h"
#include "TestHighlighters.h"
#include "highlight/CodeHighlighterSQL.h"

namespace velmora::test {
namespace {

using Sql = TSQLHighlighter;

// Builds a default highlighter, whose dialect is Sybase, and switches its dialect, which reloads
// the word lists.
std::unique_ptr<Sql> MakeSql(TSQLDialect dialect) {
  auto hl = std::make_unique<Sql>();
  hl->SetSQLDialect(dialect);
  return hl;
}

// Plain "sql" keeps the Sybase default and alone has a sample file; each other dialect gets its
// own key so MakeHighlighter can build it.
TTestHighlighterRegistration reg("sql", [] { return std::make_unique<Sql>(); }, "sample.sql");
TTestHighlighterRegistration regStandard("sql-standard", [] { return MakeSql(sqlStandard); });
TTestHighlighterRegistration regInterbase("sql-interbase6", [] { return MakeSql(sqlInterbase6); });
TTestHighlighterRegistration regMSSQL("sql-mssql7", [] { return MakeSql(sqlMSSQL7); });
TTestHighlighterRegistration regMySQL("sql-mysql", [] { return MakeSql(sqlMySQL); });
TTestHighlighterRegistration regOracle("sql-oracle", [] { return MakeSql(sqlOracle); });
TTestHighlighterRegistration regIngres("sql-ingres", [] { return MakeSql(sqlIngres); });

TEST(SQLHighlighterTest, SybaseIsTheDefault) {
  Sql hl;
  EXPECT_EQ(hl.SQLDialect(), sqlSybase);
  EXPECT_EQ(hl.LanguageName(), "SQL");
  EXPECT_EQ(hl.DefaultFilter(), "SQL files (*.sql)|*.sql");
  ExpectSnippets(hl, {
      {{"SELECT select Select getdate varchar raiserror syb_identity sp_who orders2"},
       {R"~(Reserved word "SELECT"  Space " "  Reserved word "select"  Space " "  Reserved word "Select"  Space " "  Reserved word "getdate"  Space " "  Reserved word "varchar"  Space " "  Reserved word "raiserror"  Space " "  Reserved word "syb_identity"  Space " "  Identifier "sp_who"  Space " "  Identifier "orders2")~"},
       {0}},
      {{"@@@ @@@x"},
       {R"~(Symbol "@"  Symbol "@"  Symbol "@"  Space " "  Variable "@@@x")~"},
       {0}},
      {{"@x = @@rowcount from #tmp, ##all, [my col], \"q\"\"x\" # @"},
       {R"~(Variable "@x"  Space " "  Symbol "="  Space " "  Variable "@@rowcount"  Space " "  Reserved word "from"  Space " "  Identifier "#tmp"  Symbol ","  Space " "  Identifier "##all"  Symbol ","  Space " "  Identifier "[my col]"  Symbol ","  Space " "  Identifier "\"q\"\"x\""  Space " "  Symbol "#"  Space " "  Symbol "@")~"},
       {0}},
      {{"x -- note /* not a comment", "a /* open", "", "still */ b /* one */ c"},
       {R"~(Identifier "x"  Space " "  Comment "-- note /* not a comment")~", R"~(Identifier "a"  Space " "  Comment "/* open")~", "",
        R"~(Comment "still */"  Space " "  Identifier "b"  Space " "  Comment "/* one */"  Space " "  Identifier "c")~"},
       {0, Sql::rsComment, Sql::rsComment, 0}},
      {{"'it''s' 'a\\' b", "'open", "line'' two' x"},
       {R"~(String "'it''s'"  Space " "  String "'a\\'"  Space " "  Identifier "b")~", R"~(String "'open")~",
        R"~(String "line'' two'"  Space " "  Identifier "x")~"},
       {0, Sql::rsString, 0}},
      {{"12 1.5 .5 1.5e3 2E-3 0x1F00 N'x' x'0F' n"},
       {R"~(Number "12"  Space " "  Number "1.5"  Space " "  Number ".5"  Space " "  Number "1.5e3"  Space " "  Number "2E-3"  Space " "  Number "0x1F00"  Space " "  String "N'x'"  Space " "  String "x'0F'"  Space " "  Identifier "n")~"},
       {0}},
      {{"a<>b!=c>=d||e.f:g \xE9"},
       {R"~(Identifier "a"  Symbol "<>"  Identifier "b"  Symbol "!="  Identifier "c"  Symbol ">="  Identifier "d"  Symbol "||"  Identifier "e"  Symbol "."  Identifier "f"  Symbol ":"  Identifier "g"  Space " "  Symbol "\xE9")~"},
       {0}},
  });
}

// Oracle gives PL/SQL words, data types, packages, exceptions and SQL*Plus commands their own
// attributes. ":" and "&" make bind and substitution variables only before a name. "REM" or
// "remark" is a comment only as a line's first word, with at most spaces before it; "rem" inside a
// statement is a name.
TEST(SQLHighlighterTest, OracleLists) {
  auto hl = MakeSql(sqlOracle);
  ExpectSnippets(*hl, {
      {{"select nvl(x, 0) from dual; begin elsif varchar2 dbms_output no_data_found spool"},
       {R"~(Reserved word "select"  Space " "  Function "nvl"  Symbol "("  Identifier "x"  Symbol ","  Space " "  Number "0"  Symbol ")"  Space " "  Reserved word "from"  Space " "  Identifier "dual"  Symbol ";"  Space " "  Reserved word (PL/SQL) "begin"  Space " "  Reserved word (PL/SQL) "elsif"  Space " "  Data type "varchar2"  Space " "  Default packages "dbms_output"  Space " "  Exception "no_data_found"  Space " "  SQL*Plus command "spool")~"},
       {0}},
      {{"x := :bind + &subst + &&twice & 1 :: y"},
       {R"~(Identifier "x"  Space " "  Symbol ":="  Space " "  Variable ":bind"  Space " "  Symbol "+"  Space " "  Variable "&subst"  Space " "  Symbol "+"  Space " "  Variable "&&twice"  Space " "  Symbol "&"  Space " "  Number "1"  Space " "  Symbol "::"  Space " "  Identifier "y")~"},
       {0}},
      {{"REM it's a remark", "  remark also", "select rem from t", "rem"},
       {R"~(Comment "REM it's a remark")~", R"~(Space "  "  Comment "remark also")~",
        R"~(Reserved word "select"  Space " "  Identifier "rem"  Space " "  Reserved word "from"  Space " "  Identifier "t")~",
        R"~(Comment "rem")~"},
       {0, 0, 0, 0}},
  });
}

// MS SQL 7 counts "@" as a name character: "@@ROWCOUNT" is a listed function, "@@rowcounts" only a
// variable, and a lone "@" is still a symbol.
TEST(SQLHighlighterTest, MSSQL7NamesTakeAtAndHash) {
  auto hl = MakeSql(sqlMSSQL7);
  ExpectSnippets(*hl, {
      {{"select @@ROWCOUNT, @@rowcounts, @id, @, #tmp, a#b, nvarchar, [x y], top"},
       {R"~(Reserved word "select"  Space " "  Function "@@ROWCOUNT"  Symbol ","  Space " "  Variable "@@rowcounts"  Symbol ","  Space " "  Variable "@id"  Symbol ","  Space " "  Symbol "@"  Symbol ","  Space " "  Identifier "#tmp"  Symbol ","  Space " "  Identifier "a#b"  Symbol ","  Space " "  Data type "nvarchar"  Symbol ","  Space " "  Identifier "[x y]"  Symbol ","  Space " "  Reserved word "top")~"},
       {0}},
  });
  EXPECT_TRUE(hl->IdentifierCharSet().test('@'));
  // The default dialect lacks "@" in its set, so the character set follows the dialect.
  EXPECT_FALSE(Sql().IdentifierCharSet().test('@'));
}

// MySQL: backticks quote names, "#" and "--" start comments, backslash escapes in both quote
// kinds, and an open double-quoted string carries rsDoubleString. Brackets are plain symbols here,
// not quotes.
TEST(SQLHighlighterTest, MySQLQuotesAndHashComments) {
  auto hl = MakeSql(sqlMySQL);
  ExpectSnippets(*hl, {
      {{"select `my col`, limit # comment", "-- too"},
       {R"~(Reserved word "select"  Space " "  Identifier "`my col`"  Symbol ","  Space " "  Reserved word "limit"  Space " "  Comment "# comment")~",
        R"~(Comment "-- too")~"},
       {0, 0}},
      {{R"~('a\'b' "c\"d" "open)~", R"~(still\" x" y)~"},
       {R"~(String "'a\\'b'"  Space " "  String "\"c\\\"d\""  Space " "  String "\"open")~",
        R"~(String "still\\\" x\""  Space " "  Identifier "y")~"},
       {Sql::rsDoubleString, 0}},
      {{"tinyint group_concat [x]"},
       {R"~(Data type "tinyint"  Space " "  Function "group_concat"  Space " "  Symbol "["  Identifier "x"  Symbol "]")~"},
       {0}},
  });
}

TEST(SQLHighlighterTest, OtherDialectsLoadTheirLists) {
  struct TCase {
    TSQLDialect Dialect;
    std::string Line;
    std::string Expected;
  };
  const std::vector<TCase> cases = {
      {sqlStandard, "cast varchar sqlstate varchar2",
       R"~(Function "cast"  Space " "  Data type "varchar"  Space " "  Reserved word "sqlstate"  Space " "  Identifier "varchar2")~"},
      {sqlInterbase6, "gen_id blob suspend",
       R"~(Function "gen_id"  Space " "  Data type "blob"  Space " "  Reserved word "suspend")~"},
      {sqlIngres, "dbmsinfo integer4 endloop",
       R"~(Function "dbmsinfo"  Space " "  Data type "integer4"  Space " "  Reserved word "endloop")~"},
  };
  // A fresh highlighter per case, each scanning one line; a word listed only for another dialect,
  // like "varchar2" under the standard one, is a plain identifier.
  for (const TCase& c : cases) {
    auto hl = MakeSql(c.Dialect);
    SCOPED_TRACE(c.Line);
    EXPECT_EQ(Dump(ScanLine(*hl, c.Line), false), c.Expected);
  }
}

// Setting the current dialect again notifies nobody; each real change reloads the lists and
// notifies once. An unknown value, 42 here, falls back to Sybase and still counts as a change from
// Oracle, so the count goes 0, 1, 2.
TEST(SQLHighlighterTest, ChangingTheDialectReloadsWordsAndTellsSubscribers) {
  Sql hl;
  int notified = 0;
  // The callback is handed the highlighter; here it only counts calls.
  hl.HookAttributeChange([&](TCodeCustomHighlighter&) { ++notified; }, &notified);
  // MatchesKeyword ignores case and consults the current dialect's list.
  EXPECT_TRUE(hl.MatchesKeyword("SYB_IDENTITY"));
  EXPECT_FALSE(hl.MatchesKeyword("varchar2"));
  hl.SetSQLDialect(sqlSybase);
  EXPECT_EQ(notified, 0);
  hl.SetSQLDialect(sqlOracle);
  EXPECT_EQ(notified, 1);
  EXPECT_TRUE(hl.MatchesKeyword("VARCHAR2"));
  EXPECT_FALSE(hl.MatchesKeyword("syb_identity"));
  EXPECT_EQ(Dump(ScanLine(hl, "varchar2"), false), R"~(Data type "varchar2")~");
  hl.SetSQLDialect(static_cast<TSQLDialect>(42));
  EXPECT_EQ(hl.SQLDialect(), sqlSybase);
  EXPECT_EQ(notified, 2);
}

}  // namespace
}  // namespace velmora::test
