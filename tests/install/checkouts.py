"""Fresh checkouts of the commit the source tree is at, each configured,
built and packed on its own, for the checks that two builds give the same
bytes."""
import os
import shutil
import subprocess
import tempfile

GIT = shutil.which("git")


def run_checked(test, command, cwd, env, umask):
    def set_umask():
        os.umask(umask)

    result = subprocess.run(command, cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            timeout=900, preexec_fn=set_umask)
    test.assertEqual(result.returncode, 0, "%s\n%s" % (command, result.stdout.decode(errors="replace")[-3000:]))
    return result.stdout


def source_commit():
    if not GIT:
        return None
    result = subprocess.run([GIT, "-C", os.environ["VELTRANE_SOURCE_DIR"], "rev-parse", "--verify", "HEAD"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return result.stdout.decode().strip() if result.returncode == 0 else None


def commit_date(commit):
    return int(subprocess.run([GIT, "-C", os.environ["VELTRANE_SOURCE_DIR"], "log", "-1", "--format=%ct", commit],
                              stdout=subprocess.PIPE, check=True).stdout)


def two_checkouts():
    return tempfile.TemporaryDirectory(prefix="veltrane-reproducible-")


def checkout_and_build(test, checkout, commit, preset, configure_options, cpack_options, umask, timezone):
    """Checks `commit` out into the new directory `checkout`, configures and
    builds it with `preset` and packs it there with cpack; the checkout."""
    os.makedirs(checkout)
    env = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH" and not k.startswith("VELTRANE")}
    env["TZ"] = timezone
    for command in [[GIT, "init", "-q"],
                    [GIT, "fetch", "-q", "--no-tags", "file://" + os.environ["VELTRANE_SOURCE_DIR"], commit],
                    [GIT, "-c", "advice.detachedHead=false", "checkout", "-q", "FETCH_HEAD"],
                    [os.environ["CMAKE_COMMAND"], "--preset", preset] + configure_options,
                    [os.environ["CMAKE_COMMAND"], "--build", "--preset", preset]]:
        run_checked(test, command, checkout, env, umask)
    run_checked(test, [os.environ["CPACK_COMMAND"]] + cpack_options, os.path.join(checkout, "build", preset), env,
                umask)
    return checkout
