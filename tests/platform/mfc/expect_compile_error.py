"""Compiles a source that the compiler must refuse, and checks that the refusal is the expected one: the
compile fails and its first error holds the expected text (so a typo or any other error does not pass).
Usage: expect_compile_error.py EXPECTED_TEXT COMPILER [ARGUMENTS...]"""
import os
import re
import subprocess
import sys

expected, command = sys.argv[1], sys.argv[2:]
# The C locale keeps the compiler's quotes plain, as the expected text writes them.
run = subprocess.run(command, capture_output=True, text=True, env=dict(os.environ, LC_ALL="C"))
# A type's spelled-out form ("{aka '...'}") stands beside its name; the expected text names types as written.
AKA = re.compile(r" \{aka '[^}]*'\}")
errors = [AKA.sub("", line) for line in run.stderr.splitlines() if ": error: " in line]
if run.returncode == 0:
    print("FAIL: the source compiled")
    sys.exit(1)
if not errors or expected not in errors[0]:
    print(run.stderr)
    print(f"FAIL: the first error does not hold {expected!r}")
    sys.exit(1)
print(errors[0])
print("1 passed, 0 failed")
