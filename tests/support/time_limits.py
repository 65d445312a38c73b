"""How long the tests wait for a program or a step before they call it hung.

Each limit in the suites is what a quiet machine needs many times over; it
is scaled here, at the moment it is used, to what the machine gives:

  VELTRANE_TIME_FACTOR  a factor of the user's own (1 unless set), for a slow
                        or emulated machine
  VELTRANE_SANITIZED    set: times 4, for the sanitizers' runtime
  VELTRANE_RUNNER or    set: times 3, for Wine
  VELTRANE_WINE
  the load average      times one plus the processes waiting per processor
                        (the larger of the last minute's and the last five
                        minutes'), so that a machine kept busy by others
                        gives every limit what it takes from the tests

A limit only ever ends a run that hangs: no check of the suites depends on
how fast a program is.
"""
import os


def machine_factor():
    """What every limit is multiplied by now."""
    factor = float(os.environ.get("VELTRANE_TIME_FACTOR") or 1)
    if os.environ.get("VELTRANE_SANITIZED"):
        factor *= 4
    if os.environ.get("VELTRANE_RUNNER") or os.environ.get("VELTRANE_WINE"):
        factor *= 3
    try:
        load = max(os.getloadavg()[:2])
    except (AttributeError, OSError):
        load = 0.0
    return factor * (1 + load / (os.cpu_count() or 1))


def time_limit(seconds):
    """`seconds` of a quiet machine, in seconds of this one as it is now."""
    return seconds * machine_factor()
