// The mingw-w64 start-up code reads _dowildcard to decide whether the C
// runtime expands * and ? in the arguments against file names, as a POSIX
// shell would. Whether it does by default depends on how the runtime was
// configured; this definition takes the place of the runtime's own, so the
// program always receives its arguments as they were typed: a symbol text
// of "*" stays "*".
extern "C" const int _dowildcard = 0;
