# PowerShell completion for veltrane, written by `veltrane --completion=powershell`
# from the program's table of options. Options are completed before the
# first positional argument only; once one is given, neither it nor the
# options it cannot go with are offered again. A value is completed as
# PowerShell completes a file name: in single quotes when it would not be
# read back as it is. Load it from the profile:
#     . "$env:ProgramFiles\Veltrane\veltrane.ps1"

Register-ArgumentCompleter -Native -CommandName 'veltrane', 'veltrane.exe' -ScriptBlock {
    param($wordToComplete, $commandAst, $cursorPosition)
    $options = @('--no-look-alikes', '--every-class', '--min-digits=', '--min-upper=', '--min-lower=', '--min-symbols=', '--strength', '--quiet', '--output=', '--copy', '--clear-after=', '--no-digits', '--no-upper', '--no-lower', '--exclude=', '--all-symbols', '--no-symbols', '--words', '--word-list=', '--separator=', '--separator-from=', '--capitalize', '--lang=', '--help', '-h', '--version', '-V', '--completion=')
    $refusing = @{
        '--no-look-alikes' = @('--no-look-alikes')
        '--every-class' = @('--every-class', '--words', '--word-list', '--separator', '--separator-from', '--capitalize')
        '--min-digits' = @('--min-digits', '--words', '--word-list', '--separator', '--separator-from', '--capitalize')
        '--min-upper' = @('--min-upper', '--words', '--word-list', '--separator', '--separator-from', '--capitalize')
        '--min-lower' = @('--min-lower', '--words', '--word-list', '--separator', '--separator-from', '--capitalize')
        '--min-symbols' = @('--min-symbols', '--words', '--word-list', '--separator', '--separator-from', '--capitalize')
        '--strength' = @('--strength')
        '--quiet' = @('--quiet')
        '--output' = @('--output', '--copy')
        '--copy' = @('--output', '--copy')
        '--clear-after' = @('--clear-after')
        '--no-digits' = @('--no-digits', '--words', '--word-list', '--separator', '--separator-from', '--capitalize')
        '--no-upper' = @('--no-upper', '--words', '--word-list', '--separator', '--separator-from', '--capitalize')
        '--no-lower' = @('--no-lower', '--words', '--word-list', '--separator', '--separator-from', '--capitalize')
        '--exclude' = @('--exclude', '--words', '--word-list', '--separator', '--separator-from', '--capitalize')
        '--all-symbols' = @('--all-symbols', '--no-symbols', '--words', '--word-list', '--separator', '--separator-from', '--capitalize')
        '--no-symbols' = @('--all-symbols', '--no-symbols', '--words', '--word-list', '--separator', '--separator-from', '--capitalize')
        '--words' = @('--every-class', '--min-digits', '--min-upper', '--min-lower', '--min-symbols', '--no-digits', '--no-upper', '--no-lower', '--exclude', '--all-symbols', '--no-symbols', '--words')
        '--word-list' = @('--every-class', '--min-digits', '--min-upper', '--min-lower', '--min-symbols', '--no-digits', '--no-upper', '--no-lower', '--exclude', '--all-symbols', '--no-symbols', '--word-list')
        '--separator' = @('--every-class', '--min-digits', '--min-upper', '--min-lower', '--min-symbols', '--no-digits', '--no-upper', '--no-lower', '--exclude', '--all-symbols', '--no-symbols', '--separator', '--separator-from')
        '--separator-from' = @('--every-class', '--min-digits', '--min-upper', '--min-lower', '--min-symbols', '--no-digits', '--no-upper', '--no-lower', '--exclude', '--all-symbols', '--no-symbols', '--separator', '--separator-from')
        '--capitalize' = @('--every-class', '--min-digits', '--min-upper', '--min-lower', '--min-symbols', '--no-digits', '--no-upper', '--no-lower', '--exclude', '--all-symbols', '--no-symbols', '--capitalize')
        '--lang' = @('--lang')
        '--help' = @('--help', '-h')
        '-h' = @('--help', '-h')
        '--version' = @('--version', '-V')
        '-V' = @('--version', '-V')
        '--completion' = @('--completion')
    }
    $valued = @{
        '--min-digits' = @{ Words = @(); Files = $false }
        '--min-upper' = @{ Words = @(); Files = $false }
        '--min-lower' = @{ Words = @(); Files = $false }
        '--min-symbols' = @{ Words = @(); Files = $false }
        '--output' = @{ Words = @(); Files = $true }
        '--clear-after' = @{ Words = @(); Files = $false }
        '--exclude' = @{ Words = @(); Files = $false }
        '--word-list' = @{ Words = @('ja', 'ja-kana', 'en', 'en-short', 'de', 'es', 'fr', 'it', 'ko', 'pt-br', 'zh-hans', 'zh-hant'); Files = $true }
        '--separator' = @{ Words = @(); Files = $false }
        '--separator-from' = @{ Words = @(); Files = $false }
        '--lang' = @{ Words = @('ja', 'en'); Files = $false }
        '--completion' = @{ Words = @('bash', 'zsh', 'fish', 'powershell'); Files = $false }
    }
    # `text` without the quote it begins with (and one it ends with), and
    # whether it had one.
    function Remove-Quote([string]$text) {
        if ($text -cmatch "^['""](.*?)['""]?$") { return $true, $Matches[1] }
        return $false, $text
    }
    # The word that gives `value` after `prefix`: as it is when PowerShell
    # reads the value back as one bare word (one token of its own parser, a
    # word without $ or `), otherwise (and when it was begun in quotes) the
    # whole word in single quotes, each single quote in it doubled.
    function Get-CompletedWord([string]$prefix, [string]$value, [bool]$quoted) {
        $tokens = $null
        $errors = $null
        [void][System.Management.Automation.Language.Parser]::ParseInput($value, [ref]$tokens, [ref]$errors)
        if (-not $quoted -and $errors.Count -eq 0 -and $tokens.Count -eq 2 -and
            [string]$tokens[0].Kind -in 'Generic', 'Identifier' -and $value -notmatch '[$`]') {
            return $prefix + $value
        }
        $escaped = [System.Management.Automation.Language.CodeGeneration]::EscapeSingleQuotedStringContent($prefix + $value)
        return "'" + $escaped + "'"
    }
    $start = $cursorPosition - $wordToComplete.Length
    # The words before the one completed, a quoted one as the program gets it.
    $before = @($commandAst.CommandElements | Select-Object -Skip 1 |
        Where-Object { $_.Extent.StartOffset -lt $start } | ForEach-Object {
            if ($_ -is [System.Management.Automation.Language.StringConstantExpressionAst]) { $_.Value }
            else { $_.Extent.Text }
        })
    $refused = @()
    $valueFor = $null
    for ($i = 0; $i -lt $before.Count; $i++) {
        $word = $before[$i]
        # Nothing but the positional arguments follows the first of them.
        if ($word -cnotmatch '^-[-A-Za-z]') { return }
        $name = $word -creplace '=.*', ''
        if ($refusing.ContainsKey($name)) { $refused += $refusing[$name] }
        if ($valued.ContainsKey($word)) {
            if ($i + 1 -eq $before.Count) { $valueFor = $word }
            $i++
        }
    }
    $quoted, $typed = Remove-Quote $wordToComplete
    $prefix = ''
    if ($null -eq $valueFor -and $typed -cmatch '^(--[^=]+=)(.*)$' -and
        $valued.ContainsKey($Matches[1].TrimEnd('='))) {
        $prefix = $Matches[1]
        $valueFor = $prefix.TrimEnd('=')
        $quotedValue, $typed = Remove-Quote $Matches[2]
        $quoted = $quoted -or $quotedValue
    }
    if ($null -eq $valueFor) {
        foreach ($option in $options) {
            if ($option.StartsWith($typed) -and $refused -cnotcontains $option.TrimEnd('=')) {
                [System.Management.Automation.CompletionResult]::new($option, $option, 'ParameterName', $option)
            }
        }
        return
    }
    $value = $valued[$valueFor]
    $candidates = @($value.Words | Where-Object { $_.StartsWith($typed) })
    if ($value.Files) {
        # The names in the folder typed, which stays as typed; what is typed
        # is no wildcard.
        $folder = $typed.Substring(0, $typed.LastIndexOfAny([char[]]'\/') + 1)
        $pattern = [System.Management.Automation.WildcardPattern]::Escape($typed) + '*'
        $candidates += @(Get-ChildItem -Path $pattern -ErrorAction SilentlyContinue |
            ForEach-Object { $folder + $_.Name })
    }
    foreach ($candidate in $candidates) {
        $text = Get-CompletedWord $prefix $candidate $quoted
        [System.Management.Automation.CompletionResult]::new($text, $candidate, 'ParameterValue', $candidate)
    }
}
