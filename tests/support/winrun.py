"""Helpers for test drivers that run the project's Windows programs under Wine."""
import os
import subprocess
import sys


def win_path(path):
    """The Windows name of a Linux path, through the Z: drive that maps the root."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


PROXY_VARIABLES = ("http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY")


def run(program, *args, timeout=60):
    """Runs a Windows program with the environment that the test runner set, less any proxy setting
    (the tests talk to servers on loopback only); returns the finished process."""
    env = {k: v for k, v in os.environ.items() if k not in PROXY_VARIABLES}
    return subprocess.run(["wine", program, *args], capture_output=True, timeout=timeout, env=env)


_failures = []


def check(condition, what):
    """Prints one line for a checked condition and remembers a failure."""
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        _failures.append(what)


def finish():
    """Ends the driver: exit code 1 when any check failed."""
    print(f"{len(_failures)} failed")
    sys.exit(1 if _failures else 0)
