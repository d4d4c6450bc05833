; The installer of the editor and the command line for 64-bit Windows. scripts/package-windows
; makes it with Debian's makensis:
;   makensis -DVERSION=2.0.0 -DSOURCE=DIR -DICON=FILE.ico -DOUTFILE=FILE -DFILES=FILES.nsh \
;            -DUNFILES=UNFILES.nsh [-DSIGN=sign-exe] installer.nsi
; SOURCE is the portable folder (the same files as the zip); FILES.nsh installs each of its files
; and UNFILES.nsh removes each of them and then its folders, so that the uninstaller removes
; exactly what was installed and nothing a user put beside it.
; For all users (asks for administrator rights, under Program Files) or for the current user
; alone (no rights needed, under the user's programs folder): the first page asks, or /AllUsers
; or /CurrentUser on the command line; /S installs and uninstalls without a window.
; A newer installer over an installation replaces the program in its folder (the older version's
; uninstaller removes its files first), keeps the user's settings (the registry key) and history,
; and leaves one entry in Apps, of the new version. The uninstaller keeps the user's history (their
; data) unless they tick its removal (or give /RemoveHistory).

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "TORVANIC"
!define PUBLISHER "TORVANIC maintainers"
!define EXE "torvanic.exe"
!define PROGID "Torvanic.Profile"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Torvanic"

; With SIGN, a program that signs the .exe it is given in place (scripts/lib/sign-exe): the
; uninstaller is signed before it goes into the installer, the installer once it is written.
!ifdef SIGN
  !uninstfinalize '"${SIGN}" "%1"' = 0
  !finalize '"${SIGN}" "%1"' = 0
!endif

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "Torvanic"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include Sections.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${SOURCE}\LICENSE.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
; In the user's display language where it is one of the program's, else in English.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Dutch"
; The history's item on the uninstaller's page of components, and its description there.
LangString HISTORY ${LANG_ENGLISH} "History"
LangString HISTORY ${LANG_GERMAN} "Verlauf"
LangString HISTORY ${LANG_FRENCH} "Historique"
LangString HISTORY ${LANG_SPANISH} "Historial"
LangString HISTORY ${LANG_ITALIAN} "Cronologia"
LangString HISTORY ${LANG_POLISH} "Historia"
LangString HISTORY ${LANG_DUTCH} "Geschiedenis"
LangString HISTORY_TEXT ${LANG_ENGLISH} "The profiles read from and written to the ESC. Ticked, they are removed too."
LangString HISTORY_TEXT ${LANG_GERMAN} "Die aus dem Regler ausgelesenen und in ihn geschriebenen Profile. Angekreuzt werden sie mit entfernt."
LangString HISTORY_TEXT ${LANG_FRENCH} "Les profils lus et écrits sur le variateur. Cochés, ils sont supprimés aussi."
LangString HISTORY_TEXT ${LANG_SPANISH} "Los perfiles leídos del variador y escritos en él. Si se marca, también se eliminan."
LangString HISTORY_TEXT ${LANG_ITALIAN} "I profili letti dal regolatore e scritti su di esso. Se selezionata, vengono rimossi anche loro."
LangString HISTORY_TEXT ${LANG_POLISH} "Profile odczytane z regulatora i zapisane do niego. Zaznaczone zostaną również usunięte."
LangString HISTORY_TEXT ${LANG_DUTCH} "De profielen uitgelezen uit en geschreven naar de regelaar. Aangevinkt worden ze ook verwijderd."

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "Copyright (C) ${PUBLISHER}"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Section "Install"
  ; An installation of another version: its own uninstaller removes the files it installed, in its
  ; folder (_?=) and without a window, so that no file of it stays behind; the user's settings and
  ; history stay, and this installer writes the entry in Apps anew.
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\uninstall.exe"
    ExecWait '"$0\uninstall.exe" /S /$MultiUser.InstallMode _?=$0'
    Delete "$0\uninstall.exe"
    RMDir "$0"
  ${EndIf}
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0

  ; .spp files open in the editor, with the program's icon. SHCTX is HKLM for all users, HKCU
  ; for the current user.
  WriteRegStr SHCTX "Software\Classes\.spp" "" "${PROGID}"
  WriteRegStr SHCTX "Software\Classes\${PROGID}" "" "Throttle profile"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\${EXE},0"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\${EXE}" "%1"'

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
  ; Explorer shows the new icon of .spp files at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "-un.Program"
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  ; The .spp association is taken back only where it is still ours.
  ReadRegStr $0 SHCTX "Software\Classes\.spp" ""
  StrCmp $0 "${PROGID}" 0 +2
    DeleteRegKey SHCTX "Software\Classes\.spp"
  DeleteRegKey SHCTX "Software\Classes\${PROGID}"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; The user's history of Reads and Writes (the profiles the controller held): their data, kept unless
; ticked.
Section /o "un.$(HISTORY)" UN_HISTORY
  SetShellVarContext current
  RMDir /r "$LOCALAPPDATA\torvanic\history"
  RMDir "$LOCALAPPDATA\torvanic"
SectionEnd

!insertmacro MUI_UNFUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${UN_HISTORY} $(HISTORY_TEXT)
!insertmacro MUI_UNFUNCTION_DESCRIPTION_END

; /RemoveHistory ticks the removal of the history (for /S).
Function un.onInit
  !insertmacro MULTIUSER_UNINIT
  ${un.GetParameters} $0
  ClearErrors
  ${un.GetOptions} $0 "/RemoveHistory" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${UN_HISTORY}
  ${EndIf}
FunctionEnd
