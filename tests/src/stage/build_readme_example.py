"""Builds the client example of the README against the staged libraries alone and runs it.
The README marks each file of the example with a line "<!-- client: NAME -->" before its fenced block;
the blocks are compiled exactly as they stand there.
Usage: build_readme_example.py README STAGE TOOLCHAIN"""
import os
import re
import subprocess
import sys
import tempfile

readme, stage, toolchain = sys.argv[1:4]
# A marker line, then a fenced block: the block's text is the file.
BLOCK = re.compile(r"^<!-- client: (\S+) -->\n```[a-z]*\n(.*?)^```$", re.MULTILINE | re.DOTALL)
EXPECTED_FILES = {"CMakeLists.txt", "main.cpp"}
# What the example prints: 100 texts of 5 characters, 10 bytes each in code page 936 after a 4-byte
# length, and 2*sqrt(16)+max(1,3).
EXPECTED_OUTPUT = "1400 11"

with open(readme, encoding="utf-8") as f:
    files = dict(BLOCK.findall(f.read()))
if set(files) != EXPECTED_FILES:
    print(f"FAIL: the README's client example has {sorted(files)}, expected {sorted(EXPECTED_FILES)}")
    sys.exit(1)

with tempfile.TemporaryDirectory() as work:
    source = os.path.join(work, "source")
    build = os.path.join(work, "build")
    os.makedirs(source)
    for name, text in files.items():
        with open(os.path.join(source, name), "w", encoding="utf-8") as f:
            f.write(text)
    subprocess.run(["cmake", "-S", source, "-B", build, "-G", "Ninja", f"-DCMAKE_TOOLCHAIN_FILE={toolchain}",
                    f"-DCMAKE_PREFIX_PATH={stage}", "-DCMAKE_BUILD_TYPE=Release"], check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build], check=True, stdout=subprocess.DEVNULL)
    # The program finds the staged DLLs through the path, as a client installation would.
    programs = [name for name in os.listdir(build) if name.endswith(".exe")]
    if len(programs) != 1:
        print(f"FAIL: the example built {programs}, expected one program")
        sys.exit(1)
    env = dict(os.environ, WINEPATH="Z:" + os.path.join(stage, "bin").replace("/", "\\"))
    run = subprocess.run(["wine", os.path.join(build, programs[0])], capture_output=True, timeout=120, env=env)
    out = run.stdout.decode(errors="replace").strip()
    print(out)
    if run.returncode != 0 or out != EXPECTED_OUTPUT:
        print(f"FAIL: exit {run.returncode}, expected {EXPECTED_OUTPUT!r}")
        sys.exit(1)
print("1 passed, 0 failed")
