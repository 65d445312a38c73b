; The installation folder's entry in the system PATH, added by the installer
; and taken out again by the uninstaller.
;
; The value never passes through an NSIS string, which holds at most
; NSIS_MAX_STRLEN characters: it is read into a buffer of its own through the
; System plug-in, the entry is looked for, added or cut out in that buffer,
; and the value is written back with the type it had (REG_EXPAND_SZ as a
; rule, its %...% references unexpanded). Every other entry keeps its text
; and its place. The installer notes in the uninstall key that it added the
; entry; an entry that was there before is the user's and stays.

!include LogicLib.nsh
!include WinCore.nsh
!include WinMessages.nsh

!define VELTRANE_ENVIRONMENT_KEY "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"
; RegGetValueW: REG_SZ or REG_EXPAND_SZ, the stored text as it is.
!define VELTRANE_RRF_RAW_TEXT 0x10000006
!define VELTRANE_SEMICOLON 59

!macro VELTRANE_PATH_FUNCTIONS un
; Reads the system PATH into a new buffer as ";VALUE;": $R0 the buffer (0
; when the value cannot be read), $R1 the value's type, $R5 the value itself
; ($R0 + 2 bytes). Room is left for the folder's entry. Free with System::Free.
Function ${un}veltrane_read_path
  StrCpy $R1 ${REG_EXPAND_SZ}
  System::Call 'advapi32::RegGetValueW(p ${HKEY_LOCAL_MACHINE}, w "${VELTRANE_ENVIRONMENT_KEY}", w "Path", \
    i ${VELTRANE_RRF_RAW_TEXT}, *i .R1, p 0, *i 0 R3) i .R2'
  ${If} $R2 = ${ERROR_FILE_NOT_FOUND}
    StrCpy $R1 ${REG_EXPAND_SZ}
    StrCpy $R3 0
  ${ElseIf} $R2 <> 0
    StrCpy $R0 0
    Return
  ${EndIf}
  ; The value's bytes, then ";", ";" + the folder, ";" and the NUL.
  StrLen $R4 "$INSTDIR"
  IntOp $R4 $R4 + 4
  IntOp $R4 $R4 * 2
  IntOp $R4 $R4 + $R3
  System::Alloc $R4
  Pop $R0
  System::Call '*$R0(&i2 ${VELTRANE_SEMICOLON})'
  IntPtrOp $R5 $R0 + 2
  ${If} $R3 > 0
    System::Call 'advapi32::RegGetValueW(p ${HKEY_LOCAL_MACHINE}, w "${VELTRANE_ENVIRONMENT_KEY}", w "Path", \
      i ${VELTRANE_RRF_RAW_TEXT}, *i .R1, p R5, *i R3 R3) i .R2'
    ${If} $R2 <> 0
      System::Free $R0
      StrCpy $R0 0
      Return
    ${EndIf}
  ${EndIf}
  System::Call 'kernel32::lstrcatW(p R0, w ";")'
FunctionEnd

; Writes the text at $R5 back as the system PATH, with the type $R1, and
; tells the running programs that the environment changed.
Function ${un}veltrane_write_path
  System::Call 'kernel32::lstrlenW(p R5) i .R7'
  IntOp $R7 $R7 + 1
  IntOp $R7 $R7 * 2
  System::Call 'advapi32::RegSetKeyValueW(p ${HKEY_LOCAL_MACHINE}, w "${VELTRANE_ENVIRONMENT_KEY}", w "Path", \
    i R1, p R5, i R7) i .R2'
  ${If} $R2 <> 0
    DetailPrint "PATH: error $R2"
    SetErrors
  ${EndIf}
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
FunctionEnd

; Cuts the last character, the closing ";", off the buffer at $R0.
Function ${un}veltrane_cut_closing_semicolon
  System::Call 'kernel32::lstrlenW(p R0) i .R7'
  IntOp $R7 $R7 - 1
  IntOp $R7 $R7 * 2
  IntPtrOp $R8 $R0 + $R7
  System::Call '*$R8(&i2 0)'
FunctionEnd
; Cuts the entry ";$INSTDIR" that the installer added out of the system
; PATH, and nothing else: the uninstaller's work, and the installer's for an
; installed copy whose uninstaller is gone.
Function ${un}veltrane_remove_path_entry
  ReadRegDWORD $R9 HKLM "${VELTRANE_UNINSTALL_KEY}" "PathEntryAdded"
  ${If} $R9 <> 1
    Return
  ${EndIf}
  Call ${un}veltrane_read_path
  ${If} $R0 P= 0
    DetailPrint "PATH: not readable"
    SetErrors
    Return
  ${EndIf}
  System::Call 'shlwapi::StrStrIW(p R0, w ";$INSTDIR;") p .R6'
  ${If} $R6 P<> 0
    ; What follows the entry, from its closing ";" to the NUL, moves onto it.
    StrLen $R7 ";$INSTDIR"
    IntOp $R7 $R7 * 2
    IntPtrOp $R8 $R6 + $R7
    System::Call 'kernel32::lstrlenW(p R8) i .R9'
    IntOp $R9 $R9 + 1
    IntOp $R9 $R9 * 2
    System::Call 'kernel32::RtlMoveMemory(p R6, p R8, p R9)'
    Call ${un}veltrane_cut_closing_semicolon
    Call ${un}veltrane_write_path
  ${EndIf}
  System::Free $R0
FunctionEnd
!macroend

!insertmacro VELTRANE_PATH_FUNCTIONS ""
!insertmacro VELTRANE_PATH_FUNCTIONS "un."

; Appends the folder's entry to the system PATH unless an entry of that text
; (in any case) is there already. A value that ends in ";" keeps its closing
; ";" after the entry, so that cutting ";$INSTDIR" out gives it back as it was.
Function veltrane_add_path_entry
  Call veltrane_read_path
  ${If} $R0 P= 0
    DetailPrint "PATH: not readable"
    SetErrors
    Return
  ${EndIf}
  System::Call 'shlwapi::StrStrIW(p R0, w ";$INSTDIR;") p .R6'
  ${If} $R6 P= 0
    Call veltrane_cut_closing_semicolon
    System::Call 'kernel32::lstrlenW(p R5) i .R7'
    ${If} $R7 = 0
      System::Call 'kernel32::lstrcatW(p R5, w "$INSTDIR")'
    ${Else}
      IntOp $R7 $R7 - 1
      IntOp $R7 $R7 * 2
      IntPtrOp $R8 $R5 + $R7
      System::Call '*$R8(&i2 .R9)'
      ${If} $R9 = ${VELTRANE_SEMICOLON}
        System::Call 'kernel32::lstrcatW(p R5, w "$INSTDIR;")'
      ${Else}
        System::Call 'kernel32::lstrcatW(p R5, w ";$INSTDIR")'
      ${EndIf}
    ${EndIf}
    Call veltrane_write_path
    WriteRegDWORD HKLM "${VELTRANE_UNINSTALL_KEY}" "PathEntryAdded" 1
  ${EndIf}
  System::Free $R0
FunctionEnd
