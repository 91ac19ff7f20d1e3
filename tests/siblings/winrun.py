"""Helpers for test drivers that run the project's Windows programs under Wine."""
import os
import subprocess


def win_path(path):
    """The Windows name of a Linux path, through the Z: drive that maps the root."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def run(program, *args, timeout=60):
    """Runs a Windows program with the environment that the test runner set; returns the process."""
    return subprocess.run(["wine", program, *args], capture_output=True, timeout=timeout)
