(* Copyright notice: this module is a sample for the highlighter.
   It keeps a bounded queue of integers. (* A nested comment
   inside the header *) and the header goes on. *)

<*PRAGMA SPEC*>
UNSAFE MODULE Queue EXPORTS Main;

IMPORT IO, Fmt, Text, Thread;
FROM Word IMPORT And, Or;

CONST
  Size = 16_FF;
  Limit = 8_777;
  Ratio = 2.5E-3;
  Long = 1.0D10;
  Ext = 3.0X2;
  Greeting = "Hello, \"queue\"\n";
  Tab = '\t';
  Quote = '\'';
  Bell = '\007';
  Letter = 'q';

TYPE
  Index = [0 .. Size - 1];
  Buffer = ARRAY Index OF INTEGER;
  T <: Public;
  Public = OBJECT
    count: CARDINAL := 0;
  METHODS
    put (x: INTEGER) RAISES {Full};
    get (): INTEGER;
  END;
  Node = REF RECORD value: REFANY; next: Node END;
  Bits = BITS 8 FOR [0 .. 255];

REVEAL
  T = Public BRANDED "Queue.T" OBJECT
    items: Buffer;
    lock: MUTEX;
  OVERRIDES
    put := Put;
    get := Get;
  END;

EXCEPTION Full;

VAR
  q: T;
  total: LONGREAL := FLOAT(0, LONGREAL);

<*INLINE*> PROCEDURE Put (self: T; x: INTEGER) RAISES {Full} =
  BEGIN
    LOCK self.lock DO
      IF self.count >= NUMBER(self.items) THEN RAISE Full END;
      self.items[self.count] := x;
      INC(self.count);
    END;
  END Put;

PROCEDURE Get (self: T): INTEGER =
  VAR result := FIRST(INTEGER);
  BEGIN
    IF self.count > 0 AND NOT (self.count = 0) OR FALSE THEN
      result := self.items[0];
      DEC(self.count);
      FOR i := 0 TO self.count - 1 BY 1 DO
        self.items[i] := self.items[i + 1];
      END;
    ELSIF self.count # 0 THEN
      result := ABS(result) DIV 2 MOD 3;
    ELSE
      result := LAST(INTEGER);
    END;
    RETURN result;
  END Get;

BEGIN
  q := NEW(T, lock := NEW(MUTEX));
  TRY
    WHILE q.count < 3 DO q.put(q.count * 2) END;
    REPEAT EVAL q.get() UNTIL q.count = 0;
  EXCEPT
  | Full => IO.Put("full" & Fmt.Int(Limit));
  FINALLY
    IO.Put(Greeting);
  END;
  TYPECASE q OF
  | NULL => IO.Put("nil");
  ELSE
    LOOP EXIT END;
  END;
  WITH p = ADR(total) DO total := LOOPHOLE(p, REF LONGREAL)^ END;
  <* ASSERT q # NIL
     (* the pragma goes on *) *>
  IO.Put("unterminated text
  x := y @ z;
  (* comment left open at the end
END Queue.
