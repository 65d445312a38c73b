// The PowerShell script that `veltrane --completion=powershell` writes (shell
// code, not a text of the program's: the same in every locale).
#include "cli/completion_script.h"

namespace veltrane {

namespace {

std::string quoted_list(const std::vector<std::string>& words) { return "@(" + joined(words, ", ", "'", "'") + ")"; }

// For each name of an option that refuses others: what it refuses.
std::string refusing_entry(const option_entry& entry, const std::vector<std::string>& refused) {
  std::string lines;
  for (const std::string& name : names_of(entry)) lines += "        '" + name + "' = " + quoted_list(refused) + "\n";
  return lines;
}

// For each valued option: its words, and whether file names follow (a
// hashtable's own Keys and Values would hide keys of those names).
std::string value_entries(const option_table& table) {
  std::string lines;
  for (const option_entry& entry : table) {
    if (!takes_value(entry)) continue;
    lines += std::string("        '") + entry.name + "' = @{ Words = " + quoted_list(entry.completes) + "; Files = $" +
             (entry.files ? "true" : "false") + " }\n";
  }
  return lines;
}

}  // namespace

std::string powershell_completion(const option_table& table) {
  return "# PowerShell completion for veltrane, written by `veltrane --completion=powershell`\n"
         "# from the program's table of options. Options are completed before the\n"
         "# first positional argument only; once one is given, the options it\n"
         "# cannot go with are no longer offered. Load it from the profile:\n"
         "#     . \"$env:ProgramFiles\\Veltrane\\veltrane.ps1\"\n"
         "\n"
         "Register-ArgumentCompleter -Native -CommandName 'veltrane', 'veltrane.exe' -ScriptBlock {\n"
         "    param($wordToComplete, $commandAst, $cursorPosition)\n"
         "    $options = " +
         quoted_list(offered_names(table)) +
         "\n"
         "    $refusing = @{\n" +
         refusing_lines(table, refusing_entry) +
         "    }\n"
         "    $valued = @{\n" +
         value_entries(table) +
         "    }\n"
         "    $start = $cursorPosition - $wordToComplete.Length\n"
         "    $before = @($commandAst.CommandElements | Select-Object -Skip 1 |\n"
         "        Where-Object { $_.Extent.StartOffset -lt $start } | ForEach-Object { $_.Extent.Text })\n"
         "    $refused = @()\n"
         "    $valueFor = $null\n"
         "    for ($i = 0; $i -lt $before.Count; $i++) {\n"
         "        $word = $before[$i]\n"
         "        # Nothing but the positional arguments follows the first of them.\n"
         "        if ($word -cnotmatch '^-[-A-Za-z]') { return }\n"
         "        $name = $word -creplace '=.*', ''\n"
         "        if ($refusing.ContainsKey($name)) { $refused += $refusing[$name] }\n"
         "        if ($valued.ContainsKey($word)) {\n"
         "            if ($i + 1 -eq $before.Count) { $valueFor = $word }\n"
         "            $i++\n"
         "        }\n"
         "    }\n"
         "    $prefix = ''\n"
         "    $typed = $wordToComplete\n"
         "    if ($null -eq $valueFor -and $wordToComplete -cmatch '^(--[^=]+=)(.*)$' -and\n"
         "        $valued.ContainsKey($Matches[1].TrimEnd('='))) {\n"
         "        $prefix = $Matches[1]\n"
         "        $typed = $Matches[2]\n"
         "        $valueFor = $prefix.TrimEnd('=')\n"
         "    }\n"
         "    if ($null -ne $valueFor) {\n"
         "        $value = $valued[$valueFor]\n"
         "        $kind = 'ParameterValue'\n"
         "        $candidates = @($value.Words | Where-Object { $_.StartsWith($typed) })\n"
         "        if ($value.Files) {\n"
         "            $folder = if ($typed) { Split-Path -Path $typed -Parent } else { '' }\n"
         "            $candidates += @(Get-ChildItem -Path \"$typed*\" -ErrorAction SilentlyContinue |\n"
         "                ForEach-Object { if ($folder) { Join-Path $folder $_.Name } else { $_.Name } })\n"
         "        }\n"
         "    } else {\n"
         "        $kind = 'ParameterName'\n"
         "        $candidates = @($options | Where-Object {\n"
         "            $_.StartsWith($wordToComplete) -and $refused -cnotcontains $_.TrimEnd('=') })\n"
         "    }\n"
         "    foreach ($candidate in $candidates) {\n"
         "        $text = $prefix + $candidate\n"
         "        [System.Management.Automation.CompletionResult]::new($text, $text, $kind, $text)\n"
         "    }\n"
         "}\n";
}

}  // namespace veltrane
