"""Builds and runs the client example of the README as a user would, from its text alone.
The README marks each file of the example, and the block of commands that builds and runs it, with a line
"<!-- client: NAME -->" before its fenced block. The files are written exactly as they stand; the commands
run from the example's folder with $KQBASE/build/stage read as the stage and $KQBASE as the checkout.
Usage: build_readme_example.py README STAGE"""
import os
import re
import shlex
import subprocess
import sys
import tempfile

readme, stage = sys.argv[1:3]
checkout = os.path.dirname(os.path.abspath(readme))
# A marker line, then a fenced block: the block's text is the file.
BLOCK = re.compile(r"^<!-- client: (\S+) -->\n```[a-z]*\n(.*?)^```$", re.MULTILINE | re.DOTALL)
COMMANDS = "commands"
EXPECTED_FILES = {"CMakeLists.txt", "main.cpp"}
# The last command runs the program through the checkout's dev script.
RUN = re.compile(r"^\$KQBASE/dev exec (\S+)$")
# What the example prints: 100 texts of 5 characters, 10 bytes each in code page 936 after a 4-byte
# length, and 2*sqrt(16)+max(1,3).
EXPECTED_OUTPUT = "1400 11"


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def expand(line):
    """The command with the stage and the checkout in place of the README's names for them."""
    return line.replace("$KQBASE/build/stage", stage).replace("$KQBASE", checkout)


with open(readme, encoding="utf-8") as f:
    blocks = dict(BLOCK.findall(f.read()))
commands = blocks.pop(COMMANDS, "").splitlines()
if set(blocks) != EXPECTED_FILES:
    fail(f"the README's client example has {sorted(blocks)}, expected {sorted(EXPECTED_FILES)}")
if not commands or not RUN.match(commands[-1]) or not all(c.startswith("cmake ") for c in commands[:-1]):
    fail(f"the README's commands are {commands}, expected cmake steps and then $KQBASE/dev exec PROGRAM")

with tempfile.TemporaryDirectory() as work:
    for name, text in blocks.items():
        with open(os.path.join(work, name), "w", encoding="utf-8") as f:
            f.write(text)
    for command in commands[:-1]:
        if subprocess.run(shlex.split(expand(command)), cwd=work, stdout=subprocess.DEVNULL).returncode != 0:
            fail(f"{command!r} failed")
    # This test runs under the Wine that the dev script prepared (its prefix and locale): run the program
    # as its exec verb does, with the stage's DLLs on the path.
    program = os.path.join(work, RUN.match(commands[-1]).group(1))
    env = dict(os.environ, WINEPATH="Z:" + os.path.join(stage, "bin").replace("/", "\\"))
    run = subprocess.run(["wine", program], capture_output=True, timeout=120, env=env, cwd=work)
    out = run.stdout.decode(errors="replace").strip()
    print(out)
    if run.returncode != 0 or out != EXPECTED_OUTPUT:
        fail(f"exit {run.returncode}, expected {EXPECTED_OUTPUT!r}")
print("1 passed, 0 failed")
