// The PowerShell script that `veltrane --completion=powershell` writes (shell
// code, not a text of the program's: the same in every locale).
#include "cli/completion_script.h"

namespace veltrane {

namespace {

// The words a and b give `@('a', 'b')`, and no words give `@()`, an empty array. Nothing is
// escaped, so a word with a single quote in it would end its literal early.
std::string quoted_list(const std::vector<std::string>& words) { return "@(" + joined(words, ", ", "'", "'") + ")"; }

// For each name of an option: what it refuses, itself among them.
std::string refusing_entry(const option_entry& entry, const std::vector<std::string>& refused) {
  // The name and the alias each get a key with the same list, because the script looks up the word
  // as it was typed. A PowerShell hashtable literal ignores case in its keys and rejects a
  // duplicate, so no two names in the table may differ in case alone.
  std::string lines;
  for (const std::string& name : names_of(entry)) lines += "        '" + name + "' = " + quoted_list(refused) + "\n";
  return lines;
}

// For each valued option: its words, and whether file names follow (a
// hashtable's own Keys and Values would hide keys of those names).
std::string value_entries(const option_table& table) {
  std::string lines;
  for (const option_entry& entry : table) {
    // The keys of $valued also tell the script which options take the next word as their value. An
    // option without a value listed here would make it step over a word that is not a value.
    if (!takes_value(entry)) continue;
    // Words is written even when it is empty: an empty array sends nothing down the pipeline that
    // filters it, while a missing key would send one $null and fail at StartsWith.
    lines += std::string("        '") + entry.name + "' = @{ Words = " + quoted_list(entry.completes) + "; Files = $" +
             (entry.files ? "true" : "false") + " }\n";
  }
  return lines;
}

}  // namespace

// The script first walks the words before the cursor, gathering in $refused what they rule out and
// in $valueFor an option still waiting for its value. With a valued --aa, `veltrane --aa ` leaves
// one word in $before, so 0 + 1 equals the count and $valueFor is set; with `--aa x` before the
// cursor the count is 2, and $i++ steps over x. A word such as `--aa=x` is no key of $valued, so
// nothing is skipped after it, but its name without the value still adds to $refused.
std::string powershell_completion(const option_table& table) {
  // The word being completed is split at its first "=" only when no earlier option awaits a value,
  // since otherwise all of it is that value. For `--aa='my`, $prefix is `--aa=`, $typed is `my`
  // and $quoted is true, so a file `my file` comes back as `'--aa=my file'`. A bare word parses to
  // two tokens, itself and the end of input, hence the count of 2. For a typed `docs/a` the last
  // separator is at 4, so $folder is the first 5 characters, `docs/`; without a separator -1 + 1
  // gives an empty folder.
  return "# PowerShell completion for veltrane, written by `veltrane --completion=powershell`\n"
         "# from the program's table of options. Options are completed before the\n"
         "# first positional argument only; once one is given, neither it nor the\n"
         "# options it cannot go with are offered again. A value is completed as\n"
         "# PowerShell completes a file name: in single quotes when it would not be\n"
         "# read back as it is. Load it from the profile:\n"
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
         "    # `text` without the quote it begins with (and one it ends with), and\n"
         "    # whether it had one.\n"
         "    function Remove-Quote([string]$text) {\n"
         "        if ($text -cmatch \"^['\"\"](.*?)['\"\"]?$\") { return $true, $Matches[1] }\n"
         "        return $false, $text\n"
         "    }\n"
         "    # The word that gives `value` after `prefix`: as it is when PowerShell\n"
         "    # reads the value back as one bare word (one token of its own parser, a\n"
         "    # word without $ or `), otherwise (and when it was begun in quotes) the\n"
         "    # whole word in single quotes, each single quote in it doubled.\n"
         "    function Get-CompletedWord([string]$prefix, [string]$value, [bool]$quoted) {\n"
         "        $tokens = $null\n"
         "        $errors = $null\n"
         "        [void][System.Management.Automation.Language.Parser]::ParseInput($value, [ref]$tokens, "
         "[ref]$errors)\n"
         "        if (-not $quoted -and $errors.Count -eq 0 -and $tokens.Count -eq 2 -and\n"
         "            [string]$tokens[0].Kind -in 'Generic', 'Identifier' -and $value -notmatch '[$`]') {\n"
         "            return $prefix + $value\n"
         "        }\n"
         "        $escaped = "
         "[System.Management.Automation.Language.CodeGeneration]::EscapeSingleQuotedStringContent($prefix + $value)\n"
         "        return \"'\" + $escaped + \"'\"\n"
         "    }\n"
         "    $start = $cursorPosition - $wordToComplete.Length\n"
         "    # The words before the one completed, a quoted one as the program gets it.\n"
         "    $before = @($commandAst.CommandElements | Select-Object -Skip 1 |\n"
         "        Where-Object { $_.Extent.StartOffset -lt $start } | ForEach-Object {\n"
         "            if ($_ -is [System.Management.Automation.Language.StringConstantExpressionAst]) { $_.Value }\n"
         "            else { $_.Extent.Text }\n"
         "        })\n"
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
         "    $quoted, $typed = Remove-Quote $wordToComplete\n"
         "    $prefix = ''\n"
         "    if ($null -eq $valueFor -and $typed -cmatch '^(--[^=]+=)(.*)$' -and\n"
         "        $valued.ContainsKey($Matches[1].TrimEnd('='))) {\n"
         "        $prefix = $Matches[1]\n"
         "        $valueFor = $prefix.TrimEnd('=')\n"
         "        $quotedValue, $typed = Remove-Quote $Matches[2]\n"
         "        $quoted = $quoted -or $quotedValue\n"
         "    }\n"
         "    if ($null -eq $valueFor) {\n"
         "        foreach ($option in $options) {\n"
         "            if ($option.StartsWith($typed) -and $refused -cnotcontains $option.TrimEnd('=')) {\n"
         "                [System.Management.Automation.CompletionResult]::new($option, $option, 'ParameterName', "
         "$option)\n"
         "            }\n"
         "        }\n"
         "        return\n"
         "    }\n"
         "    $value = $valued[$valueFor]\n"
         "    $candidates = @($value.Words | Where-Object { $_.StartsWith($typed) })\n"
         "    if ($value.Files) {\n"
         "        # The names in the folder typed, which stays as typed; what is typed\n"
         "        # is no wildcard.\n"
         "        $folder = $typed.Substring(0, $typed.LastIndexOfAny([char[]]'\\/') + 1)\n"
         "        $pattern = [System.Management.Automation.WildcardPattern]::Escape($typed) + '*'\n"
         "        $candidates += @(Get-ChildItem -Path $pattern -ErrorAction SilentlyContinue |\n"
         "            ForEach-Object { $folder + $_.Name })\n"
         "    }\n"
         "    foreach ($candidate in $candidates) {\n"
         "        $text = Get-CompletedWord $prefix $candidate $quoted\n"
         "        [System.Management.Automation.CompletionResult]::new($text, $candidate, 'ParameterValue', "
         "$candidate)\n"
         "    }\n"
         "}\n";
}

}  // namespace veltrane
