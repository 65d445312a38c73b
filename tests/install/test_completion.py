"""The bash completion script, driven as bash-completion's own tests drive a
completion: bash without start-up files sources the framework and the
script, sets COMP_WORDS, COMP_CWORD, COMP_LINE and COMP_POINT as bash does
for a command line, calls the completion function and reads COMPREPLY."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from common import SOURCE_DIR, time_limit

BASH = shutil.which("bash")
FRAMEWORK = "/usr/share/bash-completion/bash_completion"
SCRIPT = os.path.join(SOURCE_DIR, "completion", "veltrane.bash")

OPTIONS = ["--no-look-alikes", "--every-class", "--strength", "--help", "-h", "--version", "-V", "--output=",
           "--quiet", "--no-digits", "--no-upper", "--no-lower", "--exclude=", "--all-symbols", "--min-digits=",
           "--min-upper=", "--min-lower=", "--min-symbols=", "--words", "--word-list=", "--separator=",
           "--separator-from=", "--capitalize"]
# The files of the folder the completions run in.
FILES = ["en-words.txt", "notes.txt", "sub"]

# Driver: compopt outside a completion bash runs is recorded instead; the
# words come one an argument, the last the one being completed.
DRIVER = r"""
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


@unittest.skipUnless(BASH and os.path.isfile(FRAMEWORK), "bash-completion is not installed")
class completion(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls._dir = tempfile.TemporaryDirectory(prefix="veltrane-completion-")
        for name in FILES[:-1]:
            open(os.path.join(cls._dir.name, name), "w").close()
        os.mkdir(os.path.join(cls._dir.name, FILES[-1]))

    @classmethod
    def tearDownClass(cls):
        cls._dir.cleanup()

    def complete(self, line):
        """The candidates for `line` and whether the function asked for no space after them."""
        read_end, write_end = os.pipe()
        with os.fdopen(read_end, "rb") as options:
            result = subprocess.run([BASH, "--norc", "--noprofile", "-c", "exec 3>&%d; %s" % (write_end, DRIVER),
                                     "bash", FRAMEWORK, SCRIPT, line] + bash_words(line),
                                    cwd=self._dir.name, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                    pass_fds=[write_end], timeout=time_limit(60))
            os.close(write_end)
            asked = options.read().decode()
        self.assertEqual((result.returncode, result.stderr), (0, b""), line)
        return result.stdout.decode().split("\n")[:-1], "compopt -o nospace" in asked

    def test_candidates(self):
        long_options = [option for option in OPTIONS if option.startswith("--")]
        cases = [
            # Every option, before any positional argument.
            ("veltrane ", OPTIONS),
            ("veltrane -", OPTIONS),
            ("veltrane --", long_options),
            ("veltrane --no-", ["--no-look-alikes", "--no-digits", "--no-upper", "--no-lower"]),
            ("veltrane --quiet --every-class --str", ["--strength"]),
            # A value of --output, in either form, is no positional argument.
            ("veltrane --output=a.txt --w", ["--words", "--word-list="]),
            ("veltrane --output a.txt --w", ["--words", "--word-list="]),
            # File names after --output, in either form.
            ("veltrane --output=", FILES),
            ("veltrane --output=no", ["notes.txt"]),
            ("veltrane --output ", FILES),
            # The built-in lists and file names after --word-list=.
            ("veltrane --words --word-list=", ["ja", "en"] + FILES),
            ("veltrane --words --word-list=e", ["en", "en-words.txt"]),
            ("veltrane --words --word-list=j", ["ja"]),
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


if __name__ == "__main__":
    unittest.main()
