; The game's installer for Windows, built by makensis on Debian
; (scripts/windows.sh): for the current user alone, with no administrator,
; in the folder Windows keeps per-user programs in; two Start-menu entries;
; an uninstaller listed under the installed apps. /S installs, and
; uninstalls, without a window. makensis is handed VERSION, VERSION4 (the
; four numbers Windows' version resource wants), STAGE (the zip's folder),
; ICON, COPYRIGHT, OUTFILE and FILES, the list of the files to install.
Unicode true
; 64-bit, like the program: a 32-bit installer needs Windows' 32-bit half,
; which a 64-bit Wine prefix lacks.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
; The files keep the times the zip gives them, the last commit's.
SetDateSave on

!define APP "Bubble Shooter"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\bubble-shooter"

Name "${APP}"
Caption "${APP} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${APP}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
Icon "${ICON}"
UninstallIcon "${ICON}"
BrandingText "${APP} ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey "ProductName" "${APP}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${APP} ${VERSION} Setup"
VIAddVersionKey "LegalCopyright" "${COPYRIGHT}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
    ; The Start menu and the installed apps of this user, not of all.
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    !define FILE_ACTION "File"
    !define FROM "${STAGE}/"
    !include "${FILES}"
    !undef FILE_ACTION
    !undef FROM
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\bubble-shooter.exe" "" "$INSTDIR\bubble-shooter.exe" 0
    CreateShortcut "$SMPROGRAMS\${APP} (colour marks).lnk" "$INSTDIR\bubble-shooter.exe" "--marks" \
        "$INSTDIR\bubble-shooter.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\bubble-shooter.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\${APP}.lnk"
    Delete "$SMPROGRAMS\${APP} (colour marks).lnk"
    ; The installer's own files by name, and the folder only once empty: a
    ; player may have installed into a folder that holds files of theirs.
    !define FILE_ACTION "Delete"
    !define FROM "$INSTDIR\"
    !include "${FILES}"
    !undef FILE_ACTION
    !undef FROM
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
