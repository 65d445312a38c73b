"""Fresh checkouts of the commit the source tree is at, each configured,
built and packed on its own, for the checks that two builds give the same
bytes."""
import os
import shutil
import subprocess
import tempfile

from common import time_limit

GIT = shutil.which("git")


def run_checked(test, command, cwd, env, umask):
    def set_umask():
        os.umask(umask)

    result = subprocess.run(command, cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            timeout=time_limit(900), preexec_fn=set_umask)
    test.assertEqual(result.returncode, 0, "%s\n%s" % (command, result.stdout.decode(errors="replace")[-3000:]))
    return result.stdout


def source_commit():
    if not GIT:
        return None
    result = subprocess.run([GIT, "-C", os.environ["VELTRANE_SOURCE_DIR"], "rev-parse", "--verify", "HEAD"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=time_limit(60))
    return result.stdout.decode().strip() if result.returncode == 0 else None


def two_checkouts():
    return tempfile.TemporaryDirectory(prefix="veltrane-reproducible-")


def build_environment(timezone):
    env = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH" and not k.startswith("VELTRANE")}
    env["TZ"] = timezone
    return env


def checkout(test, directory, commit, umask, timezone):
    """Checks `commit` out into the new directory `directory`."""
    os.makedirs(directory)
    for command in [[GIT, "init", "-q"],
                    [GIT, "fetch", "-q", "--no-tags", "file://" + os.environ["VELTRANE_SOURCE_DIR"], commit],
                    [GIT, "-c", "advice.detachedHead=false", "checkout", "-q", "FETCH_HEAD"]]:
        run_checked(test, command, directory, build_environment(timezone), umask)
    return directory


def build_and_pack(test, source, preset, configure_options, cpack_options, umask, timezone):
    """Configures and builds the sources in `source` with `preset`, and packs
    them there with cpack; the build directory."""
    env = build_environment(timezone)
    for command in [[os.environ["CMAKE_COMMAND"], "--preset", preset] + configure_options,
                    [os.environ["CMAKE_COMMAND"], "--build", "--preset", preset]]:
        run_checked(test, command, source, env, umask)
    build_dir = os.path.join(source, "build", preset)
    run_checked(test, [os.environ["CPACK_COMMAND"]] + cpack_options, build_dir, env, umask)
    return build_dir


def checkout_and_build(test, directory, commit, preset, configure_options, cpack_options, umask, timezone):
    """Checks `commit` out into the new directory `directory`, configures and
    builds it with `preset` and packs it there with cpack; the checkout."""
    checkout(test, directory, commit, umask, timezone)
    build_and_pack(test, directory, preset, configure_options, cpack_options, umask, timezone)
    return directory


def copy_of_sources(destination):
    """A copy of the source tree in the new folder `destination`, without its
    build directories and git data: what a package build starts from."""
    shutil.copytree(os.environ["VELTRANE_SOURCE_DIR"], destination, symlinks=True,
                    ignore=shutil.ignore_patterns("build", ".git", "__pycache__"))
    return destination


def build_debian_packages(source, env, umask):
    """Builds the binary packages of the sources in `source` with
    dpkg-buildpackage, skipping the test suite (nocheck) that ctest runs on
    its own: the files it wrote beside `source`, by name, or None, and the
    end of its output."""
    env = dict(env, DEB_BUILD_OPTIONS="nocheck parallel=%d" % (os.cpu_count() or 1))
    parent = os.path.dirname(source)
    before = set(os.listdir(parent))
    result = subprocess.run(["dpkg-buildpackage", "-us", "-uc", "-b"], cwd=source, env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, timeout=time_limit(900), preexec_fn=lambda: os.umask(umask))
    log = result.stdout.decode(errors="replace")[-3000:]
    if result.returncode != 0:
        return None, log
    return {name: os.path.join(parent, name) for name in set(os.listdir(parent)) - before}, log
