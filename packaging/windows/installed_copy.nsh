; The copy that is installed already, found by its uninstall entry and
; uninstalled silently before the new one installs, wherever either folder
; is: PATH, the files and the uninstall entry then belong to one
; installation, the one in $INSTDIR. Needs path_entry.nsh and the languages.

!include LogicLib.nsh

LangString VELTRANE_OLD_COPY_STAYS ${LANG_ENGLISH} \
  "The installed copy in $R0 could not be uninstalled (exit status $R1). Uninstall it first, then install again."
LangString VELTRANE_OLD_COPY_STAYS ${LANG_JAPANESE} \
  "$R0 にインストールされているコピーをアンインストールできませんでした (終了ステータス $R1)。先にアンインストールしてから、もう一度インストールしてください。"

Function veltrane_remove_installed_copy
  ClearErrors
  ReadRegStr $R0 HKLM "${VELTRANE_UNINSTALL_KEY}" "InstallLocation"
  ${If} ${Errors}
  ${OrIf} $R0 == ""
    Return
  ${EndIf}
  ${If} ${FileExists} "$R0\Uninstall.exe"
    DetailPrint "$R0\Uninstall.exe /S"
    ; With _?= the uninstaller runs where it is instead of from a copy of
    ; itself in TEMP, so ExecWait waits for the uninstallation itself; it
    ; leaves itself and hence its folder, which go here.
    ClearErrors
    ExecWait '"$R0\Uninstall.exe" /S _?=$R0' $R1
    ${If} ${Errors}
    ${OrIf} $R1 <> 0
      MessageBox MB_OK|MB_ICONSTOP "$(VELTRANE_OLD_COPY_STAYS)" /SD IDOK
      Abort
    ${EndIf}
    Delete "$R0\Uninstall.exe"
    RMDir "$R0"
  ${Else}
    ; The folder is gone with its uninstaller: its PATH entry and the
    ; uninstall entry are all that is left of it.
    Push $INSTDIR
    StrCpy $INSTDIR $R0
    Call veltrane_remove_path_entry
    Pop $INSTDIR
    DeleteRegKey HKLM "${VELTRANE_UNINSTALL_KEY}"
  ${EndIf}
FunctionEnd
