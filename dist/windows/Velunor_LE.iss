; The Windows installer of Velunor_LE (Inno Setup 6.3 or later).
; docs/WINDOWS.md tells how the deployment folder it packs is made. Build it with
;   iscc /DDeployDir=C:\path\to\deploy /DAppVersion=1.0 dist\windows\Velunor_LE.iss
; Both definitions may be left out: the defaults below then apply. Relative
; paths are taken from this script's folder.

#ifndef AppVersion
  #define AppVersion "1.0"
#endif
; The program with its Qt libraries, plug-ins, translations, qt.conf and the print module.
#ifndef DeployDir
  #define DeployDir "..\..\build\deploy"
#endif
#define RepoDir "..\.."

[Setup]
; The same for every version, so that an update replaces the installed program.
AppId={{8828C6CF-AD35-4C2D-8B48-B5F6B0159D4F}
AppName=Velunor_LE
AppVersion={#AppVersion}
AppPublisher=Velunor_LE
AppPublisherURL=https://velunor-le.example.org/
; Under Program Files the folder is not the user's to write: the program then
; keeps the user's tip files in %APPDATA%\Velunor_LE, copied from here at its
; first start, so that neither an update nor the uninstall touches them.
DefaultDirName={autopf}\Velunor_LE
DisableProgramGroupPage=yes
PrivilegesRequired=admin
ArchitecturesAllowed=x64compatible
ArchitecturesInstallIn64BitMode=x64compatible
WizardStyle=modern
Compression=lzma2
SolidCompression=yes
OutputDir={#RepoDir}\build
OutputBaseFilename=Velunor_LE-{#AppVersion}-Setup
UninstallDisplayName=Velunor_LE
UninstallDisplayIcon={app}\Velunor_LE.exe
; The desktop symbol and the uninstall's clean-up below are the user's own,
; where the program itself puts and looks for its shortcuts.
UsedUserAreasWarning=no

[Languages]
Name: "german"; MessagesFile: "compiler:Languages\German.isl"

[Tasks]
Name: "desktopicon"; Description: "{cm:CreateDesktopIcon}"; GroupDescription: "{cm:AdditionalIcons}"; Flags: unchecked

[Files]
Source: "{#DeployDir}\*"; DestDir: "{app}"; Flags: ignoreversion recursesubdirs createallsubdirs
; The shipped tip files and pages lie beside the program, where it looks for them.
Source: "{#RepoDir}\data\TIPP_DES_TAGES.TXT"; DestDir: "{app}"; Flags: ignoreversion
Source: "{#RepoDir}\data\TIPP_DES_TAGES.RTF"; DestDir: "{app}"; Flags: ignoreversion
Source: "{#RepoDir}\data\Hilfe.htm"; DestDir: "{app}"; Flags: ignoreversion
Source: "{#RepoDir}\data\kleiner katechismus.htm"; DestDir: "{app}"; Flags: ignoreversion
Source: "{#RepoDir}\src\ui\resources\velunor_le.svg"; DestDir: "{app}"; DestName: "Velunor_LE.svg"; Flags: ignoreversion
#ifdef VcRedist
; An MSVC build needs Microsoft's C++ runtime; it is installed and then dropped.
Source: "{#VcRedist}"; DestDir: "{tmp}"; DestName: "vc_redist.x64.exe"; Flags: deleteafterinstall
#endif

[Icons]
Name: "{autoprograms}\Velunor_LE"; Filename: "{app}\Velunor_LE.exe"; WorkingDir: "{app}"; Comment: "Begrüßt mit einem zufällig gezogenen Wort des Tages"
; Velunor_LE.lnk on the user's desktop is the file the program's own menu item
; "Symbol in Desktop" ticks and removes.
Name: "{userdesktop}\Velunor_LE"; Filename: "{app}\Velunor_LE.exe"; WorkingDir: "{app}"; Comment: "Begrüßt mit einem zufällig gezogenen Wort des Tages"; Tasks: desktopicon

[Run]
#ifdef VcRedist
Filename: "{tmp}\vc_redist.x64.exe"; Parameters: "/install /quiet /norestart"; StatusMsg: "Die Laufzeitbibliothek von Visual C++ wird eingerichtet ..."
#endif
Filename: "{app}\Velunor_LE.exe"; Description: "{cm:LaunchProgram,Velunor_LE}"; Flags: nowait postinstall skipifsilent

[UninstallDelete]
; The shortcuts the program made through "Symbol in Autostart" and "Symbol in
; Desktop" would point at a program that is gone; the cache can be made again.
; The settings, tip files and favourites in %APPDATA%\Velunor_LE stay: they are the user's.
Type: files; Name: "{userstartup}\Velunor_LE.lnk"
Type: files; Name: "{userdesktop}\Velunor_LE.lnk"
Type: filesandordirs; Name: "{localappdata}\Velunor_LE"
