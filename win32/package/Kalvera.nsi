; SPDX-FileCopyrightText: 2026 Ulmstead
; SPDX-License-Identifier: GPL-3.0-or-later

; The Windows installer: Kalvera.exe for the current user or for everyone on the machine, a
; Start-menu entry and an entry in the list of installed programs, with an uninstaller that
; leaves the high scores in the registry.
;
;   makensis -DVERSION=0.4.0 -DSOURCE=DIR -DOUTFILE=setup.exe Kalvera.nsi
;
; SOURCE holds Kalvera.exe, ReadMe.txt and, when there is one, License.txt.
; Silent: setup.exe /S [/CurrentUser | /AllUsers] [/D=FOLDER]; Uninstall.exe /S.

Unicode true
; Wine and 64-bit Windows run it without the 32-bit layer.
Target amd64-unicode
SetCompressor /SOLID lzma

!define APP "Kalvera"
!define PUBLISHER "Ulmstead"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP}"
!define MULTIUSER_USE_PROGRAMFILES64
!include MultiUser.nsh
!include MUI2.nsh

Name "${APP}"
OutFile "${OUTFILE}"
BrandingText "${APP} ${VERSION}"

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

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Kalvera"
  SetOutPath "$INSTDIR"
  File "${SOURCE}\Kalvera.exe"
  File "${SOURCE}\ReadMe.txt"
  !if /FileExists "${SOURCE}\License.txt"
    File "${SOURCE}\License.txt"
  !endif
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
  Delete "$SMPROGRAMS\${APP}.lnk"
  Delete "$INSTDIR\Kalvera.exe"
  Delete "$INSTDIR\ReadMe.txt"
  Delete "$INSTDIR\License.txt"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ; The high scores under HKCU\Software\Ulmstead\Kalvera are the player's: they stay.
SectionEnd
