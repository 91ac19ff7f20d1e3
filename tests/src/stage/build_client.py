"""Builds a client project against the staged libraries alone, runs its program and checks what it printed.
Usage: build_client.py CLIENT_SOURCE STAGE TOOLCHAIN PROGRAM EXPECTED_OUTPUT"""
import os
import subprocess
import sys
import tempfile

source, stage, toolchain, program, expected = sys.argv[1:6]
with tempfile.TemporaryDirectory() as build:
    subprocess.run(["cmake", "-S", source, "-B", build, "-G", "Ninja", f"-DCMAKE_TOOLCHAIN_FILE={toolchain}",
                    f"-DCMAKE_PREFIX_PATH={stage}", "-DCMAKE_BUILD_TYPE=Release"], check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build], check=True, stdout=subprocess.DEVNULL)
    # The program finds the staged DLLs through the path, as a client installation would.
    env = dict(os.environ, WINEPATH="Z:" + os.path.join(stage, "bin").replace("/", "\\"))
    run = subprocess.run(["wine", os.path.join(build, program)], capture_output=True, timeout=120, env=env)
    out = run.stdout.decode(errors="replace").strip()
    print(out)
    if run.returncode != 0 or out != expected:
        print(f"FAIL: exit {run.returncode}, expected {expected!r}")
        sys.exit(1)
print("1 passed, 0 failed")
