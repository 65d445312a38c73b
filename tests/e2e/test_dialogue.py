"""The interactive dialogue, driven through standard input."""
import unittest

from harness import BANNER, run


class dialogue(unittest.TestCase):
    def test_a_pass_to_the_screen_ends_at_the_finish_answer(self):
        result = run([], stdin=b"12 5 1 #$% 0 0\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(result.stdout.startswith(BANNER))


if __name__ == "__main__":
    unittest.main()
