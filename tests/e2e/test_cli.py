"""The command-line run: three arguments, passwords on standard output."""
import random
import unittest

from harness import (BANNER, BASE, NEWLINE, can_script_random, expected_passwords, lines, run,
                     scripted_env, workdir)


class command_line_run(unittest.TestCase):
    def test_prints_banner_and_passwords_and_reads_nothing(self):
        result = run(["12", "5", "#$"], stdin=b"0\n0\n")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr, b"")
        out = result.stdout.split(NEWLINE)
        self.assertEqual(out[0], BANNER)
        self.assertEqual(out[-1], b"")
        self.assertEqual(len(out), 7)
        for password in out[1:6]:
            self.assertEqual(len(password), 12)
            self.assertTrue(set(password) <= set(BASE + b"#$"), password)

    @unittest.skipUnless(can_script_random(), "needs the scripted random source")
    def test_passwords_follow_the_procedure_exactly(self):
        rng = random.Random(7)
        for length, count, symbols, pool in [
            ("12", "5", "#$", BASE + b"#$"),
            ("70", "2", "", BASE),
            ("9", "3", "DNBY a#", BASE + b"#&\"%\\a"),
        ]:
            values = [rng.getrandbits(32) for _ in range(int(length) * int(count))]
            with workdir() as wd:
                result = run([length, count, symbols], env=scripted_env(values, wd))
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(result.stdout,
                             lines(BANNER, *expected_passwords(pool, int(length), int(count), values)))


if __name__ == "__main__":
    unittest.main()
