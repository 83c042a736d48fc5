* Sample RPL library source: a list sum and a fast nibble copy.
* Lines with "*" in the first column are comments in both sections.
( A parenthesised comment
  may run over several lines ) 

INCLUDE header.h
DEFINE  kpNoShift  ONE

NULLNAME SumList
( list --> % )
::
  CK1NOLASTWD
  DUP TYPE ( check the type ) DROP
  %0 SWAP
  INNERCOMP
  ZERO_DO (DO)
    SWAP %+
  LOOP
  $ "sum done" DROP
;

xNAME FastCopy
::
  CK2&Dispatch
  # 11
  CODE
* Copies C(A) nibbles from D1 to D0.
copy    GOSBVL  =SAVPTR          save the RPL pointers
        A=DAT1  A                source address
        D1=A
        C=DAT0  A                count
        ?C=0    A
        GOYES   done
loop    A=DAT1  B
        DAT0=A  B
        D0=D0+  2
        D1=D1+  2
        C=C-1   A
        GONC    loop
done    GOVLNG  =GETPTRLOOP      back to RPL
        LCASC   'A B'            text with a blank
        NIBASC  \HP48\           backslash quotes
        RTN     never reached
        UNKNOWN X
  ENDCODE
  #2+
;

NULLNAME Square
::
  DUP %* ;

ASSEMBLE
        CON(5)  =DOCODE
        REL(5)  end
        SETHEX
        A=0     W
        RTNCC
end
  RPL
:: "open string
  TRUE ;
* the end
( a comment left open
