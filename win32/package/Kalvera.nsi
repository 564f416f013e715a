; SPDX-FileCopyrightText: 2026 Ulmstead
; SPDX-License-Identifier: GPL-3.0-or-later

; The Windows installer: Kalvera.exe for the current user or for everyone on the machine, a
; Start-menu entry and an entry in the list of installed programs, with an uninstaller that
; leaves the high scores in the registry. One copy at a time: an installed one is replaced
; (uninstalled first), never doubled in the other scope; and no file goes while the game runs.
;
;   makensis -DVERSION=0.4.0 -DSOURCE=DIR -DOUTFILE=setup.exe Kalvera.nsi
;
; SOURCE holds Kalvera.exe, ReadMe.txt and License.txt.
; Silent: setup.exe /S [/CurrentUser | /AllUsers] [/D=FOLDER]; Uninstall.exe /S. A silent run
; that stops exits with code 2 and says why in %TEMP%\Kalvera-setup.log.

Unicode true
; Wine and 64-bit Windows run it without the 32-bit layer.
Target amd64-unicode
SetCompressor /SOLID lzma

!define APP "Kalvera"
!define PUBLISHER "Ulmstead"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
; A silent run has no window to say why it stopped: it says so here.
!define LOG_FILE "$TEMP\${APP}-setup.log"
; NSIS's own code for a run stopped by the script.
!define STOPPED 2

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP}"
!define MULTIUSER_USE_PROGRAMFILES64
; An installed copy sets the mode and folder offered first: an upgrade goes where it is.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "UninstallString"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh

Name "${APP}"
OutFile "${OUTFILE}"
BrandingText "${APP} ${VERSION}"

; The folders of the copies installed before this run, by their uninstall entries; empty where
; there is none.
Var ForCurrentUser
Var ForAllUsers
Var FolderGiven
Var LogHandle

!define MUI_WELCOMEPAGE_TEXT "Setup will install ${APP} ${VERSION}, a falling-block game on a cylinder, on this computer.$\r$\n$\r$\nClick Next to continue."
!insertmacro MUI_PAGE_WELCOME
; The GPL asks for no consent: the page shows it, and Next goes on.
!define MUI_PAGE_HEADER_TEXT "Licence"
!define MUI_PAGE_HEADER_SUBTEXT "${APP} is free software under the GNU General Public License, version 3 or later."
!define MUI_LICENSEPAGE_TEXT_TOP "Press Page Down to read on."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "You need not accept the licence to install or play ${APP}. It says what you may do with copies of the program and its source."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${SOURCE}\License.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\Kalvera.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${APP}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${APP} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Free software under the GNU GPL, version 3 or later"

; Stops the run: the reason goes to the log, and on screen unless the run is silent.
!macro Stop REASON
  FileOpen $LogHandle "${LOG_FILE}" a
  FileSeek $LogHandle 0 END
  FileWrite $LogHandle "${APP} ${VERSION}: ${REASON}$\r$\n"
  FileClose $LogHandle
  MessageBox MB_OK|MB_ICONSTOP "${REASON}" /SD IDOK
  SetErrorLevel ${STOPPED}
  Quit
!macroend

; Waits until no program runs from EXE: Windows lets no one write to the file of a running
; program. The player closes the game and retries, or stops the run; a silent run stops.
!macro WaitUntilClosed EXE
  ${Do}
    ${IfNot} ${FileExists} "${EXE}"
      ${Break}
    ${EndIf}
    ClearErrors
    FileOpen $LogHandle "${EXE}" a
    ${IfNot} ${Errors}
      FileClose $LogHandle
      ${Break}
    ${EndIf}
    ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${APP} is running from ${EXE}.$\n$\nClose ${APP}, then choose Retry." /SD IDCANCEL IDRETRY`
      !insertmacro Stop "${APP} is running from ${EXE}: nothing was changed."
    ${EndIf}
  ${Loop}
!macroend

Function .onInit
  ; A folder from /D= comes before the one the mode would choose.
  StrCpy $FolderGiven $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${If} $FolderGiven != ""
    StrCpy $INSTDIR $FolderGiven
  ${EndIf}

  ReadRegStr $ForCurrentUser HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $ForAllUsers HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} ${Silent}
    ; Silently only a copy in the same scope is replaced.
    ${If} $MultiUser.InstallMode == AllUsers
    ${AndIf} $ForCurrentUser != ""
      !insertmacro Stop "${APP} is installed for the current user in $ForCurrentUser: not installing a second copy for all users. Uninstall it first."
    ${ElseIf} $MultiUser.InstallMode == CurrentUser
    ${AndIf} $ForAllUsers != ""
      !insertmacro Stop "${APP} is installed for all users in $ForAllUsers: not installing a second copy for the current user. Uninstall it first."
    ${EndIf}
  ${ElseIf} $ForCurrentUser$ForAllUsers != ""
    ${If} $ForAllUsers != ""
    ${AndIf} $MultiUser.Privileges != Admin
    ${AndIf} $MultiUser.Privileges != Power
      !insertmacro Stop "${APP} is installed for all users in $ForAllUsers. Only an administrator can replace it."
    ${EndIf}
    StrCpy $0 ""
    ${If} $ForAllUsers != ""
      StrCpy $0 "$\n    for all users, in $ForAllUsers"
    ${EndIf}
    ${If} $ForCurrentUser != ""
      StrCpy $0 "$0$\n    for the current user, in $ForCurrentUser"
    ${EndIf}
    MessageBox MB_YESNO|MB_ICONQUESTION "${APP} is installed already:$0$\n$\nReplace it with ${APP} ${VERSION}? Setup uninstalls the installed copy first; the high scores stay.$\n$\nChoose No to stop and keep it as it is." IDYES +3
      ; As a cancelled setup does.
      SetErrorLevel 1
      Quit
  ${EndIf}
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

; Uninstalls the copy in the folder on the stack, for the mode below it, with its own
; uninstaller, run in place so that this waits for it and learns how it went.
Function UninstallCopy
  Exch $1 ; the folder
  Exch
  Exch $2 ; the mode
  ${If} ${FileExists} "$1\Uninstall.exe"
    ClearErrors
    ExecWait '"$1\Uninstall.exe" /$2 /S _?=$1' $0
    ${If} ${Errors}
    ${OrIf} $0 != 0
      !insertmacro Stop "The installed copy in $1 could not be uninstalled."
    ${EndIf}
    ; In place, it cannot take itself and its folder away.
    Delete "$1\Uninstall.exe"
    RMDir "$1"
  ${ElseIf} $2 == AllUsers
    ; Its files are gone already: only its entry is left.
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ${Else}
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ${EndIf}
  Pop $2
  Pop $1
FunctionEnd

Section "Kalvera"
  ; Nothing changes until every Kalvera.exe about to be replaced is free.
  ${If} $ForCurrentUser != ""
    !insertmacro WaitUntilClosed "$ForCurrentUser\Kalvera.exe"
  ${EndIf}
  ${If} $ForAllUsers != ""
    !insertmacro WaitUntilClosed "$ForAllUsers\Kalvera.exe"
  ${EndIf}
  !insertmacro WaitUntilClosed "$INSTDIR\Kalvera.exe"

  ${If} $ForCurrentUser != ""
    Push CurrentUser
    Push $ForCurrentUser
    Call UninstallCopy
  ${EndIf}
  ${If} $ForAllUsers != ""
    Push AllUsers
    Push $ForAllUsers
    Call UninstallCopy
  ${EndIf}

  SetOutPath "$INSTDIR"
  File "${SOURCE}\Kalvera.exe"
  File "${SOURCE}\ReadMe.txt"
  File "${SOURCE}\License.txt"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; $SMPROGRAMS and SHCTX follow the install mode: the user's or everyone's.
  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\Kalvera.exe"

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Kalvera.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
    '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
    '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  ; All or nothing: a running game would keep Kalvera.exe and so the folder.
  !insertmacro WaitUntilClosed "$INSTDIR\Kalvera.exe"
  Delete "$SMPROGRAMS\${APP}.lnk"
  Delete "$INSTDIR\Kalvera.exe"
  Delete "$INSTDIR\ReadMe.txt"
  Delete "$INSTDIR\License.txt"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ; The high scores under HKCU\Software\Ulmstead\Kalvera are the player's: they stay.
SectionEnd
