"""A Wine prefix made anew for one suite, so that nothing carries over from
an earlier run or from the other suites' prefix.

Environment: VELTRANE_WINE and VELTRANE_WINESERVER, the programs to use.
"""
import os
import shutil
import subprocess
import tempfile

from time_limits import time_limit

WINE = os.environ.get("VELTRANE_WINE", "wine")
WINESERVER = os.environ.get("VELTRANE_WINESERVER", "wineserver")


class fresh_wine_prefix:
    """The prefix at `path`, deleted and initialised on entry, its server
    stopped on exit. `trace`, a file name, receives the server's trace of
    every request (what `WINEDEBUG=+server` shows). `display` is the X
    display its programs reach (none unless given)."""

    def __init__(self, path, trace=None, display=""):
        self.path = path
        self.trace = trace
        self.display = display

    def env(self, **extra):
        env = dict(os.environ)
        # No debug output, no Mono or Gecko dialogues, no display but the
        # one given, and no menu entries or file associations written to the
        # user's desktop.
        env.update(WINEPREFIX=self.path, WINEDEBUG="-all", DISPLAY=self.display,
                   WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
        env.update(extra)
        return env

    def wine(self, args, timeout=300, **kwargs):
        """Runs a Windows program of the prefix, given `timeout` seconds of a
        quiet machine (time_limit); its CompletedProcess."""
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        kwargs.setdefault("stdout", subprocess.PIPE)
        kwargs.setdefault("stderr", subprocess.PIPE)
        env = kwargs.pop("env", None) or self.env()
        return subprocess.run([WINE] + list(args), env=env, timeout=time_limit(timeout), **kwargs)

    def _quiet(self, command):
        # Into a file, not a pipe: Wine's background processes inherit the
        # output and keep it open as long as the server runs.
        with tempfile.TemporaryFile() as log:
            status = subprocess.run(command, env=self.env(), stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                    timeout=time_limit(600)).returncode
            if status != 0:
                log.seek(0)
                raise RuntimeError("%s failed:\n%s" % (command, log.read().decode(errors="replace")[-3000:]))

    def __enter__(self):
        subprocess.run([WINESERVER, "-k"], env=self.env(), stderr=subprocess.DEVNULL, timeout=time_limit(60))
        shutil.rmtree(self.path, ignore_errors=True)
        self._quiet([WINE, "wineboot", "-i"])
        self._quiet([WINESERVER, "-w"])
        self._start_server()
        self._quiet([WINE, "wineboot"])
        return self

    def _start_server(self):
        """Starts a server that stays until the suite stops it, away from the
        pipes of the programs the suite runs, before Wine's background
        processes, so that no program of a test leaves them holding its
        output open. Without -f the server goes into the background once it
        holds the prefix's lock and listens: no program started after it can
        start a server of its own, which would leave this one to give up
        (status 2) and the trace empty."""
        log = open(self.trace, "wb") if self.trace else subprocess.DEVNULL
        try:
            status = subprocess.run([WINESERVER, "-p"] + (["-d1"] if self.trace else []), env=self.env(),
                                    stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                    timeout=time_limit(60)).returncode
        finally:
            if self.trace:
                log.close()
        if status != 0:
            raise RuntimeError("the Wine server of %s did not start (status %d; 2: another one runs)"
                               % (self.path, status))

    def __exit__(self, *exc):
        # The server ends its programs, then itself; -w waits for that.
        subprocess.run([WINESERVER, "-k"], env=self.env(), stderr=subprocess.DEVNULL, timeout=time_limit(60))
        subprocess.run([WINESERVER, "-w"], env=self.env(), stderr=subprocess.DEVNULL, timeout=time_limit(60))
