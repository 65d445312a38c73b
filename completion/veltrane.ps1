# PowerShell completion for veltrane, written by `veltrane --completion=powershell`
# from the program's table of options. Options are completed before the
# first positional argument only; once one is given, the options it
# cannot go with are no longer offered. Load it from the profile:
#     . "$env:ProgramFiles\Veltrane\veltrane.ps1"

Register-ArgumentCompleter -Native -CommandName 'veltrane', 'veltrane.exe' -ScriptBlock {
    param($wordToComplete, $commandAst, $cursorPosition)
    $options = @('--no-look-alikes', '--every-class', '--min-digits=', '--min-upper=', '--min-lower=', '--min-symbols=', '--strength', '--quiet', '--output=', '--copy', '--clear-after=', '--no-digits', '--no-upper', '--no-lower', '--exclude=', '--all-symbols', '--no-symbols', '--words', '--word-list=', '--separator=', '--separator-from=', '--capitalize', '--lang=', '--help', '-h', '--version', '-V', '--completion=')
    $refusing = @{
        '--every-class' = @('--words', '--word-list', '--separator', '--separator-from', '--capitalize')
        '--min-digits' = @('--words', '--word-list', '--separator', '--separator-from', '--capitalize')
        '--min-upper' = @('--words', '--word-list', '--separator', '--separator-from', '--capitalize')
        '--min-lower' = @('--words', '--word-list', '--separator', '--separator-from', '--capitalize')
        '--min-symbols' = @('--words', '--word-list', '--separator', '--separator-from', '--capitalize')
        '--output' = @('--copy')
        '--copy' = @('--output')
        '--no-digits' = @('--words', '--word-list', '--separator', '--separator-from', '--capitalize')
        '--no-upper' = @('--words', '--word-list', '--separator', '--separator-from', '--capitalize')
        '--no-lower' = @('--words', '--word-list', '--separator', '--separator-from', '--capitalize')
        '--exclude' = @('--words', '--word-list', '--separator', '--separator-from', '--capitalize')
        '--all-symbols' = @('--no-symbols', '--words', '--word-list', '--separator', '--separator-from', '--capitalize')
        '--no-symbols' = @('--all-symbols', '--words', '--word-list', '--separator', '--separator-from', '--capitalize')
        '--words' = @('--every-class', '--min-digits', '--min-upper', '--min-lower', '--min-symbols', '--no-digits', '--no-upper', '--no-lower', '--exclude', '--all-symbols', '--no-symbols')
        '--word-list' = @('--every-class', '--min-digits', '--min-upper', '--min-lower', '--min-symbols', '--no-digits', '--no-upper', '--no-lower', '--exclude', '--all-symbols', '--no-symbols')
        '--separator' = @('--every-class', '--min-digits', '--min-upper', '--min-lower', '--min-symbols', '--no-digits', '--no-upper', '--no-lower', '--exclude', '--all-symbols', '--no-symbols', '--separator-from')
        '--separator-from' = @('--every-class', '--min-digits', '--min-upper', '--min-lower', '--min-symbols', '--no-digits', '--no-upper', '--no-lower', '--exclude', '--all-symbols', '--no-symbols', '--separator')
        '--capitalize' = @('--every-class', '--min-digits', '--min-upper', '--min-lower', '--min-symbols', '--no-digits', '--no-upper', '--no-lower', '--exclude', '--all-symbols', '--no-symbols')
    }
    $valued = @{
        '--min-digits' = @{ Words = @(); Files = $false }
        '--min-upper' = @{ Words = @(); Files = $false }
        '--min-lower' = @{ Words = @(); Files = $false }
        '--min-symbols' = @{ Words = @(); Files = $false }
        '--output' = @{ Words = @(); Files = $true }
        '--clear-after' = @{ Words = @(); Files = $false }
        '--exclude' = @{ Words = @(); Files = $false }
        '--word-list' = @{ Words = @('ja', 'en'); Files = $true }
        '--separator' = @{ Words = @(); Files = $false }
        '--separator-from' = @{ Words = @(); Files = $false }
        '--lang' = @{ Words = @('ja', 'en'); Files = $false }
        '--completion' = @{ Words = @('bash', 'zsh', 'fish', 'powershell'); Files = $false }
    }
    $start = $cursorPosition - $wordToComplete.Length
    $before = @($commandAst.CommandElements | Select-Object -Skip 1 |
        Where-Object { $_.Extent.StartOffset -lt $start } | ForEach-Object { $_.Extent.Text })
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
    $prefix = ''
    $typed = $wordToComplete
    if ($null -eq $valueFor -and $wordToComplete -cmatch '^(--[^=]+=)(.*)$' -and
        $valued.ContainsKey($Matches[1].TrimEnd('='))) {
        $prefix = $Matches[1]
        $typed = $Matches[2]
        $valueFor = $prefix.TrimEnd('=')
    }
    if ($null -ne $valueFor) {
        $value = $valued[$valueFor]
        $kind = 'ParameterValue'
        $candidates = @($value.Words | Where-Object { $_.StartsWith($typed) })
        if ($value.Files) {
            $folder = if ($typed) { Split-Path -Path $typed -Parent } else { '' }
            $candidates += @(Get-ChildItem -Path "$typed*" -ErrorAction SilentlyContinue |
                ForEach-Object { if ($folder) { Join-Path $folder $_.Name } else { $_.Name } })
        }
    } else {
        $kind = 'ParameterName'
        $candidates = @($options | Where-Object {
            $_.StartsWith($wordToComplete) -and $refused -cnotcontains $_.TrimEnd('=') })
    }
    foreach ($candidate in $candidates) {
        $text = $prefix + $candidate
        [System.Management.Automation.CompletionResult]::new($text, $text, $kind, $text)
    }
}
