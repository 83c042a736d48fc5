/*
 * Customer list for the sales department
 * Compile with: clipper custlist /n /w
 */
#include "inkey.ch"
#include 'box.ch'
#define MAX_ROWS  20   // rows per screen
#define VERSION   "1.4"

STATIC nPage := 1

FUNCTION Main( cFilter )
   LOCAL nKey, lDone := .F., aFields := {}
   LOCAL cTitle := "Customers " + VERSION
   PRIVATE nTotal := 0

   SET DATE BRITISH
   SET DELETED ON
   USE customer INDEX custname NEW SHARED
   IF NetErr()
      ? "File is locked, try again later"
      RETURN NIL
   ENDIF

   CLEAR SCREEN
   @ 0, 0 SAY PadC( cTitle, 80 ) COLOR "W+/B"
   DO WHILE .NOT. lDone
      ShowPage( cFilter )
      nKey := InKey( 0 )
      DO CASE
      CASE nKey == K_ESC
         lDone := .T.
      CASE nKey == K_PGDN .AND. nPage < 99
         nPage++
      CASE nKey == K_PGUP .OR. nPage > 1
         nPage--
      OTHERWISE
         Tone( 440, 2 )   && beep on unknown keys
      ENDCASE
   ENDDO
   CLOSE DATABASES
RETURN NIL

* Classic star comment in the first column
PROCEDURE ShowPage( cFilter )
   LOCAL i := 0
   GO TOP
   SKIP ( nPage - 1 ) * MAX_ROWS
   DO WHILE i < MAX_ROWS .AND. !Eof()
      IF Empty( cFilter ) .OR. cFilter $ Upper( customer->name )
         @ i + 2, 0 SAY customer->name PICTURE "@!"
         @ i + 2, 40 SAY customer->balance PICTURE "999,999.99"
         nTotal += customer->balance * 1.16
         i++
      ENDIF
      * next record
      SKIP
   ENDDO
   /* totals go on the
      last line */ @ 23, 0 SAY "Total: " + Str( nTotal, 12, 2 )
RETURN

FUNCTION Discount( nAmount )
   LOCAL nRate := IIf( nAmount > 1000, 0.05, .02 )
   BEGIN SEQUENCE
      nAmount := nAmount * ( 1 - nRate ) + 0x1F
   RECOVER USING oErr
      BREAK
   END SEQUENCE
RETURN nAmount // discounted
   x := .y. .and. .N. .foo. ¤
   cOpen := "unterminated
   #command CLS => Scroll() ; SetPos(0,0) /* directive with a comment
   that ends here */ ? 'done'
