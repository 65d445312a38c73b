#pragma once

namespace veltrane {

// The program: writes the help, the version or a shell's completion script
// when the options ask for one; otherwise runs passes, under the policies
// the options ask for, until one ends the run. Returns the exit status
// (exit_status):
// - 0: what was asked for was written, and every pass delivered (a pass of
//   the dialogue that only said why its rules cannot be met delivers).
// - 1: a file was not delivered (refused, not opened, not written or not put
//   in place), which ends a run the command line settles at once and in the
//   dialogue the run once it is over; the input ended at a question; the
//   random source failed; standard output could not be written; memory ran
//   out.
// - 2: the command line is refused: an unknown option, an option without
//   its value, options that clash or do not go together, a bad --lang
//   (--lang=fr), --completion for an unknown shell, a bad --min-* or
//   --separator-from value, a third argument with an option that lets two
//   settle the run, an argument that is not a number, a symbol text with a
//   character the ANSI code page lacks (Windows); or what it names cannot be
//   had: a word list that cannot be read or is refused (a file missing or
//   unreadable, a line it refuses, too many words or bytes, too few words),
//   an --output that is the word list's file, and on a command line that
//   settles the run, class rules a password of the length cannot meet or
//   meets too seldom, or no characters left for the pool.
int run_passes(int argument_count, char** argument_vector);

}  // namespace veltrane
