/*------------------------------------------------------------------------
  File:        sample.p
  Purpose:     Lists the open orders of a customer and lets the user
               close them.  /* Comments nest: this one sits inside
               the header */ and the header goes on.
------------------------------------------------------------------------*/
&ANALYZE-SUSPEND _VERSION-NUMBER UIB_v9r12
&GLOBAL-DEFINE WINDOW-NAME wOrders
&SCOPED-DEFINE FIELDS-IN-QUERY Order.OrderNum Order.OrderDate ~
                               Order.ShipDate Order.OrderStatus
&IF DEFINED(UIB_is_Running) = 0 &THEN
&ENDIF

{src/adm2/widgetprto.i}
{include/orders.i &TableName="Order"
                  &Where="Order.CustNum = iCustNum {&extra}"}

DEFINE INPUT PARAMETER iCustNum AS INTEGER NO-UNDO.
DEFINE VARIABLE cName    AS CHARACTER NO-UNDO INITIAL "".
DEFINE VARIABLE dTotal   AS DECIMAL   NO-UNDO.
DEFINE VARIABLE lOk      AS LOGICAL   NO-UNDO.
DEFINE VARIABLE dtStart  AS DATETIME  NO-UNDO.
DEFINE VARIABLE hQuery   AS HANDLE    NO-UNDO.
DEFINE VARIABLE rRow     AS ROWID     NO-UNDO.
DEFINE VARIABLE iCount#  AS INT64     NO-UNDO.

DEFINE TEMP-TABLE ttOrder NO-UNDO
    FIELD OrderNum  AS INTEGER
    FIELD Amount    AS DECIMAL DECIMALS 2
    INDEX idxOrder IS PRIMARY UNIQUE OrderNum.

DEFINE BUTTON btnClose LABEL "&Close" SIZE 15 BY 1.14.
DEFINE FRAME fMain
    cName FORMAT "x(30)" LABEL "Customer" AT ROW 1 COL 2
    btnClose AT ROW 3 COL 2
    WITH SIDE-LABELS THREE-D SIZE 60 BY 5.

/* ---------------- triggers ---------------- */
ON CHOOSE OF btnClose IN FRAME fMain DO:
    FOR EACH ttOrder EXCLUSIVE-LOCK:
        DELETE ttOrder.
    END.
    APPLY "CLOSE":U TO THIS-PROCEDURE.
END.

ON WINDOW-CLOSE OF {&WINDOW-NAME} DO:
    APPLY "CLOSE":U TO THIS-PROCEDURE.
    RETURN NO-APPLY.
END.

ON VALUE-CHANGED OF cName IN FRAME fMain
    cName:SCREEN-VALUE = CAPS(TRIM(cName:SCREEN-VALUE)).

/* ---------------- main block ---------------- */
ASSIGN dtStart = NOW
       dTotal  = 0.

FIND Customer WHERE Customer.CustNum = iCustNum NO-LOCK NO-ERROR.
IF NOT AVAILABLE Customer THEN DO:
    MESSAGE "Customer" iCustNum "not found." VIEW-AS ALERT-BOX ERROR.
    RETURN ERROR.
END.
cName = Customer.Name.

FOR EACH Order OF Customer NO-LOCK
    WHERE Order.OrderStatus <> "Shipped" AND Order.OrderDate >= TODAY - 30
    BY Order.OrderDate DESCENDING:
    CREATE ttOrder.
    ASSIGN ttOrder.OrderNum = Order.OrderNum
           ttOrder.Amount   = Order.Amount * 1.19
           iCount#          = iCount# + 1.
    dTotal = dTotal + ttOrder.Amount.
END.

IF iCount# > 100 THEN
    MESSAGE 'More than ' + STRING(iCount#) + ' orders: "' + cName + '"'
        VIEW-AS ALERT-BOX WARNING BUTTONS OK.

RUN showTotals IN THIS-PROCEDURE (INPUT dTotal, OUTPUT lOk).
ENABLE ALL WITH FRAME fMain.
WAIT-FOR CLOSE OF THIS-PROCEDURE.

PROCEDURE showTotals:
    DEFINE INPUT  PARAMETER pdTotal AS DECIMAL NO-UNDO.
    DEFINE OUTPUT PARAMETER plOk    AS LOGICAL NO-UNDO.
    DISPLAY pdTotal FORMAT ">>>,>>9.99" LABEL "Total" WITH FRAME fMain.
    plOk = pdTotal > 0.
END PROCEDURE.

FUNCTION getName RETURNS CHARACTER (INPUT piNum AS INTEGER):
    RETURN "Name ~"quoted~" " + STRING(piNum).
END FUNCTION.
&ANALYZE-RESUME
MESSAGE "unterminated text
/* an open comment at the end /* two levels
