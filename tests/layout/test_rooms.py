"""Every file of src/, tests beside the code included, reaches only into the
rooms below its own: the operating system's services, the console, the
password policies and what the program knows of Unicode at the bottom; the
clipboard and the shuffle engine on the services; the pool on the console
and the policies; the word lists and passphrases on the services, the
console, the policies, the shuffle engine and Unicode; the writer above all
of those and the clipboard (its tests take their pools from the pool's base
set); the command line beside the writer, on the clipboard, the console, the
policies, Unicode, the pool's rules and the word lists' names; the passes
and the dialogue on top. The writer's own code, its tests apart, is handed
the words and the pool it writes from: the way from an option to the printed
output goes up from the word lists and the pool to the writer and never back
down into them."""
import os
import re
import unittest

SOURCE = os.path.join(os.environ["VELTRANE_SOURCE_DIR"], "src")

# The rooms each room may include from, besides its own.
BELOW = {
    "os": set(),
    "console": set(),
    "policy": set(),
    "clipboard": {"os"},
    "shuffle": {"os"},
    "pool": {"console", "policy"},
    "unicode": set(),
    "words": {"console", "os", "policy", "shuffle", "unicode"},
    "output": {"clipboard", "console", "os", "policy", "pool", "shuffle", "unicode", "words"},
    "cli": {"clipboard", "console", "policy", "pool", "unicode", "words"},
    "front": {"cli", "clipboard", "console", "os", "output", "policy", "pool", "shuffle", "unicode", "words"},
}
# The rooms whose code, its tests apart, includes nothing of the rooms named,
# although they lie below: it is handed what those make.
HANDED = {
    "output": {"pool", "words"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"', re.MULTILINE)


class rooms(unittest.TestCase):
    def test_every_room_is_known(self):
        rooms = sorted(d for d in os.listdir(SOURCE) if os.path.isdir(os.path.join(SOURCE, d)))
        self.assertEqual(rooms, sorted(BELOW))

    def test_no_file_includes_one_from_a_room_above_it(self):
        checked = 0
        for room, below in BELOW.items():
            for name in sorted(os.listdir(os.path.join(SOURCE, room))):
                with open(os.path.join(SOURCE, room, name), encoding="utf-8") as source:
                    included = set(INCLUDE.findall(source.read()))
                checked += 1
                with self.subTest(file="src/%s/%s" % (room, name)):
                    self.assertLessEqual(included - {room}, below)
        self.assertGreater(checked, 50)

    def test_the_writer_is_handed_the_words_and_the_pool(self):
        for room, handed in HANDED.items():
            names = sorted(os.listdir(os.path.join(SOURCE, room)))
            code = [name for name in names if not re.search(r"_test(-[a-z0-9]+)?\.cpp$", name)]
            self.assertLess(len(code), len(names), "the room's tests are told from its code")
            for name in code:
                with open(os.path.join(SOURCE, room, name), encoding="utf-8") as source:
                    included = set(INCLUDE.findall(source.read()))
                with self.subTest(file="src/%s/%s" % (room, name)):
                    self.assertEqual(included & handed, set())


if __name__ == "__main__":
    unittest.main()
