"""Desktop sessions of a test's own and the processes the clipboard's tools
and the program's waiter leave behind.

A session is a private Xvfb (on a display it picks itself, -displayfd) with
xclip or xsel alone of the clipboard tools on PATH, or a headless sway (as
another user when run as root, which sway refuses, in a runtime folder of
its own) with wl-copy and wl-paste. A test that becomes a child subreaper
has what the program leaves running (its waiter, the tools' servers) as its
own children, so that it finds every waiter a run starts, and ends and
reaps it.
"""
import ctypes
import os
import shutil
import signal
import socket
import subprocess
import tempfile
import time

from time_limits import time_limit

# What a quiet machine takes at most for one step: a tool to answer, a
# server to start, a process to end.
STEP = 20
WAITER_ARGUMENT = b"--clipboard-waiter"
TOOLS = ("xclip", "xsel", "wl-copy", "wl-paste")
# The user sway runs as when the suite runs as root.
COMPOSITOR_USER = 4747


def become_subreaper():
    """Orphans below this process become its children, not init's."""
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(36, 1, 0, 0, 0) != 0:  # PR_SET_CHILD_SUBREAPER
        raise OSError(ctypes.get_errno(), "PR_SET_CHILD_SUBREAPER")


def children():
    """The pids of this process's children, as the kernel lists them."""
    found = []
    for task in os.listdir("/proc/self/task"):
        try:
            with open("/proc/self/task/%s/children" % task) as listed:
                found += [int(pid) for pid in listed.read().split()]
        except OSError:
            pass
    return found


def command_line_of(pid):
    try:
        with open("/proc/%d/cmdline" % pid, "rb") as f:
            return f.read().split(b"\0")
    except OSError:
        return []


def waiters():
    """The waiters among this process's children (the program started with
    its internal argument)."""
    return [pid for pid in children() if WAITER_ARGUMENT in command_line_of(pid)]


def reap(pid, seconds):
    """Waits `seconds` of a quiet machine for the child `pid` to end; its
    exit code (minus the signal that ended it), or None when it did not end
    (or was reaped before)."""
    deadline = time.monotonic() + time_limit(seconds)
    while time.monotonic() < deadline:
        try:
            done, status = os.waitpid(pid, os.WNOHANG)
        except ChildProcessError:
            return None
        if done == pid:
            return os.waitstatus_to_exitcode(status)
        time.sleep(0.02)
    return None


def end_and_reap(pid):
    try:
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    reap(pid, STEP)


def end_leftovers(keep=()):
    """Ends and reaps every child but those in `keep` (the servers)."""
    for pid in children():
        if pid not in keep:
            end_and_reap(pid)


def private_xvfb():
    """An Xvfb of the suite's on a display it picks: (process, DISPLAY)."""
    reading, writing = os.pipe()
    # -noreset: a server that resets when its last client leaves (as the
    # suite's does between its tests) drops a client that comes in at that
    # moment, which then cannot open the display.
    server = subprocess.Popen(["Xvfb", "-noreset", "-displayfd", str(writing), "-nolisten", "tcp", "-screen", "0",
                               "640x480x24"], pass_fds=(writing,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    os.close(writing)
    number = b""
    deadline = time.monotonic() + time_limit(STEP)
    os.set_blocking(reading, False)
    while not number.endswith(b"\n"):
        if time.monotonic() > deadline or server.poll() is not None:
            server.kill()
            server.wait()
            os.close(reading)
            raise RuntimeError("Xvfb named no display")
        try:
            number += os.read(reading, 16)
        except BlockingIOError:
            time.sleep(0.01)
    os.close(reading)
    return server, ":" + number.decode().strip()


def end_server(server):
    """SIGTERM, then SIGKILL for a server that does not end (sway loses a
    SIGTERM that comes before its loop runs)."""
    server.terminate()
    try:
        server.wait(timeout=time_limit(3))
    except subprocess.TimeoutExpired:
        server.kill()
        server.wait()


def listens(path):
    """Whether the Unix socket at `path` takes a connection."""
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
        try:
            probe.connect(path)
            return True
        except OSError:
            return False


def headless_sway():
    """sway with its headless backend, as COMPOSITOR_USER when run as root:
    (process, runtime folder, WAYLAND_DISPLAY)."""
    folder = tempfile.mkdtemp(prefix="veltrane-wayland-")
    if os.geteuid() == 0:
        os.chown(folder, COMPOSITOR_USER, COMPOSITOR_USER)
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": folder, "XDG_RUNTIME_DIR": folder,
           "WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"}
    user = ["setpriv", "--reuid=%d" % COMPOSITOR_USER, "--regid=%d" % COMPOSITOR_USER, "--clear-groups"]
    server = subprocess.Popen((user if os.geteuid() == 0 else []) + ["sway", "-c", "/dev/null"], env=env,
                              stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + time_limit(STEP)
    while True:
        # The socket's file is there once bound, a moment before it listens.
        sockets = [name for name in os.listdir(folder)
                   if name.startswith("wayland-") and not name.endswith(".lock") and listens(os.path.join(folder, name))]
        if sockets:
            return server, folder, sockets[0]
        if time.monotonic() > deadline or server.poll() is not None:
            end_server(server)
            shutil.rmtree(folder, ignore_errors=True)
            raise RuntimeError("sway made no socket")
        time.sleep(0.01)


def path_without(hidden, folder):
    """A folder of links to every program of /usr/bin and /bin but `hidden`,
    so that a tool is missing while the basic commands (which wl-copy runs)
    stay; its path."""
    for source in ("/usr/bin", "/bin"):
        for name in os.listdir(source):
            link = os.path.join(folder, name)
            if name not in hidden and not os.path.lexists(link):
                os.symlink(os.path.join(source, name), link)
    return folder


def tools_missing(tool):
    """What a session of `tool` needs and is not installed."""
    needed = ["wl-copy", "wl-paste", "sway"] if tool == "wl-copy" else [tool, "Xvfb"]
    if tool == "wl-copy" and os.geteuid() == 0:
        needed.append("setpriv")
    return [name for name in needed if shutil.which(name) is None]


class session:
    """A desktop session of the suite's: Xvfb, with xclip or xsel alone on
    PATH, or sway with wl-clipboard. `env` is what the program runs with."""

    def __init__(self, tool):
        self.tool = tool
        self.folder = tempfile.mkdtemp(prefix="veltrane-clipboard-")
        # Its programs are for the user the program may run as too.
        os.chmod(self.folder, 0o755)
        self.bin = os.path.join(self.folder, "bin")
        os.mkdir(self.bin)
        path_without([t for t in TOOLS if t not in self.tools()], self.bin)
        self.runtime = None
        if tool == "wl-copy":
            self.server, self.runtime, socket = headless_sway()
            self.env = {"WAYLAND_DISPLAY": socket, "XDG_RUNTIME_DIR": self.runtime, "DISPLAY": ""}
        else:
            self.server, display = private_xvfb()
            self.env = {"DISPLAY": display, "WAYLAND_DISPLAY": ""}
        self.env["PATH"] = self.bin

    def tools(self):
        return ("wl-copy", "wl-paste") if self.tool == "wl-copy" else (self.tool,)

    def close(self):
        end_server(self.server)
        end_leftovers(keep=())
        shutil.rmtree(self.folder, ignore_errors=True)
        if self.runtime:
            shutil.rmtree(self.runtime, ignore_errors=True)

    def _tool_env(self):
        env = dict(os.environ)
        env.update(self.env)
        return env

    def paste(self):
        """The clipboard's text as the session's tool reads it; None when it
        reads none."""
        command = {"xclip": ["xclip", "-selection", "clipboard", "-o"], "xsel": ["xsel", "--clipboard", "--output"],
                   "wl-copy": ["wl-paste", "--no-newline"]}[self.tool]
        done = subprocess.run(command, env=self._tool_env(), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, timeout=time_limit(STEP))
        return done.stdout if done.returncode == 0 else None

    def copy(self, data):
        """Copies `data` as a user would, and waits until the clipboard holds
        it (the tools end before what they leave serving owns it)."""
        command = {"xclip": ["xclip", "-selection", "clipboard"], "xsel": ["xsel", "--clipboard", "--input"],
                   "wl-copy": ["wl-copy"]}[self.tool]
        # Its output into a file: the process it leaves serving keeps a pipe
        # open.
        with tempfile.TemporaryFile() as error:
            done = subprocess.run(command, input=data, env=self._tool_env(), stdout=subprocess.DEVNULL, stderr=error,
                                  timeout=time_limit(STEP))
            error.seek(0)
            if done.returncode != 0:
                raise AssertionError("%s failed with %d: %r" % (command[0], done.returncode, error.read()))
        self.wait_for(lambda held: held == data)

    def wait_for(self, holds):
        """Reads the clipboard until `holds(text)`; the text."""
        deadline = time.monotonic() + time_limit(STEP)
        while True:
            held = self.paste()
            if holds(held):
                return held
            if time.monotonic() > deadline:
                raise AssertionError("the clipboard holds %r" % held)
            time.sleep(0.02)

    def wait_until_empty(self):
        """Reads the clipboard until it holds nothing (xclip, which clears by
        owning an empty text, does so only once its foreground has ended)."""
        self.wait_for(lambda held: held is None or held == b"")
