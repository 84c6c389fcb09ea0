; The setup program for Windows families and schools: installs Pastelle 2 for the current
; user, with no administrator rights, into the user's own programs folder, where the album
; may save beside the program; or for all users (a school's computer) into Program Files, with
; the administrator's rights, where each Windows user's albums are kept in that user's roaming
; folder. /CURRENTUSER and /ALLUSERS choose without asking (with /S, silently). The build
; passes:
;   VERSION  the program's version (major.minor.patch)   PUBLISHER  who makes it
;   EXE      Pastelle2.exe          DATA     the folder holding data002/ and KRV02.mid
;   README   ReadMe.txt             RES      the generator's res/ (icon and the setup pictures)
;   OUTFILE  where the setup program goes

; The program is 64-bit only, so the setup program is too; it then runs on every Windows
; that can run the album (and under a 64-bit-only Wine).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define PRODUCT "Pastelle 2"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pastelle2"
; Where the album keeps a user's albums when the program's folder cannot be written.
!define ROAMING_ALBUMS "$APPDATA\${PRODUCT}"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
; A new version goes where the last one is, so the child's album stays with it.
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "FileDescription" "${PRODUCT} setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"

!include "MUI2.nsh"
!include "nsDialogs.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

!define MUI_ICON "${RES}/pastelle.ico"
!define MUI_UNICON "${RES}/pastelle.ico"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "${RES}/SetupHeader.bmp"
!define MUI_HEADERIMAGE_UNBITMAP "${RES}/SetupHeader.bmp"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${RES}/SetupWelcome.bmp"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${RES}/SetupWelcome.bmp"
!define MUI_ABORTWARNING
!define MUI_ABORTWARNING_TEXT "$(ABORT_TEXT)"

!define MUI_WELCOMEPAGE_TITLE "$(WELCOME_TITLE)"
!define MUI_WELCOMEPAGE_TEXT "$(WELCOME_TEXT)"
!insertmacro MUI_PAGE_WELCOME
Page custom ForWhomPage ForWhomPageLeave
!define MUI_PAGE_HEADER_TEXT "$(INSTALL_HEADER)"
!define MUI_PAGE_HEADER_SUBTEXT "$(A_MOMENT)"
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "$(FINISH_TITLE)"
!define MUI_FINISHPAGE_TEXT "$(FINISH_TEXT)"
!define MUI_FINISHPAGE_RUN "$INSTDIR\Pastelle2.exe"
!define MUI_FINISHPAGE_RUN_TEXT "$(RUN_TEXT)"
!insertmacro MUI_PAGE_FINISH

!define MUI_WELCOMEPAGE_TITLE "$(REMOVE_TITLE)"
!define MUI_WELCOMEPAGE_TEXT "$(REMOVE_TEXT)"
!insertmacro MUI_UNPAGE_WELCOME
UninstPage custom un.AlbumPage un.AlbumPageLeave
!define MUI_PAGE_HEADER_TEXT "$(REMOVING_HEADER)"
!define MUI_PAGE_HEADER_SUBTEXT "$(A_MOMENT)"
!insertmacro MUI_UNPAGE_INSTFILES

; The setup speaks the language Windows shows, where it has that language's words: the
; first is the one for every other language.
!include "${__FILEDIR__}\languages\English.nsh"
!include "${__FILEDIR__}\languages\German.nsh"
!include "${__FILEDIR__}\languages\French.nsh"
!include "${__FILEDIR__}\languages\Spanish.nsh"

; The album's single-copy marker: while it exists the album is open, and its files cannot
; be replaced or removed.
!define ALBUM_MUTEX "KRVClass02S-7c3e91a4-5b2d-4f10-8e6a-3d9b2c47e015"
!macro AlbumMustBeClosed
    retry:
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${ALBUM_MUTEX}") p .r0'
    ${If} $0 != 0
        System::Call 'kernel32::CloseHandle(p r0)'
        MessageBox MB_RETRYCANCEL|MB_ICONINFORMATION "$(ALBUM_IS_OPEN)" /SD IDCANCEL IDRETRY retry
        Quit
    ${EndIf}
!macroend

; 1 for all users, 0 for the current user.
Var AllUsers
Var ForMeBox
Var ForAllBox

Function SetForAllUsers
    StrCpy $AllUsers 1
    SetShellVarContext all
    StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
        StrCpy $INSTDIR $0
    ${EndIf}
FunctionEnd

Function SetForCurrentUser
    StrCpy $AllUsers 0
    SetShellVarContext current
    StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${PRODUCT}"
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
        StrCpy $INSTDIR $0
    ${EndIf}
FunctionEnd

; An install for all users needs the administrator's rights: without them the setup program
; starts itself again asking for them, with the same words.
Function NeedAdministrator
    UserInfo::GetAccountType
    Pop $0
    ${If} $0 != "Admin"
        ${GetParameters} $1
        ClearErrors
        ${GetOptions} $1 "/ALLUSERS" $2
        ${If} ${Errors}
            StrCpy $1 "$1 /ALLUSERS"
        ${EndIf}
        ExecShell "runas" "$EXEPATH" "$1"
        Quit
    ${EndIf}
FunctionEnd

Function .onInit
    !insertmacro AlbumMustBeClosed
    ; A folder given with /D= stays the one, whoever the install is for.
    StrCpy $R9 $INSTDIR
    StrCpy $R8 0
    ${If} $R9 != "$LOCALAPPDATA\Programs\${PRODUCT}"
        StrCpy $R8 1
    ${EndIf}
    Call SetForCurrentUser
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/ALLUSERS" $R1
    ${IfNot} ${Errors}
        Call SetForAllUsers
        Call NeedAdministrator
    ${EndIf}
    ClearErrors
    ${GetOptions} $R0 "/CURRENTUSER" $R1
    ${IfNot} ${Errors}
        Call SetForCurrentUser
    ${EndIf}
    ${If} $R8 == 1
        StrCpy $INSTDIR $R9
    ${EndIf}
FunctionEnd

Function ForWhomPage
    !insertmacro MUI_HEADER_TEXT "$(FOR_WHOM)" "$(WHO_PLAYS)"
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateRadioButton} 0 0 100% 12u "$(FOR_ME)"
    Pop $ForMeBox
    ${NSD_CreateRadioButton} 0 20u 100% 12u "$(FOR_ALL)"
    Pop $ForAllBox
    ${NSD_CreateLabel} 0 40u 100% 36u "$(FOR_ALL_NOTE)"
    Pop $0
    ${If} $AllUsers == 1
        ${NSD_Check} $ForAllBox
    ${Else}
        ${NSD_Check} $ForMeBox
    ${EndIf}
    nsDialogs::Show
FunctionEnd

Function ForWhomPageLeave
    ${NSD_GetState} $ForAllBox $0
    ${If} $0 == ${BST_CHECKED}
        Call SetForAllUsers
        Call NeedAdministrator
    ${Else}
        Call SetForCurrentUser
    ${EndIf}
FunctionEnd

Section "-Program"
    SetOutPath "$INSTDIR"
    ; The pictures of an earlier version go first, so none is left over.
    RMDir /r "$INSTDIR\data002"
    File "${EXE}"
    File "${DATA}/KRV02.mid"
    File "${README}"
    File /r "${DATA}/data002"
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    ; Shortcuts start in the install folder: the album finds its pictures and saves there.
    SetOutPath "$INSTDIR"
    CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\Pastelle2.exe" "" "$INSTDIR\Pastelle2.exe" 0
    CreateShortCut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\Pastelle2.exe" "" "$INSTDIR\Pastelle2.exe" 0
    ; The adults' settings, opened while the album is closed.
    CreateShortCut "$SMPROGRAMS\${PRODUCT} for parents.lnk" "$INSTDIR\Pastelle2.exe" "/parents" "$INSTDIR\Pastelle2.exe" 0
    CreateShortCut "$DESKTOP\${PRODUCT} for parents.lnk" "$INSTDIR\Pastelle2.exe" "/parents" "$INSTDIR\Pastelle2.exe" 0

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Pastelle2.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    SectionGetSize 0 $0
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; --- removing ---

Var RemoveAlbum
Var RemoveAlbumBox

; The remover of an install for all users is the one the machine's list names.
Function un.onInit
    !insertmacro AlbumMustBeClosed
    StrCpy $RemoveAlbum 0
    SetShellVarContext current
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        SetShellVarContext all
    ${EndIf}
FunctionEnd

; One question for the parent; a silent removal never asks and keeps the album.
Function un.AlbumPage
    !insertmacro MUI_HEADER_TEXT "$(ALBUM_HEADER)" "$(KEEP_OR_REMOVE)"
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateLabel} 0 0 100% 48u "$(ALBUM_NOTE)"
    Pop $0
    ${NSD_CreateCheckbox} 0 56u 100% 12u "$(ALSO_REMOVE)"
    Pop $RemoveAlbumBox
    ${If} $RemoveAlbum == 1
        ${NSD_Check} $RemoveAlbumBox
    ${EndIf}
    nsDialogs::Show
FunctionEnd

Function un.AlbumPageLeave
    ${NSD_GetState} $RemoveAlbumBox $RemoveAlbum
    ${If} $RemoveAlbum != ${BST_CHECKED}
        StrCpy $RemoveAlbum 0
    ${Else}
        StrCpy $RemoveAlbum 1
    ${EndIf}
FunctionEnd

; What the album made for a picture a child wears: its icon in the albums' folder and the
; child's shortcut on this user's desktop ("Pastelle 2 - NAME", the album's own name for it).
!macro RemoveChildPicture ALBUMS NAME
    Delete "${ALBUMS}\icons\${NAME}.ico"
    Delete "${ALBUMS}\icons\${NAME}.ico.writing"
    Delete "$DESKTOP\${PRODUCT} - ${NAME}.lnk"
!macroend
; Every picture a child may wear, by the album's names; nothing else of the folder or the
; desktop goes.
!macro RemoveChildrensThings ALBUMS
    !insertmacro RemoveChildPicture "${ALBUMS}" bee
    !insertmacro RemoveChildPicture "${ALBUMS}" dog
    !insertmacro RemoveChildPicture "${ALBUMS}" horse
    !insertmacro RemoveChildPicture "${ALBUMS}" cat
    !insertmacro RemoveChildPicture "${ALBUMS}" bear
    !insertmacro RemoveChildPicture "${ALBUMS}" rabbit
    !insertmacro RemoveChildPicture "${ALBUMS}" kite
    !insertmacro RemoveChildPicture "${ALBUMS}" owl
    !insertmacro RemoveChildPicture "${ALBUMS}" sun
    !insertmacro RemoveChildPicture "${ALBUMS}" frog
    !insertmacro RemoveChildPicture "${ALBUMS}" duck
    !insertmacro RemoveChildPicture "${ALBUMS}" car
    !insertmacro RemoveChildPicture "${ALBUMS}" snail
    !insertmacro RemoveChildPicture "${ALBUMS}" fox
    !insertmacro RemoveChildPicture "${ALBUMS}" apple
    !insertmacro RemoveChildPicture "${ALBUMS}" star
    RMDir "${ALBUMS}\icons"
!macroend

Section "Uninstall"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$DESKTOP\${PRODUCT}.lnk"
    Delete "$SMPROGRAMS\${PRODUCT} for parents.lnk"
    Delete "$DESKTOP\${PRODUCT} for parents.lnk"
    Delete "$INSTDIR\Pastelle2.exe"
    Delete "$INSTDIR\KRV02.mid"
    Delete "$INSTDIR\ReadMe.txt"
    Delete "$INSTDIR\log.txt"
    RMDir /r "$INSTDIR\data002"
    ${If} $RemoveAlbum == 1
        RMDir /r "$INSTDIR\save002"
        RMDir /r "$INSTDIR\albums"
        Delete "$INSTDIR\options02.dta"
        Delete "$INSTDIR\options02.dta.writing"
        ; The parents' settings, a write a stop cut short, and the copies of a file that was
        ; no text.
        Delete "$INSTDIR\settings02.ini"
        Delete "$INSTDIR\settings02.ini.writing"
        Delete "$INSTDIR\settings02.ini.unread*"
    ${EndIf}
    Delete "$INSTDIR\Uninstall.exe"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ${If} $RemoveAlbum == 1
        ; The albums this Windows user keeps in their roaming folder; no other user's.
        SetShellVarContext current
        ; The children's shortcuts are on this user's own desktop.
        !insertmacro RemoveChildrensThings "$INSTDIR"
        RMDir /r "${ROAMING_ALBUMS}"
    ${EndIf}
    ; Only an empty folder goes: a kept album stays where the next install finds it.
    RMDir "$INSTDIR"
SectionEnd
