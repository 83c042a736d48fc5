*-------------------------------------------------------------
* Invoice reminder run for overdue customers
* Called from the month-end menu
*-------------------------------------------------------------
LPARAMETERS tdCutOff, tlPreview

LOCAL lnCount, lnTotal, lcFile, ldStart
lnCount = 0
lnTotal = 0.00
ldStart = {^2024-01-01}
IF EMPTY(tdCutOff)
   tdCutOff = DATE() - 30      && thirty days back
ENDIF

SET DELETED ON
SET EXACT OFF
SET SAFETY OFF

USE invoices IN 0 SHARED ALIAS inv ORDER TAG custid
USE customers IN 0 SHARED ALIAS cust ORDER TAG custid
SELECT inv
SET RELATION TO custid INTO cust

SCAN FOR inv.duedate < tdCutOff AND NOT inv.paid
   lnCount = lnCount + 1
   lnTotal = lnTotal + inv.amount * 1.19
   IF tlPreview
      ? cust.name, inv.invno, TRANSFORM(inv.amount, "999,999.99")
   ELSE
      DO SendReminder WITH cust.email, inv.invno
   ENDIF
ENDSCAN

IF lnCount = 0 .AND. .NOT. tlPreview
   = MESSAGEBOX('No overdue invoices', 64, "Reminders")
   RETURN .F.
ENDIF

lcFile = ADDBS(SYS(2023)) + "remind_" + DTOS(DATE()) + ".txt"
TEXT TO lcBody NOSHOW
Dear customer, please pay.
ENDTEXT

CREATE CURSOR curLog (invno C(10), sent T)
INSERT INTO curLog VALUES ("A-1", DATETIME())
COPY TO (lcFile) TYPE DELIMITED
USE IN cust
USE IN inv
RETURN .T.

PROCEDURE SendReminder(tcMail, tcInvoice)
   LOCAL loMail
   loMail = CREATEOBJECT("Custom")
   IF VARTYPE(loMail) = "O" .OR. ISNULL(.NULL.)
      loMail.AddProperty("Subject", "Invoice " + tcInvoice)
   ENDIF
   lnHex = 0x1F + .5 + 1e3 - 2.5E-1
   &lcMacro
ENDPROC
   * an indented comment line
x = .Z. + 'open string
y = {^2024-12-31 ¤
