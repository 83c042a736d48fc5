' Backup.vbs - copies the day's documents to the backup share
' and writes a short log. Run it from the task scheduler.
Option Explicit
On Error Resume Next

Const BACKUP_ROOT = "\\server\backup"
Const MAX_AGE = 30          ' days
Const ATTR_READONLY = &H1, ATTR_ARCHIVE = &H20&

Dim fso, shell, logFile, copied, skipped
Dim started : started = Now
Set fso = CreateObject("Scripting.FileSystemObject")
Set shell = CreateObject("WScript.Shell")
copied = 0 : skipped = 0

Rem The log goes next to the script.
Set logFile = fso.OpenTextFile(fso.BuildPath(fso.GetParentFolderName(WScript.ScriptFullName), "backup.log"), 8, True)

Sub WriteLog(text)
    logFile.WriteLine FormatDateTime(Now, 2) & " " & text
End Sub

Function IsRecent(file)
    IsRecent = DateDiff("d", file.DateLastModified, Date) <= MAX_AGE
End Function

Function Target(folder)
    Target = BACKUP_ROOT & "\" & Year(Date) & "-" & Right("0" & Month(Date), 2)
End Function

Private Sub CopyFolder(source)
    Dim file, sub_folder
    For Each file In source.Files
        If (file.Attributes And ATTR_READONLY) <> 0 Then
            skipped = skipped + 1
        ElseIf IsRecent(file) And Not file.Name = "Thumbs.db" Then
            file.Copy Target(source) & "\", True
            If Err.Number <> 0 Then
                WriteLog "Fehler bei """ & file.Path & """: " & Err.Description
                Err.Clear
            Else
                copied = copied + 1
            End If
        End If
    Next
    For Each sub_folder In source.SubFolders
        CopyFolder sub_folder
    Next
End Sub

Dim i, total
total = 0
For i = 1 To 10 Step 2
    total = total + i * 1.5E2 / 3 Mod 7
Next
Do While total > 0.5
    total = total \ 2 ^ 1
Loop

If started < #2000-01-01# Then WriteLog "Uhr falsch?"
Select Case Weekday(Date)
    Case 1, 7
        WriteLog "Wochenende, keine Sicherung"
    Case Else
        CopyFolder fso.GetFolder(shell.ExpandEnvironmentStrings("%USERPROFILE%\Documents"))
End Select

WriteLog "Kopiert: " & copied & ", übersprungen: " & skipped & _
         ", Dauer: " & DateDiff("s", started, Now) & " s"
logFile.Close
Set fso = Nothing : Set shell = Nothing
WScript.Quit copied > 0 Or False
