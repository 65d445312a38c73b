"""The language of the texts: `--lang=ja|en` wherever it stands among the
options, else LC_ALL, LC_MESSAGES, LANG and LANGUAGE as gettext reads them.
Every English text is ASCII; the Japanese ones are the bytes they always
were, in the encoding the locale asks for."""
import os
import re
import unicodedata
import unittest

from harness import BANNER, BASE, NEWLINE, ON_WINDOWS, SYMBOLS, run, workdir, wrapped

HELP_EN_HEAD = [
    "Usage: veltrane [OPTION...] [LENGTH [COUNT [SYMBOLS]]]",
    "       veltrane --words [OPTION...] [WORDS [COUNT]]",
    "       veltrane [OPTION...] --help | -h%s | --version | -V" % (" | /?" if ON_WINDOWS else ""),
    "Generates random passwords from digits, letters and the symbols you choose.",
    "With --words it generates passphrases: words joined by a separator.",
    "",
    "Arguments (the dialogue asks for what is missing; with all three it asks",
    "nothing):",
    "  LENGTH            characters in one password",
    "  COUNT             number of passwords",
    "  SYMBOLS           symbols added to the digits and letters; D N B Y stand",
    '                    for " % & \\',
    "  Arguments after the third are not used; a warning goes to standard error",
    "",
    "Options (before the first argument, in any order; they apply to every pass",
    "of the dialogue):",
    "  --no-look-alikes  no look-alike characters 0 O o 1 I l |",
    "                    (for passphrases: no word that holds one)",
    "  --every-class     every password holds at least one digit, one upper-case",
    "                    and one lower-case letter, and one symbol when symbols",
    "                    are used (of the classes left in the pool); a password",
    "                    without them is dropped and drawn again like the next",
    "  --min-digits=N, --min-upper=N, --min-lower=N, --min-symbols=N",
    "                    every password holds at least N digits, upper-case",
    "                    letters, lower-case letters or symbols (N from 0 to 100);",
    "                    a password without them is drawn again as with",
    "                    --every-class. A class the pool lacks, a length below the",
    "                    sum of the minimums, and rules (--every-class too) met",
    "                    less than once in 10000 draws are refused",
    "  --strength        show the strength (entropy) of one password in bits",
    "                    (on standard error for a command-line run); with rules,",
    "                    of the passwords that meet them. For passphrases WORDS x",
    "                    log2(distinct words): 66.0 bits for 6 words of ja; drawn",
    "                    separators add (WORDS - 1) x log2(separator characters)",
    "  --quiet           no banner and no completion message (standard output",
    "                    then holds the passwords alone, one a line)",
    "  --output=FILE, --output FILE",
    "                    write the passwords to FILE and ask no destination; they",
    "                    go to a new file readable and writable by you alone,",
    "                    which then replaces FILE (never a link, a directory, a",
    "                    device and the like)",
    "  --copy            copy the passwords into the clipboard instead of showing",
    "                    them, and ask no destination; lines joined by LF, none",
    "                    after the last. Cleared later if the clipboard still",
    "                    holds them; not with --output",
    "  --clear-after=SECONDS, --clear-after SECONDS",
    "                    the seconds after which the clipboard is cleared (0 to",
    "                    3600, 45 by default; 0 leaves it); with --copy",
    "  --no-digits       no digits",
    "  --no-upper        no upper-case letters",
    "  --no-lower        no lower-case letters",
    "                    (the symbols given or chosen in the dialogue stay)",
    "  --exclude=CHARS, --exclude CHARS",
    "                    leave out these characters (bytes), symbols included;",
    "                    D N B Y are not translated here",
    "  --all-symbols     use all 32 symbols; at most 2 arguments, and the",
    "                    dialogue asks no symbol question",
    "  --no-symbols      add no symbols (digits and letters only); at most 2",
    "                    arguments, and the dialogue asks no symbol question;",
    "                    not with --all-symbols or --words",
    "  --words           generate passphrases (WORDS words joined by the",
    "                    separator) instead of passwords; at most 2 arguments,",
    "                    WORDS and COUNT; the dialogue asks for the number of",
    "                    words (at most 100) and of passphrases (at most 1000),",
    "                    shows the list and its size, and asks no symbol",
    "                    question; not with --every-class, --no-digits,",
    "                    --no-upper, --no-lower, --exclude, --all-symbols,",
    "                    --no-symbols or the --min- options",
    "  --word-list=NAME, --word-list NAME",
    "                    the word list (its size, source and licence):",
    "                      ja        2048 words, BIP-39 Japanese in romaji (MIT)",
    "                      ja-kana   2048 words, BIP-39 Japanese in kana (MIT)",
    "                      en        7776 words, EFF long list (CC BY 3.0 US)",
    "                      en-short  1296 words, EFF short list (CC BY 3.0 US)",
    "                      de        8192 words, diceware German (CC BY 3.0)",
    "                      es        2048 words, BIP-39 Spanish (MIT)",
    "                      fr        2048 words, BIP-39 French (MIT)",
    "                      it        2048 words, BIP-39 Italian (MIT)",
    "                      ko        2048 words, BIP-39 Korean (MIT)",
    "                      pt-br     7776 words, diceware Brazilian Portuguese",
    "                                (CC BY 3.0)",
    "                      zh-hans   2048 words, BIP-39 Chinese, simplified (MIT)",
    "                      zh-hant   2048 words, BIP-39 Chinese, traditional (MIT)",
    "                    without it, the list of the locale's language: es_* es,",
    "                    fr_* fr, it_* it, ko_* ko, de_* de, pt_BR pt-br, zh_CN and",
    "                    zh_SG zh-hans, zh_TW and zh_HK zh-hant, ja_*, C and POSIX",
    "                    ja, any other en with English texts and ja with Japanese",
    "                    ones (--lang=ja gives ja, --lang=en en; the end of this",
    "                    help names it). Any other NAME is a UTF-8 file of one word",
    "                    a line (./de for a file named de; CR LF read too; white",
    "                    space around words and blank lines dropped; a repeated",
    "                    word counts once, compared in its composed form (NFC); a",
    "                    byte order mark at the start dropped; a word with white",
    "                    space, a control, format or private-use character inside",
    "                    refused; at most 16 MiB and 1000000 words)",
    "                    Romaji: Hepburn (shi, chi, tsu, fu, ji, zu, o, n, sha,",
    "                    chu, jo, kya, itchi, asshuku, harowin, jiyuu, happyou);",
    "                    the manual page has the rules. The licences are in the",
    "                    file NOTICE",
    "  --separator=TEXT, --separator TEXT",
    "                    the text between words (- by default; may be empty;",
    "                    used as given)",
    "  --separator-from=CHARS, --separator-from CHARS",
    "                    draw each separator between words from CHARS (ASCII",
    "                    characters from space to ~), as the words are drawn; not",
    "                    with --separator",
    "  --capitalize      make the first letter of every word upper-case (a letter",
    "                    without case, as in kana, Hangul or Chinese, stays)",
    "  --lang=ja|en, --lang ja|en",
    "                    the language of the texts (ja Japanese, en English);",
] + ([
    "                    without it the Windows display language decides; LC_ALL,",
    "                    LC_MESSAGES, LANG or LANGUAGE, when set, override it",
] if ON_WINDOWS else [
    "                    without it LC_ALL, LC_MESSAGES, LANG and LANGUAGE decide",
]) + [
    "  --help, -h        show this help",
    "  --version, -V     show the version and the licence",
    "  --completion=SHELL, --completion SHELL",
    "                    print the completion script of SHELL (bash, zsh, fish,",
    "                    powershell); the README says how to load it",
    "",
]
HELP_EN_POSIX_EXAMPLES = [
    "Examples (300 initial passwords for accounts, into a file only you can read,",
    "or into a pipe):",
    "  veltrane --quiet --output=initial.txt --all-symbols 16 300",
    "  paste -d: users.txt <(veltrane --quiet 12 300 '') | chpasswd",
    "Example (a password into the clipboard, cleared 45 seconds later):",
    "  veltrane --copy --all-symbols 20 1",
]
HELP_EN_WINDOWS_EXAMPLES = [
    "Examples (300 initial passwords for accounts, into a file only you can read;",
    "the same in cmd and in PowerShell):",
    "  veltrane --quiet --no-symbols --output=initial.txt 12 300",
    "  veltrane --quiet --output=initial.txt --all-symbols 16 300",
    "Example (a password into the clipboard, cleared 45 seconds later):",
    "  veltrane --copy --all-symbols 20 1",
]
HELP_EN_WORD_EXAMPLES = [
    "Example (for a site that asks for 2 digits and 1 symbol):",
    "  veltrane --all-symbols --min-digits=2 --min-symbols=1 12 5",
    "Example (for rules that ask for digits and capitals: capitalized words",
    "joined by digits):",
    "  veltrane --words --capitalize --separator-from=0123456789 --strength 5 3",
    "  (the rules are for sites that still ask for them; NIST SP 800-63B-4 asks",
    "  for length, 15 characters for a password used alone, and no class rules)",
    "Example (6 words of the English list, and their strength):",
    "  veltrane --words --word-list=en --strength 6 2",
    "",
]
HELP_EN_STATUSES = [
    "Exit status:",
    "  0  success",
    "  1  the input ended during a question, the random source failed, out of",
    "     memory, standard output could not be written, a file could not be",
    "     opened, written or replaced, or the clipboard could not be used (in",
    "     the dialogue after that pass's finish question)",
    "  2  LENGTH or COUNT is not a number in the range of 32 bits, an unknown",
    "     option, an option without its value, options that do not go together,",
    "     --every-class or a minimum that cannot be met (too short, a class the",
    "     pool lacks, met less than once in 10000 draws), no characters left,",
    "     a word list file that cannot be read, is not a word list or is the",
    "     --output file, or --copy of bytes outside ASCII or of more than 1 MiB",
]


def help_en(default_list):
    """The English help, which names the list a run without --word-list uses."""
    return (HELP_EN_HEAD + (HELP_EN_WINDOWS_EXAMPLES if ON_WINDOWS else HELP_EN_POSIX_EXAMPLES) +
            HELP_EN_WORD_EXAMPLES + ["Without --word-list the words here are of the list %s." % default_list, ""] +
            HELP_EN_STATUSES)


VERSION_EN = ["veltrane 1.0.0", "Licence: MIT (Copyright (c) 2026 the Veltrane authors)"]
USAGE_EN = ("Usage: veltrane [OPTION...] [LENGTH [COUNT [SYMBOLS]]]\n"
            "  In SYMBOLS, D N B Y stand for \" % & \\.\n"
            "  Options: --no-look-alikes --every-class --min-digits=N --min-upper=N\n"
            "    --min-lower=N --min-symbols=N --strength --quiet --output=FILE --copy\n"
            "    --clear-after=SECONDS --no-digits --no-upper --no-lower --exclude=CHARS\n"
            "    --all-symbols --no-symbols --words --word-list=NAME --separator=TEXT\n"
            "    --separator-from=CHARS --capitalize --lang=ja|en --help --version\n"
            "    --completion=SHELL\n")

# The environments and options that ask for English, with the word list
# they make the default (the locale's language's, or --lang's), and those
# that ask for the Japanese texts with the encoding they are then in (on
# Windows always code page 932).
ENGLISH = [
    ({"LANG": "en_US.UTF-8"}, [], "en"),
    ({"LANGUAGE": "en", "LANG": "ja_JP.UTF-8"}, [], "ja"),
    ({"LC_MESSAGES": "de_DE.UTF-8"}, [], "de"),
    ({"LC_ALL": "C"}, ["--lang=en"], "en"),
    ({"LANG": "ja_JP.UTF-8"}, ["--lang=ja", "--lang=en"], "en"),
]
JAPANESE = [
    ({"LC_ALL": "C"}, [], "cp932"),
    ({"LC_ALL": "C.UTF-8"}, [], "utf-8"),
    ({"LANG": "ja_JP.UTF-8"}, [], "utf-8"),
    ({"LANGUAGE": "en", "LC_ALL": "C"}, [], "cp932"),
    ({"LANGUAGE": "en", "LANG": "C.UTF-8"}, [], "utf-8"),
    ({"LANGUAGE": "en", "LC_MESSAGES": "POSIX"}, [], "cp932"),
    ({"LANGUAGE": "de:ja", "LANG": "en_US.UTF-8"}, [], "utf-8"),
    ({"LANG": "en_US.UTF-8"}, ["--lang=ja"], "utf-8"),
]
# The runs with no locale variable at all: on POSIX the C locale's texts.
if not ON_WINDOWS:
    JAPANESE.append(({"LANGUAGE": "en"}, [], "cp932"))
else:
    # The choice is the same code on both platforms (and its unit test has
    # every case); under Wine, where every run starts a Windows process, a
    # few of each show that the variables reach it.
    ENGLISH = [ENGLISH[0], ENGLISH[1], ENGLISH[3]]
    JAPANESE = [JAPANESE[0], JAPANESE[2], JAPANESE[6], JAPANESE[7]]
# The locales the Japanese texts are compared in, by encoding.
REFERENCE = {"cp932": {"LC_ALL": "C"}, "utf-8": {"LC_ALL": "C.UTF-8"}}


def codec_of(codec):
    return "cp932" if ON_WINDOWS else codec


def columns(line):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)


def text_lines(data, codec="ascii"):
    return data.decode(codec).split(NEWLINE.decode())


# A dialogue pass with refused answers: a length that is not digits and one
# too large, a symbol menu answer too large, then 3 x 2 with #$ on the screen.
TYPED = b"x 101 3 2 3 1 #$ 0 0\n"
DIALOGUE_EN = [
    BANNER.decode(),
    "Enter the password length (at most 100)", "Enter digits only.",
    "Enter the password length (at most 100)", "The length is too large (at most 100)",
    "Enter the password length (at most 100)",
    "Enter the number of passwords (at most 1000)",
    "The password length is 3.", "The number of passwords is 2.",
    "-- Symbols to use or to exclude --", "[0] Use all symbols", "[1] Type the symbols to use",
    "[2] Type the symbols to exclude", "Enter a number from 0 to 2.",
    "-- Symbols to use or to exclude --", "[0] Use all symbols", "[1] Type the symbols to use",
    "[2] Type the symbols to exclude",
    "Type the symbols to use.", "Symbols used: #$",
    "-- Name of the passwords file --", "[0] Show them on the screen.", "[1] Default file name passwords.txt",
    "Or type the name of a file.",
    "<secret>", "<secret>",
    "-- End or run again --", "[0] End", "[1] Run again", "",
]
PASSWORD = re.compile(b"[%s]{3}" % re.escape(BASE + b"#$"))

# The passphrase dialogue: too many words, too many passphrases, then 4 x 2.
PASSPHRASE_TYPED = b"101 4 1001 2 0 0\n"
PASSPHRASE_DIALOGUE_EN = [
    BANNER.decode(),
    "Enter the number of words in a passphrase (at most 100)", "Too many words (at most 100)",
    "Enter the number of words in a passphrase (at most 100)",
    "Enter the number of passphrases (at most 1000)", "Too many passphrases (at most 1000)",
    "Enter the number of passphrases (at most 1000)",
    "The number of words is 4.", "The number of passphrases is 2.", "The word list is ja (2048 words).",
    "Strength of one passphrase: 44.0 bits.",
    "-- Name of the passwords file --", "[0] Show them on the screen.", "[1] Default file name passwords.txt",
    "Or type the name of a file.",
    "<secret>", "<secret>",
    "-- End or run again --", "[0] End", "[1] Run again", "",
]
PASSPHRASE = re.compile(b"[a-z]+(-[a-z]+){3}")


def masked(data, secret):
    return b"\n".join(b"<secret>" if secret.fullmatch(line) else line for line in data.split(NEWLINE))


USAGE_WORDS_EN = ("Usage: veltrane --words [OPTION...] [WORDS [COUNT]]\n"
                  "  Options: --no-look-alikes --strength --quiet --output=FILE --copy\n"
                  "    --clear-after=SECONDS --words --word-list=NAME --separator=TEXT\n"
                  "    --separator-from=CHARS --capitalize --lang=ja|en --help --version\n"
                  "    --completion=SHELL\n")

# Every refusal and warning: the arguments (with the input, for the end of
# it), the status, the English message, and the usage after it (None: none).
REFUSALS = [
    (["x", "5", ""], b"", 2, 'not a number: argument 1 (password length) "x"', USAGE_EN),
    (["12", "y5", ""], b"", 2, 'not a number: argument 2 (number of passwords) "y5"', USAGE_EN),
    (["--words", "x"], b"", 2, 'not a number: argument 1 (number of words) "x"', USAGE_WORDS_EN),
    (["--words", "4", "y"], b"", 2, 'not a number: argument 2 (number of passphrases) "y"', USAGE_WORDS_EN),
    (["--bogus"], b"", 2, 'unknown option: "--bogus" (see --help)', None),
    (["--every-clas", "12", "5", ""], b"", 2,
     'unknown option: "--every-clas"; did you mean --every-class?\nSee --help for the options.', None),
    (["--no-lookalikes"], b"", 2, 'unknown option: "--no-lookalikes"; did you mean --no-look-alikes?\n'
     'See --help for the options.',
     None),
    (["--min-digit=2", "12", "5", ""], b"", 2,
     'unknown option: "--min-digit=2"; did you mean --min-digits=2?\nSee --help for the options.', None),
    (["--quiet", "--output"], b"", 2, 'option needs a value: "--output"', USAGE_EN),
    (["--capitalize", "6", "2"], b"", 2, 'option works only with --words: "--capitalize"', USAGE_EN),
    (["--words", "--no-digits", "6"], b"", 2, 'option does not work with --words: "--no-digits"', USAGE_WORDS_EN),
    (["--words", "6", "2", "x"], b"", 2, 'at most 2 arguments with --words: argument 3 "x"', USAGE_WORDS_EN),
    (["--no-symbols", "--all-symbols"], b"", 2, 'option does not work with --all-symbols: "--no-symbols"', USAGE_EN),
    (["--every-class", "2", "5", ""], b"", 2,
     "--every-class needs a password length of at least 3 (for one digit, one upper-case letter, one lower-case"
     " letter).", None),
    (["--every-class", "3", "5", "#"], b"", 2,
     "--every-class needs a password length of at least 4 (for one digit, one upper-case letter, one lower-case"
     " letter, one symbol).", None),
    (["--no-digits", "--no-upper", "--no-lower", "5", "5", ""], b"", 2,
     "no characters are left for the passwords.", None),
    (["--words", "--word-list=no-such-list.txt", "3", "1"], b"", 2,
     'word list file "no-such-list.txt" cannot be read (No such file or directory).', None),
    (["--min-digits=101", "12", "5", ""], b"", 2, 'option needs a number from 0 to 100: "--min-digits=101"', USAGE_EN),
    (["--no-digits", "--min-digits=1", "12", "5", ""], b"", 2,
     "--min-digits cannot be met: the pool holds no digits.", None),
    (["--min-digits=3", "--min-symbols=2", "4", "5", "#"], b"", 2,
     "the class rules need a password length of at least 5 (at least: digits 3, symbols 2).", None),
    (["--words", "--separator=-", "--separator-from=01", "3", "1"], b"", 2,
     'option does not work with --separator: "--separator-from"', USAGE_WORDS_EN),
    (["--clear-after=5", "12", "5", ""], b"", 2, 'option works only with --copy: "--clear-after"', USAGE_EN),
    (["--copy", "--clear-after=9000", "12", "5", ""], b"", 2,
     'option needs a number of seconds from 0 to 3600: "--clear-after=9000"', USAGE_EN),
    (["--copy", "1", "600000", ""], b"", 2, "--copy copies at most 1 MiB, and this job may come to more.", None),
    ([], b"12\n", 1,
     "the input ended at the question of the number of passwords: give the number as the second argument.", None),
    (["12", "5"], b"x y\n", 1, "the input ended at the symbol question: give the symbols as the third argument%s, "
     "or --no-symbols or --all-symbols." % ("" if ON_WINDOWS else " ('' for none)"), None),
    (["--words"], b"", 1,
     "the input ended at the question of the number of words: give the number as the first argument.", None),
    ([], b"3 0 0 0\n", 1,
     "the input ended at the finish question: answer 0 to end the run.", None),
    (["--quiet", "12x", "0", ""], b"", 0,
     'argument 1 (password length) "12x" is read as 12 (the text after the digits, "x", is ignored).', None),
    (["--quiet", "--words", "3", "0y"], b"", 0,
     'argument 2 (number of passphrases) "0y" is read as 0 (the text after the digits, "y", is ignored).', None),
    (["--quiet", "1", "0", "", "extra"], b"", 0, 'unused argument (ignored): argument 4 "extra"', None),
    (["--quiet", "1", "0", "--strength"], b"", 0,
     'argument 3 "--strength" was read as symbols (options go before the first argument).', None),
]


def shown_message(text, usage):
    """What standard error shows of an English message and the usage after it."""
    shown = [line for k, text_line in enumerate(text.split("\n"))
             for line in wrapped(("veltrane: " if k == 0 else "") + text_line)]
    return ("\n".join(shown) + "\n" + (usage or "")).replace("\n", NEWLINE.decode())

def run_with(options, args, stdin=b"", environment=None):
    with workdir() as wd:
        return run(options + args, stdin=stdin, cwd=wd, locale=environment)


class english_texts(unittest.TestCase):
    def test_a_dialogue_pass_is_in_english(self):
        for environment, options, default_list in ENGLISH:
            with self.subTest(environment=environment, options=options):
                result = run_with(options, [], TYPED, environment)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertTrue(result.stdout.isascii())
                self.assertEqual(text_lines(masked(result.stdout, PASSWORD).replace(b"\n", NEWLINE)), DIALOGUE_EN)

    def test_the_dialogues_own_english_names_the_file_and_no_symbols_and_wraps_what_the_pass_cannot(self):
        name = "a-file-name-of-forty-characters-1234.txt"
        menu = ["-- Symbols to use or to exclude --", "[0] Use all symbols", "[1] Type the symbols to use",
                "[2] Type the symbols to exclude"]
        destination = ["-- Name of the passwords file --", "[0] Show them on the screen.",
                       "[1] Default file name passwords.txt", "Or type the name of a file."]
        finish = ["-- End or run again --", "[0] End", "[1] Run again"]
        all_used = "Symbols used: " + SYMBOLS.decode()
        for options, typed, shown in [
                ([], b"4 1 1 abc " + name.encode() + b" 0\n",
                 [BANNER.decode(), "Enter the password length (at most 100)",
                  "Enter the number of passwords (at most 1000)", "The password length is 4.",
                  "The number of passwords is 1."] + menu + ["Type the symbols to use.", "Symbols used: (none)"] +
                 destination + ['The file "%s" is written.' % name] + finish),
                # What a pass of the dialogue cannot give stands on lines of at most 80 columns, a sentence.
                (["--every-class", "2", "1"], b"0 0 0\n",
                 [BANNER.decode()] + menu + [all_used] + destination +
                  wrapped("--every-class needs a password length of at least 4 (for one digit, one upper-case "
                          "letter, one lower-case letter, one symbol).") + finish),
                (["--min-digits=9", "9", "1"], b"0 0 0\n",
                 [BANNER.decode()] + menu + [all_used] + destination +
                  wrapped("Only about 1 in 572994802 of the passwords drawn would meet the rules, so none are "
                          "generated (make the length longer or the rules looser).") + finish)]:
            with self.subTest(options=options), workdir() as wd:
                result = run(options, stdin=typed, cwd=wd, locale={"LANG": "en_US.UTF-8"})
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(text_lines(result.stdout), shown + [""])
                self.assertEqual([line for line in shown if len(line) > 80], [])

    def test_the_passphrase_dialogue_is_in_english(self):
        for environment, options, default_list in ENGLISH:
            with self.subTest(environment=environment, options=options):
                result = run_with(options, ["--words", "--word-list=ja", "--strength"], PASSPHRASE_TYPED,
                                  environment)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(text_lines(masked(result.stdout, PASSPHRASE).replace(b"\n", NEWLINE)),
                                 PASSPHRASE_DIALOGUE_EN)

    def test_every_refusal_and_warning_is_in_english(self):
        for environment, options, default_list in ENGLISH:
            for args, stdin, status, message, usage in REFUSALS:
                with self.subTest(environment=environment, options=options, args=args):
                    result = run_with(options, args, stdin, environment)
                    self.assertEqual(result.returncode, status, result.stderr)
                    self.assertEqual(result.stderr, shown_message(message, usage).encode("ascii"))
                    self.assertEqual([line for line in text_lines(result.stderr) if len(line) > 80], [])

    @unittest.skipIf(ON_WINDOWS, "makes a symbolic link and a FIFO")
    def test_the_files_refused_are_named_in_english(self):
        for environment, options, default_list in ENGLISH:
            for target, args, status, reason in [
                    ("link", ["3", "1", ""], 1, "a symbolic link; neither followed nor replaced"),
                    ("folder", ["3", "1", ""], 1, "a directory"),
                    ("fifo", ["3", "1", ""], 1, "a named pipe (FIFO)"),
                    ("words.txt", ["--words", "--word-list=words.txt", "3", "1"], 2,
                     'the same file as the word list "words.txt"')]:
                with self.subTest(environment=environment, options=options, target=target), workdir() as wd:
                    os.symlink("elsewhere", os.path.join(wd, "link"))
                    os.mkdir(os.path.join(wd, "folder"))
                    os.mkfifo(os.path.join(wd, "fifo"))
                    with open(os.path.join(wd, "words.txt"), "w") as f:
                        f.write("kiwi\nlime\n")
                    result = run(options + ["--quiet", "--output=" + target] + args, cwd=wd, locale=environment)
                    self.assertEqual(result.returncode, status)
                    self.assertEqual(result.stderr, shown_message('cannot open the file: "%s" (%s)' % (target, reason),
                                                                  None).encode("ascii"))

    def test_the_help_and_the_version_are_in_english_within_80_columns(self):
        for environment, options, default_list in ENGLISH:
            for args, expected in [(["--help"], help_en(default_list)), (["-h", "-z"], help_en(default_list)),
                                   (["--version"], VERSION_EN)]:
                with self.subTest(environment=environment, options=options, args=args):
                    result = run_with(options, args, environment=environment)
                    self.assertEqual((result.returncode, result.stderr), (0, b""))
                    shown = text_lines(result.stdout)
                    self.assertEqual(shown, expected + [""])
                    self.assertEqual([line for line in shown if len(line) > 80], [])

    def test_lang_counts_after_the_help_too(self):
        for args in [["--help", "--lang=en"], ["-h", "--bogus", "--lang=en"], ["--every-class", "--help", "--lang=en"]]:
            with self.subTest(args=args):
                result = run_with([], args, environment={"LC_ALL": "C"})
                self.assertEqual(text_lines(result.stdout), help_en("en") + [""])
        result = run_with([], ["--version", "--lang=en"], environment={"LANG": "ja_JP.UTF-8"})
        self.assertEqual(text_lines(result.stdout), VERSION_EN + [""])
        # After the first positional argument it is an argument like any other.
        result = run_with([], ["--quiet", "1", "1", "", "--lang=en"], environment={"LC_ALL": "C"})
        self.assertFalse(result.stderr.isascii(), result.stderr)


@unittest.skipUnless(ON_WINDOWS, "a symbol text becomes bytes of the ANSI code page on Windows alone")
class code_page_refusals(unittest.TestCase):
    def test_are_in_english(self):
        # Neither code page 1252 (the English host's) nor 932 (the Japanese one's) holds Hangul.
        for environment, options in [({"LANG": "en_US.UTF-8"}, []), ({"LANG": "ja_JP.UTF-8"}, ["--lang=en"])]:
            for args, named in [(["12", "5", "#\ud55c"], "argument 3 (symbols)"),
                                (["--exclude=\ud55c", "12", "5", ""], "--exclude")]:
                with self.subTest(environment=environment, args=args):
                    result = run_with(options, args, environment=environment)
                    self.assertEqual((result.returncode, result.stdout), (2, b""))
                    self.assertEqual(result.stderr, shown_message("a character the ANSI code page does not hold, in %s: "
                                                                  "U+D55C" % named, None).encode("ascii"))


class japanese_texts(unittest.TestCase):
    references = {}

    def reference(self, args, stdin, codec):
        """The run in the reference locale of `codec`, once for each."""
        key = (tuple(args), stdin, codec)
        if key not in self.references:
            self.references[key] = run_with([], args, stdin, REFERENCE[codec])
        return self.references[key]

    def check_same_as_reference(self, args, stdin=b"", secret=None):
        for environment, options, codec in JAPANESE:
            with self.subTest(environment=environment, options=options, args=args):
                reference = self.reference(args, stdin, codec_of(codec))
                result = run_with(options, args, stdin, environment)
                self.assertEqual(result.returncode, reference.returncode, (result.stderr, reference.stderr))
                if secret is None:
                    self.assertEqual(result.stdout, reference.stdout)
                else:
                    self.assertEqual(masked(result.stdout, secret), masked(reference.stdout, secret))
                self.assertEqual(result.stderr, reference.stderr)
                self.assertFalse((result.stdout + result.stderr).isascii())

    def test_a_dialogue_pass_is_todays(self):
        self.check_same_as_reference([], TYPED, PASSWORD)

    def test_the_passphrase_dialogue_is_todays(self):
        self.check_same_as_reference(["--words", "--strength"], PASSPHRASE_TYPED, PASSPHRASE)

    def test_every_refusal_and_warning_is_todays(self):
        for args, stdin, _, _, _ in REFUSALS:
            self.check_same_as_reference(args, stdin)

    def test_the_help_and_the_version_are_todays_within_80_columns(self):
        for args in [["--help"], ["--version"]]:
            self.check_same_as_reference(args)
        for codec in ["cp932"] if ON_WINDOWS else ["cp932", "utf-8"]:
            shown = text_lines(run_with([], ["--help"], environment=REFERENCE[codec]).stdout, codec)
            self.assertEqual([line for line in shown if columns(line) > 80], [])
            self.assertEqual(shown[0], "使い方: veltrane [オプション...] [パスワード桁数 [生成パスワード数 [記号]]]")


class language_option(unittest.TestCase):
    def test_a_value_other_than_ja_and_en_is_refused(self):
        for args, message in [(["--lang=fr", "12", "5", ""], 'veltrane: --lang の値は ja か en です: "fr"'),
                              (["--help", "--lang=EN"], 'veltrane: --lang の値は ja か en です: "EN"'),
                              (["--lang=", "12", "5", ""], 'veltrane: --lang の値は ja か en です: ""'),
                              (["--lang"], 'veltrane: 値が必要なオプションです: "--lang"')]:
            with self.subTest(args=args):
                result = run_with([], args, environment={"LC_ALL": "C.UTF-8"})
                self.assertEqual((result.returncode, result.stdout), (2, b""))
                self.assertTrue(result.stderr.decode(codec_of("utf-8")).startswith(message + NEWLINE.decode()),
                                result.stderr)

    def test_the_last_one_decides(self):
        result = run_with([], ["--lang=en", "--lang=ja", "--version"], environment={"LANG": "en_US.UTF-8"})
        self.assertFalse(result.stdout.isascii())

    def test_the_last_one_decides_where_the_reading_stops_early(self):
        # Each stop ends the reading of the options; the --lang options after
        # it still count, and the last one, before or after it, decides.
        stops = [(["--no-such"], 2, "stderr", ['veltrane: unknown option: "--no-such" (see --help)']),
                 (["--help"], 0, "stdout", help_en("en")), (["-h"], 0, "stdout", help_en("en")),
                 (["--version"], 0, "stdout", VERSION_EN),
                 (["--completion=nope"], 2, "stderr", ['veltrane: no completion script for the shell: "nope"'])]
        for stop, status, stream, english in stops:
            for before, after, in_english in [([], ["--lang=ja", "--lang=en"], True),
                                              (["--lang=ja"], ["--lang=en"], True),
                                              (["--lang=en"], ["--lang=ja"], False),
                                              ([], ["--lang=en", "--lang=ja"], False)]:
                with self.subTest(args=before + stop + after):
                    result = run_with([], before + stop + after, environment={"LC_ALL": "C"})
                    self.assertEqual(result.returncode, status, result.stderr)
                    shown = getattr(result, stream)
                    if in_english:
                        self.assertEqual(shown.split(NEWLINE)[:len(english)], [line.encode() for line in english])
                    else:
                        self.assertFalse(shown.isascii(), shown[:80])


if __name__ == "__main__":
    unittest.main()
