Attribute VB_Name = "modOrders"
' Order import for the branch offices.
' Reads the nightly export and books every line.
Option Explicit

Private Const MAX_LINES As Long = 10000
Private Const SEPARATOR As String = ";"
Public Const VERSION_TEXT = "Import ""classic"" 2.7"

Public Type OrderLine
    OrderId As Long
    Amount As Currency
    Booked As Date
    Note As String * 40
End Type

Private mLines() As OrderLine
Private mCount%
Public Declare Function GetTickCount Lib "kernel32" () As Long

Rem Reads the file into mLines and returns the number of lines read.
Public Function ReadExport(ByVal FileName As String, Optional ByRef Errors As Long = 0) As Long
    Dim FileNo As Integer, Text As String, Parts() As String
    Dim Started As Long
    Started = GetTickCount()
    On Error GoTo Failed

    FileNo = FreeFile
    Open FileName For Input As #FileNo
    ReDim mLines(1 To MAX_LINES)
    Do While Not EOF(FileNo)
        Line Input #FileNo, Text
        If Len(Trim$(Text)) = 0 Then GoTo NextLine   ' skip empty lines
        Parts = Split(Text, SEPARATOR)
        If UBound(Parts) < 2 Then
            Errors = Errors + 1
        Else
            mCount = mCount + 1
            With mLines(mCount)
                .OrderId = CLng(Parts(0))
                .Amount = CCur(Val(Parts(1))) * 1.5
                .Booked = CDate(Parts(2))
                .Note = Left$(Parts(3), 40)
            End With
        End If
NextLine:
    Loop
    Close #FileNo
    ReadExport = mCount
    Exit Function

Failed:
    Errors = Errors + 1
    MsgBox "Import failed: " & Err.Description, vbExclamation, "Import"
    Resume Next
End Function

Public Sub ApplyDiscount(Optional Percent As Double = 2.5E-2)
    Dim i As Long, Cutoff As Date
    Cutoff = #12/31/1999#
    For i = 1 To mCount Step 1
        Select Case mLines(i).Booked
            Case Is < Cutoff
                mLines(i).Amount = mLines(i).Amount * (1 - Percent)
            Case #1/1/2000 12:00:00 AM# To Date
                mLines(i).Amount = mLines(i).Amount - &H10 + &O7 - 100&
            Case Else
                Debug.Print "unchanged:"; i
        End Select
    Next i
End Sub

#If Win32 Then
Public Function Ratio(ByVal a As Long, ByVal b As Long) As Single
    If b <> 0 And a >= b Then Ratio = a / b Else Ratio = 0!
End Function
#End If
