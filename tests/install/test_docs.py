"""The README sessions and the manual page's quotations, against what the
built program really writes (the English documents in an English locale, the
Japanese ones in a Japanese one); the licence, the package's copyright and
changelog, and the Japanese manual page against their counterparts."""
import os
import re
import resource
import shlex
import subprocess
import sys
import tempfile
import unicodedata
import unittest

from common import (BANNER, BASE, CHANGELOG, COPYRIGHT, JAPANESE_MANUAL_PAGE, LICENSE, MAINTAINER, MANUAL_PAGE,
                    SOURCE_DIR, VERSION, program_options, read, time_limit)
from desktop_session import become_subreaper, end_leftovers, session, tools_missing

sys.path.insert(0, os.path.join(SOURCE_DIR, "cmake"))
import unicode_data  # noqa: E402

# The Unicode Character Database the build read its tables from.
UNICODE = unicode_data.database(os.environ.get("VELTRANE_UNICODE_DATA", "/usr/share/unicode"))

PROGRAM = os.environ["VELTRANE"]

# The locale each language's documents are read in: the English texts are
# ASCII whether or not the locale is installed; the Japanese ones UTF-8.
ENGLISH, JAPANESE = "en_US.UTF-8", "C.UTF-8"


def locale_of(document):
    """The locale a document's examples show the program in."""
    name = os.path.basename(document)
    japanese = name == "README.ja.md" or os.path.basename(os.path.dirname(document)) == "ja"
    return JAPANESE if japanese else ENGLISH


def program_env(locale, extra=None):
    env = {k: v for k, v in os.environ.items() if k not in ("LC_MESSAGES", "LANGUAGE")}
    env.update(LC_ALL=locale)
    env.update(extra or {})
    return env


def program_output(args, stdin, cwd, locale=JAPANESE, file_size_limit=None):
    """What the program shows in a UTF-8 locale, as the READMEs and the page quote it."""
    def limit():
        resource.setrlimit(resource.RLIMIT_FSIZE, (file_size_limit, file_size_limit))

    result = subprocess.run([PROGRAM] + args, input=stdin, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, cwd=cwd, timeout=time_limit(60), env=program_env(locale),
                            preexec_fn=limit if file_size_limit is not None else None)
    return result.returncode, result.stdout.decode("utf-8")


def terminal_output(args, stdin=b"", cwd=None, locale=JAPANESE, env=None):
    """What a UTF-8 terminal shows for a run: standard error in the same
    stream. Without `cwd` the run has a folder of its own, which it must
    leave empty."""
    if cwd is None:
        with tempfile.TemporaryDirectory(prefix="veltrane-docs-") as folder:
            shown = terminal_output(args, stdin, folder, locale, env)
            assert not os.listdir(folder), "%s wrote %s" % (args, os.listdir(folder))
        return shown
    result = subprocess.run([PROGRAM] + args, input=stdin, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            cwd=cwd, timeout=time_limit(60), env=program_env(locale, env))
    return result.returncode, result.stdout.decode("utf-8")


def split_command(command):
    """The variables set before a documented `veltrane` command line, and its words."""
    words = shlex.split(command)
    env = {}
    while words and re.fullmatch(r"[A-Z_]+=\S*", words[0]):
        name, value = words.pop(0).split("=", 1)
        env[name] = value
    return env, words


def is_program_command(command):
    return split_command(command)[1][:1] == ["veltrane"]


def readme_session(readme, command):
    """The lines of the example in `readme` that starts with `$ command`."""
    lines = read(os.path.join(SOURCE_DIR, readme)).decode().split("\n")
    start = lines.index("    $ " + command) + 1
    session = []
    for line in lines[start:]:
        if not line.startswith("    ") or line.startswith("    $ "):
            break
        session.append(line[4:])
    return session


def mask_passwords(lines, length, alphabet):
    pattern = re.compile("[%s]{%d}$" % (re.escape(alphabet), length))
    return ["<password>" if pattern.match(line) else line for line in lines]


# The READMEs' dialogue sessions: the command, the lines typed, and whether
# a line is one of the pass's passwords or passphrases.
DIALOGUES = [
    ("./build/release/src/veltrane", ["12", "3", "1", "#$%", "0", "0"],
     lambda line: re.fullmatch("[%s]{12}" % re.escape(BASE.decode() + "#$%"), line)),
    ("veltrane --words --word-list=ja --strength", ["4", "3", "0", "0"],
     lambda line: re.fullmatch("[a-z]+(-[a-z]+){3}", line)),
]


class readme_examples(unittest.TestCase):
    def test_dialogue_sessions_are_what_the_program_shows(self):
        for command, typed, is_secret in DIALOGUES:
            for readme in ["README.md", "README.ja.md"]:
                with tempfile.TemporaryDirectory() as wd:
                    status, out = program_output(shlex.split(command)[1:], (" ".join(typed) + "\n").encode(), wd,
                                                 locale_of(readme))
                self.assertEqual(status, 0, command)
                shown = ["<secret>" if is_secret(line) else line for line in out.split("\n")[:-1]]
                self.assertEqual(shown.count("<secret>"), int(typed[1]), command)
                with self.subTest(readme=readme, command=command):
                    session = readme_session(readme, command)
                    # The terminal echoes the typed answers, in order, on lines of their own.
                    answers = [line for line in session if line in typed]
                    self.assertEqual(answers, typed)
                    screen = [line for line in session if line not in typed]
                    self.assertEqual(["<secret>" if is_secret(line) else line for line in screen], shown)

    def test_command_line_sessions_have_the_program_shape(self):
        for readme, command, length, count, alphabet in [
            ("README.md", "veltrane 12 5 '#$'", 12, 5, "#$"),
            ("README.md", "veltrane 10 2 DNBY", 10, 2, "\"%&\\"),
            ("README.ja.md", "veltrane 12 5 '#$'", 12, 5, "#$"),
            ("README.ja.md", "veltrane 10 2 DNBY", 10, 2, "\"%&\\"),
        ]:
            with self.subTest(readme=readme, command=command):
                session = readme_session(readme, command)
                self.assertEqual(session[0], BANNER.decode())
                self.assertEqual(mask_passwords(session[1:], length, BASE.decode() + alphabet),
                                 ["<password>"] * count)


def kinds(data):
    return {"digit" if 0x30 <= b <= 0x39 else "upper" if 0x41 <= b <= 0x5A else
            "lower" if 0x61 <= b <= 0x7A else "other" for b in data}


SYMBOLS = b"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"
CLASSES = {"--no-digits": b"0123456789", "--no-upper": b"ABCDEFGHIJKLMNOPQRSTUVWXYZ",
           "--no-lower": b"abcdefghijklmnopqrstuvwxyz"}


def password_rule(args):
    """For a command line with options: whether a line is a password it may
    print (its length, bytes of its pool, every class when asked)."""
    options = [a for a in args if a.startswith("--")]
    length = args[len(options)]
    if "--all-symbols" in options:
        symbols = SYMBOLS.decode()
    elif "--no-symbols" in options:
        symbols = ""
    else:
        symbols = args[len(options) + 2]
    pool = set(BASE) - {b for o in options for b in CLASSES.get(o, b"")}
    pool |= set(symbols.encode()) | {b'"'[0] for c in symbols if c == "D"} | \
        {b"%"[0] for c in symbols if c == "N"} | {b"&"[0] for c in symbols if c == "B"} | \
        {b"\\"[0] for c in symbols if c == "Y"}
    if "--all-symbols" not in options:
        pool -= {ord(" ")} | {ord(c) for c in "DNBY" if c in symbols}
        pool |= set(symbols.encode()) & set(BASE)
    if "--no-look-alikes" in options:
        pool -= set(b"0Oo1Il|")
    pool -= {b for o in options if o.startswith("--exclude=") for b in o[len("--exclude="):].encode()}
    every_class = "--every-class" in options
    minimums = {kind: int(option_value(options, "--min-%s=" % name, "0"))
                for kind, name in [("digit", "digits"), ("upper", "upper"), ("lower", "lower"), ("other", "symbols")]}

    def is_password(line):
        data = line.encode()
        held = {kind: sum(1 for b in data if kinds(bytes([b])) == {kind}) for kind in minimums}
        return (len(data) == int(length) and set(data) <= pool and
                (not every_class or kinds(data) == kinds(bytes(pool))) and
                all(held[kind] >= n for kind, n in minimums.items()))
    return is_password


# The built-in lists and their files, in the order of the help.
WORD_LISTS = {name: os.path.join(SOURCE_DIR, "data", "words", file) for name, file in [
    ("ja", "ja-romaji.txt"), ("ja-kana", "bip39-japanese.txt"), ("en", "eff_large_wordlist.txt"),
    ("en-short", "eff_short_wordlist_1.txt"), ("de", "wordlist_de_8k.txt"), ("es", "bip39-spanish.txt"),
    ("fr", "bip39-french.txt"), ("it", "bip39-italian.txt"), ("ko", "bip39-korean.txt"),
    ("pt-br", "wordlist_pt-br.txt"), ("zh-hans", "bip39-chinese-simplified.txt"),
    ("zh-hant", "bip39-chinese-traditional.txt")]}
# The list of a run without --word-list in each document locale: the help's
# examples may leave it out; the documents' examples name theirs.
DEFAULT_LISTS = {ENGLISH: "en", JAPANESE: "ja"}


def option_value(options, name, default):
    values = [o[len(name):] for o in options if o.startswith(name)]
    return values[-1] if values else default


def passphrase_rule(args, wd, default_list):
    """For a command line with --words: whether a line is a passphrase it may
    print (LENGTH words of its list as they are printed, joined by the
    separator). A list file is read from `wd`, as the program reads it, its
    words composed (NFC)."""
    options = [a for a in args if a.startswith("--")]
    length = int(args[len(options)])
    name = option_value(options, "--word-list=", default_list)
    with open(WORD_LISTS.get(name, os.path.join(wd, name)), "rb") as f:
        listed = [UNICODE.nfc(line.strip().decode()) for line in f.read().split(b"\n") if line.strip()]
    words = set()
    for word in listed:
        if "--capitalize" in options:
            word = UNICODE.upper_first(word)
        if "--no-look-alikes" not in options or not set(word) & set("0Oo1Il|"):
            words.add(word)
    # Longer words first, so that a word that begins another does not end the match early.
    word = "(?:%s)" % "|".join(re.escape(w) for w in sorted(words, key=len, reverse=True))
    separator = re.escape(option_value(options, "--separator=", "-"))
    drawn = option_value(options, "--separator-from=", None)
    if drawn is not None:
        if "--no-look-alikes" in options:
            drawn = "".join(c for c in drawn if c not in "0Oo1Il|")
        separator = "[%s]" % "".join(re.escape(c) for c in drawn)
    pattern = re.compile("%s(?:%s%s){%d}" % (word, separator, word, length - 1))
    return lambda line: bool(pattern.fullmatch(line))


def line_rule(args, wd, locale):
    """Whether a line is one of the secrets a command line may print."""
    return passphrase_rule(args, wd, DEFAULT_LISTS[locale]) if "--words" in args else password_rule(args)


def manual_examples(page):
    """The manual page's displays that start with a command line, unescaped."""
    unescape = [("\\-", "-"), ("\\(aq", "'"), ("\\(dq", '"'), ("\\e", "\\")]
    examples = []
    for display in requests_and_examples(read(page).decode())[0]:
        lines = []
        for line in display:
            for escaped, plain in unescape:
                line = line.replace(escaped, plain)
            lines.append(line)
        examples += display_examples(lines)
    return examples


def display_examples(lines):
    """The `$ veltrane` commands of a display, each with the lines it shows
    and the commands before it in the display that prepare its files; a
    command line that ends in a backslash goes on in the next."""
    joined = []
    for line in lines:
        if joined and joined[-1].startswith("$ ") and joined[-1].endswith(" \\"):
            joined[-1] = joined[-1][:-1] + line.lstrip()
        else:
            joined.append(line)
    lines = joined
    examples, setup = [], []
    starts = [k for k, line in enumerate(lines) if line.startswith("$ ")] + [len(lines)]
    for start, end in zip(starts, starts[1:]):
        command = lines[start][2:]
        if is_program_command(command):
            examples.append((command, lines[start + 1:end], list(setup)))
        else:
            setup.append(command)
    return examples


def readme_displays(readme):
    """The displays of a README (its indented blocks), without the indent."""
    displays, display = [], []
    for line in read(os.path.join(SOURCE_DIR, readme)).decode().split("\n") + [""]:
        if line.startswith("    "):
            display.append(line[4:])
        elif display and line:
            displays.append(display)
            display = []
    return displays


class option_examples(unittest.TestCase):
    """The documents' examples, run; those of --copy on a desktop session of
    the suite's (Xvfb and xclip), whose clipboard must then hold what they
    copied."""

    desktop = None

    @classmethod
    def tearDownClass(cls):
        if cls.desktop is not None:
            cls.desktop.close()

    def clipboard_session(self):
        """The desktop the --copy examples run on; skips the test without it."""
        missing = tools_missing("xclip")
        if missing:
            self.skipTest("the --copy examples need %s" % ", ".join(missing))
        if option_examples.desktop is None:
            become_subreaper()
            option_examples.desktop = session("xclip")
        return option_examples.desktop

    def check_example(self, where, command, session, setup=()):
        """Runs a documented command line, in the locale of the document it
        is in; with `session` None, checks what it prints against the rule
        alone."""
        env, words = split_command(command)
        args = words[1:]
        # Every passphrase example of the documents names its list, so that
        # both languages' documents show the same lines.
        if "--words" in args and where != "--help":
            self.assertTrue([a for a in args if a.startswith("--word-list=")], (where, command))
        if "--copy" in args:
            return self.check_copy_example(where, args, env, session)
        if "--version" in args or "--help" in args:
            status, out = terminal_output(args, locale=locale_of(where), env=env)
            self.assertEqual((status, out.split("\n")[:-1]), (0, session), (where, command))
            return
        with tempfile.TemporaryDirectory() as wd:
            for step in setup:
                subprocess.run(["bash", "-c", step], cwd=wd, check=True, timeout=time_limit(60))
            status, out = terminal_output(args, cwd=wd, locale=locale_of(where), env=env)
            is_secret = line_rule(args, wd, locale_of(where))
            count = int(args[len([a for a in args if a.startswith("--")]) + 1])
            outputs = [a[len("--output="):] for a in args if a.startswith("--output=")]
            for name in outputs:
                # The file is private and holds COUNT passwords.
                path = os.path.join(wd, name)
                self.assertEqual(os.stat(path).st_mode & 0o777, 0o600, (where, command))
                with open(path, encoding="utf-8") as f:
                    written = f.read().split("\n")
                self.assertEqual(written[-1], "")
                self.assertEqual(len(written) - 1, count, (where, command))
                self.assertTrue(all(is_secret(line) for line in written[:-1]), (where, command))
        self.assertEqual(status, 0, (where, command, out))
        shown = out.split("\n")[:-1]
        if session is None:
            secrets = [line for line in shown if is_secret(line)]
            self.assertEqual(len(secrets), 0 if outputs else count, (where, command, shown))
            return
        self.assertEqual(len(session), len(shown), (where, command, shown))
        for written, real in zip(session, shown):
            if written != real:
                self.assertTrue(is_secret(written) and is_secret(real), (where, command, written, real))

    def check_copy_example(self, where, args, env, session):
        """Runs an example of --copy: it shows what `session` says (none of
        the passwords when None) and the clipboard holds COUNT of them."""
        desktop = self.clipboard_session()
        marker = b"before the example"
        desktop.copy(marker)
        status, out = terminal_output(args, locale=locale_of(where), env=dict(env, **desktop.env))
        self.assertEqual(status, 0, (where, args, out))
        try:
            copied = desktop.wait_for(lambda held: held != marker).decode("utf-8").split("\n")
        finally:
            end_leftovers(keep={desktop.server.pid})
        is_secret = line_rule(args, None, locale_of(where))
        count = int(args[len([a for a in args if a.startswith("--")]) + 1])
        self.assertEqual(len(copied), count, (where, args, copied))
        self.assertTrue(all(is_secret(line) for line in copied), (where, args, copied))
        shown = out.split("\n")[:-1]
        self.assertFalse([line for line in shown if line in copied], (where, args, shown))
        if session is not None:
            self.assertEqual(shown, session, (where, args))

    def test_each_option_has_an_example_the_program_bears_out(self):
        seen = set()
        dialogues = ["$ " + command for command, _, _ in DIALOGUES]
        for readme in ["README.md", "README.ja.md"]:
            for display in readme_displays(readme):
                if display[0] in dialogues:
                    continue
                for command, session, setup in display_examples(display):
                    if "--" in command:
                        with self.subTest(readme=readme, command=command):
                            self.check_example(readme, command, session, setup)
                        seen |= {(readme, a) for a in shlex.split(command) if a.startswith("--")}
        for page in [MANUAL_PAGE, JAPANESE_MANUAL_PAGE]:
            for command, session, setup in manual_examples(page):
                if "--" in command:
                    with self.subTest(page=page, command=command):
                        self.check_example(page, command, session, setup)
                    seen |= {(page, a) for a in shlex.split(command) if a.startswith("--")}
        for where in ["README.md", "README.ja.md", MANUAL_PAGE, JAPANESE_MANUAL_PAGE]:
            for option in ["--no-look-alikes", "--every-class", "--strength", "--quiet", "--output=initial.txt",
                           "--no-digits", "--no-upper", "--no-lower", "--exclude=XYZ", "--all-symbols",
                           "--words", "--word-list=en", "--word-list=fruit.txt", "--separator=7", "--separator=",
                           "--capitalize", "--min-digits=2", "--min-symbols=1", "--separator-from=0123456789",
                           "--no-symbols", "--lang=en", "--version", "--copy"]:
                self.assertIn((where, option), seen, "an example of %s in %s" % (option, where))

    def test_the_examples_of_the_help_do_what_they_say(self):
        for locale in [JAPANESE, ENGLISH]:
            status, shown = terminal_output(["--help"], locale=locale)
            self.assertEqual(status, 0)
            examples = [line.strip() for line in shown.split("\n") if line.startswith("  veltrane --")]
            self.assertTrue([e for e in examples if "--words" in e], examples)
            for command in examples:
                with self.subTest(locale=locale, command=command):
                    self.check_example("--help", command, None)

    def test_the_windows_examples_need_no_shell_and_do_what_they_say(self):
        """The examples for cmd and PowerShell (`C:\\> veltrane ...`) hold nothing
        either shell would read otherwise than as words split at spaces; run
        here as those words, and under Wine's cmd by the Windows suite."""
        found = []
        for where in ["README.md", "README.ja.md", MANUAL_PAGE, JAPANESE_MANUAL_PAGE]:
            text = read(os.path.join(SOURCE_DIR, where)).decode().replace("C:\\e>", "C:\\>").replace("\\-", "-")
            for line in text.split("\n"):
                if line.strip().startswith("C:\\> veltrane "):
                    found.append((where, line.strip()[len("C:\\> "):]))
        self.assertEqual(len(found), 10, found)
        for where, command in found:
            with self.subTest(where=where, command=command):
                self.assertIsNone(re.search(r"[\"'`$%&|<>()^;@{}]", command), command)
                self.check_example(where, command, None)


class provisioning_pipeline(unittest.TestCase):
    def test_the_pipeline_pairs_each_account_with_a_password(self):
        accounts = ["user%03d" % k for k in range(300)]
        commands = []
        for readme in ["README.md", "README.ja.md"]:
            lines = read(os.path.join(SOURCE_DIR, readme)).decode().split("\n")
            commands += [line[len("    $ "):] for line in lines if line.startswith("    $ paste ")]
        for page in [MANUAL_PAGE, JAPANESE_MANUAL_PAGE]:
            for display in requests_and_examples(read(page).decode())[0]:
                commands += [line.replace("\\-", "-").replace("\\(aq", "'")
                             for line in display if line.startswith("paste ")]
        self.assertEqual(len(commands), 4, commands)
        for command in commands:
            with self.subTest(command=command), tempfile.TemporaryDirectory() as wd:
                with open(os.path.join(wd, "users.txt"), "w") as f:
                    f.write("".join(a + "\n" for a in accounts))
                # chpasswd reads "name:password" lines; cat shows them instead.
                shell = command.replace("chpasswd", "cat")
                shell = shell.replace("veltrane ", shlex.quote(PROGRAM) + " ", 1)
                result = subprocess.run(["bash", "-c", shell], cwd=wd, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, timeout=time_limit(60))
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr, b"")
                pairs = [line.split(":") for line in result.stdout.decode().split("\n")[:-1]]
                self.assertEqual([p[0] for p in pairs], accounts)
                self.assertTrue(all(len(p) == 2 and re.fullmatch("[0-9A-Za-z]{12}", p[1]) for p in pairs), pairs)


# The lines of the English dialogue that its Japanese, whose texts keep
# their bytes, does not have: the destination menu's last.
ENGLISH_DIALOGUE_ALONE = ["Or type the name of a file."]


def without_english_alone(lines):
    return [line for line in lines if line.strip() not in ENGLISH_DIALOGUE_ALONE]


def untranslated_differences(english, japanese):
    """The pairs of displayed lines that differ although the Japanese one holds
    no Japanese: a line of the program's texts is Japanese in the Japanese
    document and English in the English one; every other line is the same."""
    return [(e, j) for e, j in zip(english, japanese) if e != j and j.isascii()]


def readme_structure(readme):
    """What must be the same in both READMEs: the heading levels in order, the
    displayed lines (commands and sessions) but the synopsis, whose words are
    translated, and the number of rows of each table."""
    lines = read(os.path.join(SOURCE_DIR, readme)).decode().split("\n")
    headings = [line.split(" ")[0] for line in lines if line.startswith("#")]
    displays = [line.strip() for line in lines
                if line.startswith("    ") and not line.strip().startswith("veltrane ")]
    tables, rows = [], 0
    for line in lines + [""]:
        if line.startswith("|"):
            rows += 1
        elif rows:
            tables.append(rows)
            rows = 0
    return headings, displays, tables


class readme_translation(unittest.TestCase):
    def test_japanese_readme_has_the_english_sections_displays_and_tables(self):
        headings, displays, tables = readme_structure("README.md")
        english = headings, without_english_alone(displays), tables
        japanese = readme_structure("README.ja.md")
        self.assertEqual(japanese[0], english[0])
        self.assertEqual(japanese[2], english[2])
        self.assertEqual(len(japanese[1]), len(english[1]))
        self.assertEqual(untranslated_differences(english[1], japanese[1]), [])
        self.assertIn("$ ./build/release/src/veltrane", english[1])


def without_joins(page):
    """The page without the escapes that join a line to the next (\\c) and
    mark a break point (\\:), which write nothing."""
    return page.replace("\\:", "").replace("\\c", "")


def quoted_japanese(page):
    """The pieces of the manual page that quote the program's Japanese texts;
    the romaji rules quote the kana of the word list instead."""
    pieces, romaji = [], False
    for line in without_joins(page).replace("\\-", "-").split("\n"):
        if line.startswith((".SH", ".SS")):
            romaji = line == ".SS Romaji"
        if line.isascii() or romaji:
            continue
        line = re.sub(r"^\.[A-Z]+\s+", "", line)
        for piece in re.split(r'\\\(lq|\\\(rq|"', line):
            piece = piece.strip()
            if not piece.isascii():
                pieces.append(piece)
    return pieces


def quoted_english(page):
    """The English page's quotations of the program's texts: what stands
    between \\(lq and \\(rq in a font request, the quoted echoes of .RB and
    .BR (a piece with a space that is no option), and the questions that tag
    the dialogue's paragraphs."""
    pieces, section, after_tag = [], "", False
    for line in page.replace("\\-", "-").split("\n"):
        if line.startswith(".SH "):
            section = line[4:]
        request = re.match(r"\.(RB|BR) (.*)$", line)
        if section not in ("DIALOGUE", "OPTIONS", "PASSPHRASES"):
            pass
        elif request:
            inner = re.search(r"\\\(lq (.*) \\\(rq", request.group(2))
            if inner:
                pieces.append(inner.group(1).strip('"'))
            else:
                pieces += [q for q in re.findall(r'"([^"]+)"', request.group(2))
                           if " " in q.strip() and not q.startswith("-")]
        elif after_tag and section == "DIALOGUE" and line.startswith(".B "):
            pieces.append(line[3:])
        after_tag = line == ".TP"
    return pieces


def bold_japanese(page):
    """The bold arguments of the font requests (.B, .BR, .RB) that are not
    ASCII: how either manual page sets the program's texts apart from its own
    words, which in the Japanese page are Japanese too."""
    pieces = []
    for line in without_joins(page).replace("\\-", "-").replace("\\(lq", "\u201c").replace("\\(rq", "\u201d").split("\n"):
        request = re.match(r"\.(B|BR|RB)\s+(.*)$", line)
        if not request:
            continue
        arguments = shlex.split(request.group(2))
        if request.group(1) == "B":
            arguments = [" ".join(arguments)]
        # .B and .BR set the first argument in bold, .RB the second; they alternate.
        pieces += [piece for piece in arguments[int(request.group(1) == "RB")::2] if not piece.isascii()]
    return pieces


def markdown_sections(readme, headings):
    """The lines of the sections under `headings`, without their displays."""
    lines, taken, inside = read(os.path.join(SOURCE_DIR, readme)).decode().split("\n"), [], False
    for line in lines:
        if line.startswith("#"):
            inside = line in headings
        elif inside and not line.startswith("    "):
            taken.append(line)
    return taken


def without_enclosing_punctuation(word):
    """A word of prose without the comma or semicolon after it and the
    parentheses around it, but the program's own ones: "(100桁以下)"."""
    word = word.rstrip(",;")
    if word.count(")") > word.count("("):
        word = word[:-1]
    if word.count("(") > word.count(")"):
        word = word[1:]
    if word.startswith("(") and word.endswith(")") and word[1:-1].count("(") == word[1:-1].count(")"):
        word = word[1:-1]
    return word.rstrip(",;")


def readme_program_texts(readme):
    """The program's texts that a README's sections on the dialogue and the
    passwords file quote: the questions of the table's first column, and in
    the other cells and the prose the Japanese between 「」 (README.ja.md) or
    the English between double quotes (README.md). Code spans hold answers
    and file names."""
    headings = {"README.md": ["## The dialogue", "## Passphrases", "## Where the passwords go"],
                "README.ja.md": ["## 対話モード", "## パスフレーズ", "## パスワードの出力先"]}[readme]
    pieces = []
    lines = markdown_sections(readme, headings)
    for line, before in zip(lines, [""] + lines):
        line = re.sub(r"`[^`]*`", "", line)
        if line.startswith("| ") and before.startswith("|"):
            question, line = line[2:].split(" | ", 1)
            pieces.append(question)
        if readme == "README.ja.md":
            pieces += re.findall(r"「([^」]*)」", line)
        else:
            pieces += re.findall(r'"([^"]+)"', line)
    return [piece for piece in pieces if (readme == "README.md") == piece.isascii()]


def paragraph_with(text, marker, breaks):
    """The paragraph of `text` that holds `marker`: in Markdown (no `breaks`)
    the lines between blank ones, in a manual page the lines from one request
    of `breaks` to the next."""
    if breaks:
        paragraphs = re.split(r"\n(?=%s)" % "|".join(re.escape(b) for b in breaks), text)
    else:
        paragraphs = text.split("\n\n")
    found = [paragraph for paragraph in paragraphs if marker in paragraph]
    return found[0] if found else ""


# Each question: its prompt's last line, and answers that refuse it once,
# above its range, and then take the pass to its end.
QUESTIONS = [
    ("length", "パスワード桁数を入力して下さい(100桁以下)", "Enter the password length (at most 100)",
     "101 5 2 0 0 0"),
    ("count", "生成パスワード数を入力して下さい(1000個以下)", "Enter the number of passwords (at most 1000)",
     "5 1001 2 0 0 0"),
    ("symbol menu", "[2] 除外記号入力", "[2] Type the symbols to exclude", "5 2 3 0 0 0"),
    ("finish menu", "[1] 再実行", "[1] Run again", "5 2 0 0 2 0"),
    ("words", "パスフレーズの単語数を入力して下さい(100語以下)",
     "Enter the number of words in a passphrase (at most 100)", "101 5 2 0 0", ["--words"]),
    ("passphrases", "生成パスフレーズ数を入力して下さい(1000個以下)", "Enter the number of passphrases (at most 1000)",
     "5 1001 2 0 0", ["--words"]),
]


def refusals(locale=JAPANESE):
    """What the dialogue says, question by question, to an answer above the
    range: the line after the question's first showing."""
    shown = {}
    for question, japanese, english, answers, *options in QUESTIONS:
        with tempfile.TemporaryDirectory() as wd:
            status, out = program_output(options[0] if options else [], (answers + "\n").encode(), wd, locale)
        assert status == 0, (answers, out)
        lines = out.split("\n")
        shown[question] = lines[lines.index(english if locale == ENGLISH else japanese) + 1]
    return shown


def program_texts(locale=JAPANESE):
    """What the program shows for every outcome the documents describe."""
    # One pass per destination outcome: a file that cannot be opened, one
    # that cannot be written (past the file-size limit), and the default
    # file; with a refused answer. The failed passes end the run with 1.
    with tempfile.TemporaryDirectory() as wd:
        stdin = ("x 12 5 1 #$%% %s 1 100 1000 2 #$%% big.txt 1 12 5 0 1 0\n"
                 % os.path.join(wd, "no", "such")).encode()
        status, out = program_output([], stdin, wd, locale, file_size_limit=4096)
    assert status == 1, out
    # The policies' own lines: strengths (the second as in the examples),
    # and a length too short for every class.
    for args, typed in [(["--strength", "12", "1", ""], b""),
                        (["--every-class", "--no-look-alikes", "--strength", "10", "1", "#$%"], b""),
                        (["--every-class"], b"3 5 0 0 0\n"),
                        # Five words joined by digits drawn.
                        (["--words", "--word-list=ja", "--separator-from=0123456789", "--strength"], b"5 1 0 0\n")] + [
                        # The passphrases' dialogue with each built-in list, and their strengths.
                        (["--words", "--word-list=" + name, "--strength"], b"6 1 0 0\n") for name in WORD_LISTS]:
        status, shown = terminal_output(args, typed, locale=locale)
        assert status == 0, args
        out += shown
    # The strength of a list read from a file of four words, and its warning.
    with tempfile.TemporaryDirectory() as wd:
        with open(os.path.join(wd, "four.txt"), "w") as f:
            f.write("kiwi\nlime\nmango\npear\n")
        status, shown = terminal_output(["--words", "--word-list=four.txt", "--strength", "3", "1"], cwd=wd,
                                        locale=locale)
        assert status == 0, shown
        out += shown
        # A word that holds a zero width space.
        with open(os.path.join(wd, "hidden.txt"), "w") as f:
            f.write("kiwi\nli\u200bme\n")
        status, shown = terminal_output(["--words", "--word-list=hidden.txt", "3", "1"], cwd=wd, locale=locale)
        assert status == 2, shown
        out += shown
    # A word list that cannot be read, with the system's reason.
    with tempfile.TemporaryDirectory() as wd:
        status, shown = terminal_output(["--words", "--word-list=no-such-list.txt", "3", "1"], cwd=wd,
                                        locale=locale)
    assert status == 2, shown
    out += shown
    # And the refusals of answers above each question's range.
    return out + "\n".join(refusals(locale).values()) + "\n"


def unwrapped_lines(text):
    """`text` with each line break as the space a message was wrapped at, or
    as nothing between two full-width characters: a quoted sentence that the
    program wrapped within 80 columns is found whole."""
    def joined(match):
        wide = all(unicodedata.east_asian_width(c) in "WF" for c in (match.group(1), match.group(2)))
        return "" if wide else " "
    return re.sub(r"(?<=(.))\n(?=(.))", joined, text)


class manual_page_quotations(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.shown = {locale: unwrapped_lines(program_texts(locale)) for locale in [ENGLISH, JAPANESE]}

    def test_every_quoted_text_is_written_by_the_program(self):
        english, japanese = read(MANUAL_PAGE).decode(), read(JAPANESE_MANUAL_PAGE).decode()
        for page, pieces in [(MANUAL_PAGE, quoted_english(english)),
                             (JAPANESE_MANUAL_PAGE, bold_japanese(japanese))]:
            self.assertGreaterEqual(len(pieces), 20)
            for piece in pieces:
                with self.subTest(page=os.path.basename(os.path.dirname(page)), piece=piece):
                    self.assertTrue(piece in self.shown[locale_of(page)], piece)

    def test_every_quoted_text_of_the_readmes_is_written_by_the_program(self):
        for readme in ["README.md", "README.ja.md"]:
            pieces = readme_program_texts(readme)
            self.assertGreaterEqual(len(pieces), 12, readme)
            for piece in pieces:
                with self.subTest(readme=readme, piece=piece):
                    self.assertTrue(piece in self.shown[locale_of(readme)], piece)


class refusal_messages(unittest.TestCase):
    def test_the_maximum_is_refused_with_the_message_the_documents_give(self):
        shown_in = {locale: refusals(locale) for locale in [ENGLISH, JAPANESE]}
        for shown in shown_in.values():
            self.assertNotEqual(shown["length"], shown["count"])
        man_breaks = [".%s" % request for request in ["SH", "SS", "TP", "TQ", "PP", "IP", "RS", "RE"]]
        for where, marker, breaks in [(os.path.join(SOURCE_DIR, "README.md"), "above the maximum", []),
                                      (os.path.join(SOURCE_DIR, "README.ja.md"), "上限を超えた", []),
                                      (MANUAL_PAGE, "above the maximum", man_breaks),
                                      (JAPANESE_MANUAL_PAGE, "上限を超えた", man_breaks)]:
            paragraph = paragraph_with(read(where).decode(), marker, breaks)
            for question in ["length", "count"]:
                with self.subTest(document=os.path.relpath(where, SOURCE_DIR), question=question):
                    self.assertIn(shown_in[locale_of(where)][question], paragraph)


class licence_and_package_documents(unittest.TestCase):
    def test_copyright_holds_the_licence_text(self):
        paragraphs = read(COPYRIGHT).decode().split("\n\n")
        self.assertTrue(paragraphs[0].startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"))
        files = dict(line.split(": ", 1) for line in paragraphs[1].split("\n"))
        self.assertEqual((files["Files"], files["License"]), ("*", "Expat"))
        licence = read(LICENSE).decode()
        self.assertIn("Copyright (c) %s\n" % " ".join(files["Copyright"].split(" ", 1)), licence)
        # Every licence a Files paragraph names has a stand-alone paragraph:
        # a name line and the text indented by one space, " ." for an empty line.
        named = {line[len("License: "):] for paragraph in paragraphs if paragraph.startswith("Files: ")
                 for line in paragraph.split("\n") if line.startswith("License: ")}
        texts = {}
        for paragraph in paragraphs[1:]:
            if paragraph.startswith("License: "):
                name, *text = paragraph.rstrip("\n").split("\n")
                texts[name[len("License: "):]] = text
        self.assertEqual(set(texts), named)
        for name, text in texts.items():
            with self.subTest(licence=name):
                self.assertGreater(len(text), 10)
                self.assertEqual([line for line in text if not line.startswith(" ") or line == " "], [])
        text = "\n".join("" if line == " ." else line[1:] for line in texts["Expat"])
        self.assertTrue(licence.startswith("MIT License\n"))
        self.assertEqual(text + "\n", licence[licence.index("Permission is hereby granted"):])

    def test_changelog_names_this_version_first(self):
        lines = read(CHANGELOG).decode().split("\n")
        self.assertEqual(lines[0], "veltrane (%s) unstable; urgency=medium" % VERSION)
        trailers = [line for line in lines if line.startswith(" -- ")]
        self.assertTrue(trailers)
        for trailer in trailers:
            self.assertRegex(trailer, r"^ -- %s  \w{3}, \d{2} \w{3} \d{4} \d{2}:\d{2}:\d{2} \+0000$"
                             % re.escape(MAINTAINER))

    def test_readmes_name_the_licence_and_the_options(self):
        for readme in ["README.md", "README.ja.md"]:
            text = read(os.path.join(SOURCE_DIR, readme)).decode()
            for word in ["MIT", "[LICENSE](LICENSE)", "--help", "--version"]:
                with self.subTest(readme=readme, word=word):
                    self.assertTrue(word in text, "%s does not name %s" % (readme, word))


def requests_and_examples(page):
    """What must be the same in both languages: the examples and displays, the
    number of sections and of tagged paragraphs, and the options named."""
    lines = page.split("\n")
    displays, display = [], None
    for line in lines:
        if line == ".EX":
            display = []
        elif line == ".EE":
            displays.append(display)
            display = None
        elif display is not None:
            display.append(line)
    counts = {request: sum(1 for line in lines if line.split(" ")[0] == request)
              for request in [".SH", ".TP", ".TQ", ".EX", ".RS", ".PD"]}
    options = sorted(set(re.findall(r"\\-\\-?[a-zA-Z]+", page)))
    return displays, counts, options


def table_names():
    """The names and aliases of the program's table of options."""
    return {name for entry in program_options(PROGRAM) for name in entry[:2] if name}


def option_names(text):
    """The options a piece of text names: "--name" and "-X", without a value
    after "=" or a placeholder after a blank."""
    return set(re.findall(r"(?<![\w-])(--[a-z][a-z-]*[a-z]|-[A-Za-z])(?![\w-])", text))


def plain_page(page):
    """A manual page with its escapes for "-", blanks and quotes undone."""
    text = read(page).decode()
    for escaped, plain in [("\\-", "-"), ("\\ ", " "), ("\\(aq", "'"), ("\\(dq", '"'), ("\\e", "\\")]:
        text = text.replace(escaped, plain)
    return text


def readme_option_list(readme):
    """The options the options table of a README lists: its rows' first cells."""
    heading = {"README.md": "### Options", "README.ja.md": "### オプション"}[readme]
    lines = read(os.path.join(SOURCE_DIR, readme)).decode().split("\n")
    listed = set()
    for line in lines[lines.index(heading) + 1:]:
        if line.startswith("#"):
            break
        if line.startswith("| `-"):
            listed |= option_names(line[2:].split(" | ")[0])
    return listed


def manual_option_list(page):
    """The options the tags of a manual page's OPTIONS section list: the lines
    after each .TP and .TQ."""
    lines = plain_page(page).split("\n")
    start = [k for k, line in enumerate(lines) if line in (".SH OPTIONS", ".SH オプション")][0]
    listed = set()
    for before, line in zip(lines[start:], lines[start + 1:]):
        if line.startswith(".SH"):
            break
        if before in (".TP", ".TQ") and re.match(r"\.(B|BI|BR) -", line):
            listed |= option_names(line)
    return listed


def command_line_options(text):
    """The options the `veltrane` command lines of a text name: the words
    after each `veltrane` (a path's last part too) to the end of its command."""
    named = set()
    for line in text.split("\n"):
        for command in re.findall(r"(?:^|[\s`(|;$/])veltrane(?:\.exe)?((?:[ \t]+[^\s|;&)`<>]+)*)", line):
            named |= option_names(" ".join(word.split("=")[0] for word in command.split()))
    return named


DOCUMENTS = [os.path.join(SOURCE_DIR, "README.md"), os.path.join(SOURCE_DIR, "README.ja.md"), MANUAL_PAGE,
             JAPANESE_MANUAL_PAGE]


class options_of_the_table(unittest.TestCase):
    def test_every_document_lists_every_option_and_no_other(self):
        names = table_names()
        self.assertIn("--completion", names)
        for document in DOCUMENTS:
            name = os.path.relpath(document, SOURCE_DIR)
            listed = (readme_option_list(os.path.basename(document)) if document.endswith(".md")
                      else manual_option_list(document))
            with self.subTest(document=name):
                self.assertEqual(sorted(names - listed), [], "missing from the list of options of " + name)
                self.assertEqual(sorted(listed - names), [], "listed in %s but not an option" % name)

    def test_no_command_line_names_an_option_that_is_not(self):
        names = table_names()
        for document in DOCUMENTS:
            text = plain_page(document) if not document.endswith(".md") else read(document).decode()
            named = command_line_options(text)
            with self.subTest(document=os.path.relpath(document, SOURCE_DIR)):
                self.assertGreater(len(named), 10)
                self.assertEqual(sorted(named - names), [])


class japanese_manual_page(unittest.TestCase):
    def test_has_the_english_pages_structure_and_examples(self):
        english = requests_and_examples(read(MANUAL_PAGE).decode())
        english = ([without_english_alone(display) for display in english[0]],) + tuple(english[1:])
        japanese = requests_and_examples(read(JAPANESE_MANUAL_PAGE).decode())
        self.assertEqual(japanese[1:], english[1:])
        self.assertEqual([len(display) for display in japanese[0]], [len(display) for display in english[0]])
        for ours, theirs in zip(english[0], japanese[0]):
            self.assertEqual(untranslated_differences(ours, theirs), [])
        self.assertIn("\\-\\-help", english[2])

    def test_head_line_is_the_english_pages(self):
        english = [l for l in read(MANUAL_PAGE).decode().split("\n") if l.startswith(".TH ")][0]
        japanese = [l for l in read(JAPANESE_MANUAL_PAGE).decode().split("\n") if l.startswith(".TH ")][0]
        self.assertEqual(japanese.rsplit('"', 2)[0], english.rsplit('"', 2)[0])


if __name__ == "__main__":
    unittest.main()
