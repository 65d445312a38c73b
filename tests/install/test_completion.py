"""The completion scripts the program writes, driven through each shell's own
completion machinery: bash as bash-completion's own tests drive a completion
(bash without start-up files sources the framework and the script, sets
COMP_WORDS, COMP_CWORD, COMP_LINE and COMP_POINT as bash does for a command
line, calls the completion function and reads COMPREPLY); zsh at an
interactive prompt in a pseudo-terminal of its own (zpty), its compadd
recording what it is given, in a terminal wide and tall enough that its
listing shows every option with its description whole; fish by `complete
-C`. The PowerShell script, which no shell here runs, is the committed copy
the Windows packages carry, and names every option. Every script is the
same bytes in every locale and language."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from common import SOURCE_DIR, completion_script, program_options, read, run, time_limit

PROGRAM = os.environ["VELTRANE"]
BASH = shutil.which("bash")
ZSH = shutil.which("zsh")
FISH = shutil.which("fish")
FRAMEWORK = "/usr/share/bash-completion/bash_completion"
POWERSHELL_SCRIPT = os.path.join(SOURCE_DIR, "completion", "veltrane.ps1")

# The options of the table as a completion offers them: a valued one with its "=".
TABLE = program_options(PROGRAM)
OPTIONS = [name + ("=" if valued else "") for name, alias, valued in TABLE] + \
    [alias for name, alias, valued in TABLE if alias]
# The options of one mode, refused with the other (--words chooses words).
CHARACTER_OPTIONS = ["--every-class", "--no-digits", "--no-upper", "--no-lower", "--exclude=", "--all-symbols",
                     "--no-symbols", "--min-digits=", "--min-upper=", "--min-lower=", "--min-symbols="]
WORD_OPTIONS = ["--words", "--word-list=", "--separator=", "--separator-from=", "--capitalize"]
# The files of the folder the completions run in.
FILES = ["en-words.txt", "notes.txt", "sub"]
# The built-in word lists, which --word-list completes beside the files.
LISTS = ["ja", "ja-kana", "en", "en-short", "de", "es", "fr", "it", "ko", "pt-br", "zh-hans", "zh-hant"]

# Driver: compopt outside a completion bash runs is recorded instead; the
# words come one an argument, the last the one being completed.
BASH_DRIVER = r"""
source "$1" && source "$2" || exit 3
compopt() { printf 'compopt %s\n' "$*" >&3; }
COMP_LINE=$3
COMP_POINT=${#COMP_LINE}
shift 3
COMP_WORDS=("$@")
COMP_CWORD=$(($# - 1))
COMPREPLY=()
_veltrane veltrane "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
if [ "${#COMPREPLY[@]}" -gt 0 ]; then printf '%s\n' "${COMPREPLY[@]}"; fi
"""

# Driver: an interactive zsh without start-up files, in a pseudo-terminal of
# 250 columns and 200 lines, loads the script from its folder ($1) through
# compinit; its compadd also writes each candidate it adds to $2. The line
# ($3) is typed, then Tab, then a key whose widget prints the line as it
# then stands and a mark that ends the reading; what the terminal showed
# goes to standard output. The listing names one match a line
# (list-grouped no), with its description.
ZSH_DRIVER = r"""
zmodload zsh/zpty || exit 3
zpty -b shell zsh -f -i
zpty -w shell "stty columns 250 rows 200; PS1=''; fpath=(${(q)1} \$fpath); autoload -Uz compinit; compinit -u -D"
zpty -w shell "compadd() { if (( \${@[(I)-[OAD]*]} )); then builtin compadd \"\$@\"; return; fi;
  local -a added; builtin compadd -O added \"\$@\"; (( \$#added )) && print -rl -- \$added >> ${(q)2};
  builtin compadd \"\$@\"; }"
zpty -w shell "zstyle ':completion:*' menu no; zstyle ':completion:*' list-prompt ''; zstyle ':completion:*' list-grouped no"
zpty -w shell "mark() { printf '<%s>%s</%s>\\n' line \"\$BUFFER\" line; print -r -- '<end of''completion>'; }; zle -N mark; bindkey '^X' mark"
zpty -w -n shell "$3"$'\t\x18'
zpty -r shell shown '*<end ofcompletion>*'
zpty -d shell
print -r -- "$shown"
"""


def english_help():
    """Each option's paragraph of the English --help on one line, by every
    name and alias its label gives."""
    result = run([PROGRAM, "--help", "--lang=en"])
    assert result.returncode == 0, result.stderr
    paragraphs = {}
    names = []
    for line in result.stdout.decode().split("\n"):
        label = re.match(r"  (-\S.*?)(?:  +(\S.*))?$", line)
        if label:
            names = re.findall(r"(?<![\w-])--?[A-Za-z][\w-]*", label.group(1))
            text = label.group(2) or ""
        elif names and line.startswith(" " * 20):
            text += " " + line.strip()
        else:
            names = []
            continue
        for name in names:
            paragraphs[name] = text.strip()
    return paragraphs


def words_of(text):
    return [word.strip(",.;:()") for word in text.split()]


def check_descriptions(test, descriptions):
    """`descriptions` gives every option of the table one, which begins its
    English help and says nothing the help does not, in the help's order."""
    help_of = english_help()
    for name, alias, valued in TABLE:
        for option in [name] + ([alias] if alias else []):
            with test.subTest(option=option):
                test.assertIn(option, descriptions)
                shown, helped = words_of(descriptions[option]), words_of(help_of[option])
                test.assertTrue(shown, option)
                test.assertEqual(shown[0], helped[0], descriptions[option])
                rest = iter(helped)
                test.assertTrue(all(word in rest for word in shown), (descriptions[option], help_of[option]))


def bash_words(line):
    """The words bash hands a completion for `line`: split at blanks, with
    each "=" (one of COMP_WORDBREAKS) a word of its own; an empty last word
    when the line ends in a blank."""
    words = []
    for word in line.split():
        words += [piece for piece in re.split(r"(=)", word) if piece]
    if line.endswith(" "):
        words.append("")
    return words


class folder_of_files(unittest.TestCase):
    """A folder with FILES in it, where each completion runs, and the scripts."""
    @classmethod
    def setUpClass(cls):
        cls._dir = tempfile.TemporaryDirectory(prefix="veltrane-completion-")
        cls.files = os.path.join(cls._dir.name, "files")
        cls.scripts = os.path.join(cls._dir.name, "scripts")
        os.mkdir(cls.files)
        os.mkdir(cls.scripts)
        for name in FILES[:-1]:
            open(os.path.join(cls.files, name), "w").close()
        os.mkdir(os.path.join(cls.files, FILES[-1]))

    @classmethod
    def tearDownClass(cls):
        cls._dir.cleanup()

    def script(self, shell, name):
        path = os.path.join(self.scripts, name)
        with open(path, "wb") as f:
            f.write(completion_script(PROGRAM, shell))
        return path


# What every shell offers for a line: the candidates, as words without the
# option that a value follows and without a folder's slash.
SHARED_CASES = [
    ("veltrane --ev", ["--every-class"]),
    ("veltrane --no-look-alikes --str", ["--strength"]),
    ("veltrane --word-list=", LISTS + FILES),
    ("veltrane --words --word-list=e", ["en", "en-short", "en-words.txt", "es"]),
    ("veltrane --words --word-list ", LISTS + FILES),
    ("veltrane --output=no", ["notes.txt"]),
    ("veltrane --output ", FILES),
    ("veltrane --completion=", ["bash", "zsh", "fish", "powershell"]),
    ("veltrane --exclude=", []),
    ("veltrane --words --separator ", []),
    # No option after the first positional argument, nor after a value.
    ("veltrane 16 --", []),
    ("veltrane --quiet 16 5 -", []),
    ("veltrane --output x.txt 16 5 --", []),
    ("veltrane --separator - 6 --", []),
    # No option of the other mode: none for characters after --words, none
    # for words after one for characters.
    ("veltrane --words --no-", ["--no-look-alikes"]),
    ("veltrane --words --quiet --e", []),
    ("veltrane --no-digits --w", []),
    ("veltrane --exclude=abc --c", ["--clear-after=", "--completion=", "--copy"]),
    ("veltrane --exclude abc --c", ["--clear-after=", "--completion=", "--copy"]),
    # --copy and --output refuse each other.
    ("veltrane --output=a.txt --c", ["--capitalize", "--clear-after=", "--completion="]),
    ("veltrane --copy --o", []),
    # No option already given, in either form or by its alias, nor one of
    # its mode or one it refuses; the values of those given still complete.
    ("veltrane --quiet --q", []),
    ("veltrane --strength --quiet --s", ["--separator=", "--separator-from="]),
    ("veltrane --output=x.txt --ou", []),
    ("veltrane --output x.txt --ou", []),
    ("veltrane -h --he", []),
    ("veltrane --no-digits --no-", ["--no-look-alikes", "--no-upper", "--no-lower", "--no-symbols"]),
    ("veltrane --all-symbols --no-", ["--no-look-alikes", "--no-digits", "--no-upper", "--no-lower"]),
    ("veltrane --words --word-list=en --w", []),
    ("veltrane --words --separator - --s", ["--strength"]),
    ("veltrane --lang=en --words --word-list=e", ["en", "en-short", "en-words.txt", "es"]),
    ("veltrane --lang en --completion=f", ["fish"]),
]


def normalised(candidates, line):
    """The candidates as words: without the "--name=" fish puts before a
    value, and a folder's name without its slash."""
    current = line.split(" ")[-1]
    prefix = current[:current.index("=") + 1] if current.startswith("--") and "=" in current else ""
    return sorted({(c[len(prefix):] if prefix and c.startswith(prefix) else c).rstrip("/") for c in candidates})


def expected_words(words):
    return sorted({w.rstrip("=") if w.startswith("--") else w for w in words})


@unittest.skipUnless(BASH and os.path.isfile(FRAMEWORK), "bash-completion is not installed")
class bash_completion(folder_of_files):
    def complete(self, line):
        """The candidates for `line` and whether the function asked for no space after them."""
        read_end, write_end = os.pipe()
        with os.fdopen(read_end, "rb") as options:
            result = subprocess.run([BASH, "--norc", "--noprofile", "-c", "exec 3>&%d; %s" % (write_end, BASH_DRIVER),
                                     "bash", FRAMEWORK, self.script("bash", "veltrane"), line] + bash_words(line),
                                    cwd=self.files, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                    pass_fds=[write_end], timeout=time_limit(60))
            os.close(write_end)
            asked = options.read().decode()
        self.assertEqual((result.returncode, result.stderr), (0, b""), line)
        return result.stdout.decode().split("\n")[:-1], "compopt -o nospace" in asked

    def test_the_cases_every_shell_completes(self):
        for line, expected in SHARED_CASES:
            with self.subTest(line=line):
                candidates, _ = self.complete(line)
                self.assertEqual(sorted(c.rstrip("=") if c.startswith("--") else c for c in candidates),
                                 expected_words(expected))

    def test_candidates(self):
        long_options = [option for option in OPTIONS if option.startswith("--")]
        self.assertIn("--completion=", OPTIONS)
        cases = [
            # Every option, before any positional argument.
            ("veltrane ", OPTIONS),
            ("veltrane -", OPTIONS),
            ("veltrane --", long_options),
            ("veltrane --no-", ["--no-look-alikes", "--no-digits", "--no-upper", "--no-lower", "--no-symbols"]),
            ("veltrane --quiet --every-class --str", ["--strength"]),
            # A value of --output, in either form, is no positional argument.
            ("veltrane --output=a.txt --w", ["--words", "--word-list="]),
            ("veltrane --output a.txt --w", ["--words", "--word-list="]),
            # Every valued option takes the next word as its value, whatever
            # it is: this --words is a file's name (and --output refuses
            # --copy).
            ("veltrane --output --words --", [o for o in long_options if o not in ("--output=", "--copy")]),
            # File names after --output, in either form.
            ("veltrane --output=", FILES),
            ("veltrane --output=no", ["notes.txt"]),
            ("veltrane --output ", FILES),
            # The built-in lists and file names after --word-list, in either form.
            ("veltrane --words --word-list=", LISTS + FILES),
            ("veltrane --words --word-list=e", ["en", "en-short", "en-words.txt", "es"]),
            ("veltrane --words --word-list=j", ["ja", "ja-kana"]),
            ("veltrane --words --word-list=zh-h", ["zh-hans", "zh-hant"]),
            ("veltrane --words --word-list e", ["en", "en-short", "en-words.txt", "es"]),
            # The languages after --lang=.
            ("veltrane --lang=", ["ja", "en"]),
            # Free text: nothing to offer.
            ("veltrane --exclude=", []),
            ("veltrane --words --separator=", []),
            ("veltrane --words --separator-from=", []),
            ("veltrane --min-digits=", []),
            ("veltrane --min-", ["--min-digits=", "--min-upper=", "--min-lower=", "--min-symbols="]),
            # After the first positional argument, options are symbols or
            # errors: nothing is offered.
            ("veltrane 16 ", []),
            ("veltrane 16 --str", []),
            ("veltrane --quiet 16 5 -", []),
            ("veltrane --output x.txt 16 5 --", []),
            # After --words or an option of its mode, no option for characters;
            # after one for characters, no option for words.
            ("veltrane --words ", [o for o in OPTIONS if o not in CHARACTER_OPTIONS + ["--words"]]),
            ("veltrane --capitalize --", [o for o in long_options if o not in CHARACTER_OPTIONS + ["--capitalize"]]),
            # and after --all-symbols not --no-symbols, which it refuses.
            ("veltrane --all-symbols ", [o for o in OPTIONS if o not in WORD_OPTIONS + ["--no-symbols", "--all-symbols"]]),
            ("veltrane --exclude x --", [o for o in long_options if o not in WORD_OPTIONS + ["--exclude="]]),
            # and after --help neither --help nor -h.
            ("veltrane --help ", [o for o in OPTIONS if o not in ["--help", "-h"]]),
        ]
        for line, expected in cases:
            with self.subTest(line=line):
                candidates, _ = self.complete(line)
                self.assertEqual(sorted(candidates), sorted(expected))

    def test_no_space_only_after_an_option_that_takes_a_value(self):
        for line, nospace in [("veltrane --out", True), ("veltrane --word-l", True), ("veltrane --exc", True),
                              ("veltrane --capi", False), ("veltrane --no-u", False)]:
            with self.subTest(line=line):
                candidates, asked = self.complete(line)
                self.assertEqual(len(candidates), 1, candidates)
                self.assertEqual(asked, nospace)


@unittest.skipUnless(ZSH, "zsh is not installed")
class zsh_completion(folder_of_files):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.zsh_folder = os.path.join(cls._dir.name, "zsh")
        os.mkdir(cls.zsh_folder)
        with open(os.path.join(cls.zsh_folder, "_veltrane"), "wb") as f:
            f.write(completion_script(PROGRAM, "zsh"))

    def tab(self, line):
        """One Tab after `line`: the candidates added, the line then, and
        the lines of the terminal without their control sequences."""
        added = os.path.join(self._dir.name, "added")
        if os.path.exists(added):
            os.remove(added)
        result = subprocess.run([ZSH, "-f", "-c", ZSH_DRIVER, "zsh", self.zsh_folder, added, line], cwd=self.files,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, timeout=time_limit(120))
        self.assertEqual((result.returncode, result.stderr), (0, b""), line)
        # The shell's own complaints (a faulty _arguments line) show on its terminal.
        self.assertNotRegex(result.stdout, rb"\(eval\)|_arguments:|command not found", line)
        shown = re.sub(r"\x1b\[[0-9;?]*[A-Za-z]", "", result.stdout.decode())
        after = re.findall(r"<line>(.*)</line>", shown)
        self.assertEqual(len(after), 1, shown)
        candidates = read(added).decode().split("\n")[:-1] if os.path.exists(added) else []
        return candidates, after[0], re.split(r"[\r\n]+", shown)

    def complete(self, line):
        return self.tab(line)[0]

    def test_the_cases_every_shell_completes(self):
        for line, expected in SHARED_CASES:
            with self.subTest(line=line):
                self.assertEqual(sorted(set(self.complete(line))), expected_words(expected))

    def test_every_option_before_the_first_positional_argument(self):
        self.assertEqual(sorted(set(self.complete("veltrane -"))), expected_words(OPTIONS))
        after_words = sorted(set(self.complete("veltrane --words --")))
        self.assertEqual(after_words, expected_words(o for o in OPTIONS if o.startswith("--") and
                                                     o not in CHARACTER_OPTIONS and o != "--words"))

    def test_the_first_tab_inserts_a_match_of_its_own(self):
        for line, after in [("veltrane --ev", "veltrane --every-class "),
                            ("veltrane --no-look-alikes --str", "veltrane --no-look-alikes --strength "),
                            ("veltrane --words --cap", "veltrane --words --capitalize "),
                            ("veltrane --out", "veltrane --output="),
                            ("veltrane --output=no", "veltrane --output=notes.txt "),
                            ("veltrane --lang=e", "veltrane --lang=en "),
                            ("veltrane --completion f", "veltrane --completion fish "),
                            # Several matches: their common start, and the list.
                            ("veltrane --no-l", "veltrane --no-lo"),
                            # No match, nothing inserted.
                            ("veltrane 16 --", "veltrane 16 --")]:
            with self.subTest(line=line):
                self.assertEqual(self.tab(line)[1], after)

    def test_the_listing_describes_every_option(self):
        _, after, shown = self.tab("veltrane -")
        self.assertEqual(after, "veltrane -")
        listed = dict(re.fullmatch(r"(-\S+) +-- (.*\S)\s*", line).groups() for line in shown
                      if re.fullmatch(r"(-\S+) +-- (.*\S)\s*", line))
        check_descriptions(self, listed)


@unittest.skipUnless(FISH, "fish is not installed")
class fish_completion(folder_of_files):
    def described(self, line):
        """Each candidate for `line`, and the description fish shows after a tab."""
        script = self.script("fish", "veltrane.fish")
        result = subprocess.run([FISH, "--no-config", "-c", 'source $argv[1]; and complete -C $argv[2]', script, line],
                                cwd=self.files, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=time_limit(60))
        self.assertEqual((result.returncode, result.stderr), (0, b""), line)
        return [(candidate.split("\t") + [""])[:2] for candidate in result.stdout.decode().split("\n")[:-1]]

    def complete(self, line):
        return [candidate for candidate, _ in self.described(line)]

    def test_the_cases_every_shell_completes(self):
        for line, expected in SHARED_CASES:
            with self.subTest(line=line):
                self.assertEqual(normalised(self.complete(line), line), expected_words(expected))

    def test_every_option_before_the_first_positional_argument(self):
        self.assertEqual(sorted(self.complete("veltrane -")), sorted(o.rstrip("=") for o in OPTIONS))
        self.assertEqual(sorted(self.complete("veltrane --words --")),
                         sorted(o.rstrip("=") for o in OPTIONS if o.startswith("--") and
                                o not in CHARACTER_OPTIONS + ["--words"]))

    def test_every_option_is_described(self):
        check_descriptions(self, dict(self.described("veltrane -")))


class powershell_completion(unittest.TestCase):
    def test_the_committed_script_is_the_programs(self):
        self.assertEqual(read(POWERSHELL_SCRIPT), completion_script(PROGRAM, "powershell"))

    def test_names_every_option_of_the_table(self):
        script = read(POWERSHELL_SCRIPT).decode()
        self.assertTrue(script.startswith("# PowerShell completion for veltrane"))
        for name, alias, valued in TABLE:
            with self.subTest(option=name):
                self.assertIn("'%s%s'" % (name, "=" if valued else ""), script)
                if valued:
                    self.assertIn("'%s' = @{ Words" % name, script)
                if alias:
                    self.assertIn("'%s'" % alias, script)


class every_script(unittest.TestCase):
    def test_each_script_names_every_option_and_no_other(self):
        for shell in ["bash", "zsh", "fish", "powershell"]:
            script = completion_script(PROGRAM, shell).decode()
            with self.subTest(shell=shell):
                named = set(re.findall(r"(?<![\w-])--[a-z][a-z-]*[a-z]", script)) - {"--completion=" + shell}
                # fish writes long options without their dashes (-l every-class).
                named |= {"--" + name for name in re.findall(r"^complete -c veltrane .* -l ([a-z-]+)", script, re.M)}
                names = {name for name, _, _ in TABLE}
                self.assertEqual(named - {"--argument-names", "--name"}, names)

    def test_each_script_is_the_same_ascii_in_every_locale_and_language(self):
        settings = [({"LC_ALL": "C"}, []), ({"LC_ALL": "C.UTF-8"}, []), ({"LC_ALL": "en_US.UTF-8"}, []),
                    ({"LC_ALL": "", "LANG": "ja_JP.UTF-8", "LANGUAGE": "ja"}, []),
                    ({"LC_ALL": "", "LANG": "en_US.UTF-8"}, []), ({"LC_ALL": "C.UTF-8"}, ["--lang=en"]),
                    ({"LC_ALL": "en_US.UTF-8"}, ["--lang=ja"])]
        for shell in ["bash", "zsh", "fish", "powershell"]:
            scripts = set()
            for env, args in settings:
                result = run([PROGRAM, "--completion=" + shell] + args, env=dict(os.environ, **env))
                self.assertEqual((result.returncode, result.stderr), (0, b""), (shell, env, args))
                scripts.add(result.stdout)
            with self.subTest(shell=shell):
                self.assertEqual(len(scripts), 1)
                self.assertTrue(scripts.pop().isascii())

    def test_an_unknown_shell_is_refused_with_the_usage(self):
        for args in [["--completion=tcsh"], ["--completion", "Bash"], ["--completion="]]:
            with self.subTest(args=args):
                result = subprocess.run([PROGRAM] + args, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                        env=dict(os.environ, LC_ALL="C.UTF-8"), timeout=time_limit(60))
                self.assertEqual((result.returncode, result.stdout), (2, b""))
                self.assertTrue(result.stderr.decode().startswith(
                    'veltrane: 補完スクリプトのないシェルです: "%s"\n使い方: veltrane' % args[-1].split("=")[-1]),
                    result.stderr)


if __name__ == "__main__":
    unittest.main()
