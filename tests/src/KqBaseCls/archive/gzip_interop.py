"""The archive's wrapped blocks are read by the system's gzip, and gzip's own streams, wrapped, are loaded
by the archive. Usage: gzip_interop.py ARCHIVEGZIPTOOL.exe"""
import os
import random
import struct
import subprocess
import sys
import tempfile

from winrun import check, finish, run, win_path

TOOL = sys.argv[1]
MARKER = b"#GZIP#"


def samples():
    rng = random.Random(1108)
    text = "钢筋混凝土梁 beam 工程量 quantity\r\n".encode("gbk") * 3000
    yield "chinese text", text
    yield "zeros", bytes(4000)
    yield "mixed", text[:3000] + bytes(rng.getrandbits(8) for _ in range(3000)) + bytes(50000)
    yield "marker first", MARKER + bytes(rng.getrandbits(8) for _ in range(20))


with tempfile.TemporaryDirectory() as work:
    def path(name):
        return os.path.join(work, name)

    for name, data in samples():
        with open(path("plain"), "wb") as f:
            f.write(data)
        made = run(TOOL, "wrap", win_path(path("plain")), win_path(path("block")))
        check(made.returncode == 0, f"{name}: the archive makes a block")
        block = open(path("block"), "rb").read()
        check(block[:6] == MARKER, f"{name}: the block is wrapped")
        check(struct.unpack("<I", block[6:10])[0] == len(data), f"{name}: the block states the length")
        out = subprocess.run(["gzip", "-d", "-c"], input=block[10:], capture_output=True)
        check(out.returncode == 0 and out.stdout == data, f"{name}: gzip -d restores the archive's bytes")

        for level in ("-1", "-9"):
            stream = subprocess.run(["gzip", level, "-c", path("plain")], capture_output=True, check=True).stdout
            with open(path("theirs"), "wb") as f:
                f.write(MARKER + struct.pack("<I", len(data)) + stream)
            loaded = run(TOOL, "unwrap", win_path(path("theirs")), win_path(path("back")))
            ok = loaded.returncode == 0 and open(path("back"), "rb").read() == data
            check(ok, f"{name}: the archive loads a gzip {level} stream")

finish()
