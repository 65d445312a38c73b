#pragma once
#include <windows.h>

#include <cstddef>
#include <string>

#include "output/private_file.h"

// How the Windows private file looks at its target (private_file-win32.cpp),
// in pieces that a test can hand what the system would tell.
namespace veltrane {

// What opening the target without following a reparse point told of it.
struct target_look {
  DWORD error = ERROR_SUCCESS;                 // why it could not be opened (ERROR_SUCCESS: opened)
  DWORD attributes = INVALID_FILE_ATTRIBUTES;  // its attributes, when known
  DWORD type = FILE_TYPE_UNKNOWN;              // what the handle is (FILE_TYPE_DISK: a file on a disk)
  file_identity identity;                      // which file it is, when opened
};

// What the system tells of the target `name`: from a handle opened without
// following a reparse point, or, while another program holds it without
// sharing, from its attributes alone.
target_look look_at_target(const std::wstring& name);

// Refuses (file_failure, open) the target `look` tells of unless it is a
// plain file on a disk or no file: a reparse point (a symbolic link or a
// junction), a directory, a device, or the file `kept` names; the system's
// reason when it could not be looked at.
void judge_target(const target_look& look, const std::string& kept);

// Whether the last part of a name, `base`, opens a device in any folder:
// NUL, CON, PRN, AUX, COM1 to COM9, LPT1 to LPT9 (and COM and LPT with a
// superscript 1, 2 or 3), CONIN$ and CONOUT$, in any case, before a dot or a
// colon and with trailing spaces ("con", "Aux.txt", "CON:", "nul .").
bool is_device_name(const std::wstring& base);

// Where the folder part of `name` ends: after its last \ or /, or after the
// colon of a drive ("C:name"); 0 for a name in the working directory.
std::size_t folder_length(const std::wstring& name);

}  // namespace veltrane
