; Setup script for Velmora Tools.
; Build with the command line compiler: iscc sample.iss

#define MyAppName "Velmora Tools"
#define MyAppVersion "2.7.0"
#include "common.iss"

[Setup]
AppId={{6B1E0D2A-55C1-4F0E-9E2B-7A34C0D1E1F2}
AppName={#MyAppName}
AppVersion={#MyAppVersion}
AppPublisher=Tarvos
AppPublisherURL=https://example.org/velmora
DefaultDirName={autopf}\Velmora Tools
DefaultGroupName=Velmora Tools
OutputBaseFilename=velmora-tools-setup
Compression=lzma2
SolidCompression=yes
PrivilegesRequired=admin
ArchitecturesInstallIn64BitMode=x64
MinVersion=6.1
WizardStyle=modern
  ; an indented comment

[Languages]
Name: "german"; MessagesFile: "compiler:Languages\German.isl"
Name: "english"; MessagesFile: "compiler:Default.isl"

[Tasks]
Name: "desktopicon"; Description: "{cm:CreateDesktopIcon}"; GroupDescription: "{cm:AdditionalIcons}"; Flags: unchecked

[Files]
Source: "bin\velmora.exe"; DestDir: "{app}"; Flags: ignoreversion
Source: "bin\*.dll"; DestDir: "{app}\lib"; Flags: ignoreversion recursesubdirs createallsubdirs
Source: "docs\Readme.txt"; DestDir: "{app}"; Flags: isreadme; Check: IsFirstInstall
Source: "{src}\extra\*"; DestDir: "{code:GetDataDir|{app}\data}"; Flags: external skipifsourcedoesntexist

[Icons]
Name: "{group}\Velmora Tools"; Filename: "{app}\velmora.exe"; WorkingDir: "{app}"
Name: "{autodesktop}\Velmora Tools"; Filename: "{app}\velmora.exe"; Tasks: desktopicon

[Registry]
Root: HKLM; Subkey: "Software\Tarvos\Velmora"; ValueType: string; ValueName: "InstallDir"; ValueData: "{app}"; Flags: uninsdeletekey
Root: HKCU; Subkey: "Software\Tarvos\Velmora"; ValueType: dword; ValueName: "Runs"; ValueData: $0000000A
Root: HKCU; Subkey: "Software\Tarvos\Velmora\Open With"; ValueType: expandsz; ValueName: "Path"; ValueData: "%PATH%;{app}"

[INI]
Filename: "{app}\velmora.ini"; Section: "General"; Key: "Title"; String: "Say ""hello"" to {{braces}}"

[Run]
Filename: "{app}\velmora.exe"; Parameters: "/first-run"; Description: "{cm:LaunchProgram,Velmora}"; Flags: nowait postinstall skipifsilent
Filename: "{sys}\regsvr32.exe"; Parameters: "/s ""{app}\shell.dll"""; StatusMsg: "Registering the shell extension..."; Flags: runhidden

[UninstallDelete]
Type: filesandordirs; Name: "{app}\cache"

[Messages]
WelcomeLabel1=Willkommen beim Assistenten für [name]
FinishedLabel=Setup hat [name] installiert.

[CustomMessages]
german.LaunchProgram=%1 starten
english.LaunchProgram=Start %1

[Code]
function GetDataDir(Param: String): String;
begin
  Result := ExpandConstant(Param);
end;

function IsFirstInstall: Boolean;
begin
  Result := not RegKeyExists(HKLM, 'Software\Tarvos\Velmora');
end;
