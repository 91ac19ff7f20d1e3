"""gzip blocks made by the kernel library are read by the system's gzip, and gzip's own files are read by
the library. Usage: gzip_interop.py GZIPTOOL.exe"""
import os
import random
import subprocess
import sys
import tempfile

from winrun import check, finish, run, win_path

TOOL = sys.argv[1]


def samples():
    rng = random.Random(1952)
    text = "建筑工程计价 construction 工程量清单\r\n".encode("gbk") * 2000
    yield "empty", b""
    yield "one byte", b"x"
    yield "chinese text", text
    yield "random bytes", bytes(rng.getrandbits(8) for _ in range(200000))
    yield "mixed", text[:5000] + bytes(rng.getrandbits(8) for _ in range(5000)) + bytes(70000)


with tempfile.TemporaryDirectory() as work:
    def path(name):
        return os.path.join(work, name)

    for name, data in samples():
        with open(path("plain"), "wb") as f:
            f.write(data)
        # Ours to gzip: gzip -t checks the CRC and length, gzip -d gives the bytes back.
        made = run(TOOL, "compress", win_path(path("plain")), win_path(path("ours.gz")))
        check(made.returncode == 0, f"{name}: library compresses")
        if made.returncode == 0:
            tested = subprocess.run(["gzip", "-t", path("ours.gz")], capture_output=True)
            check(tested.returncode == 0, f"{name}: gzip -t accepts the block {tested.stderr!r}")
            out = subprocess.run(["gzip", "-d", "-c", path("ours.gz")], capture_output=True)
            check(out.returncode == 0 and out.stdout == data, f"{name}: gzip -d restores the bytes")

        # gzip to ours, at several levels and with a stored file name in the header.
        for level in ("-1", "-6", "-9"):
            with open(path("theirs.gz"), "wb") as f:
                subprocess.run(["gzip", level, "-c", path("plain")], stdout=f, check=True)
            loaded = run(TOOL, "decompress", win_path(path("theirs.gz")), win_path(path("back")), str(len(data)))
            ok = loaded.returncode == 0 and open(path("back"), "rb").read() == data
            check(ok, f"{name}: library reads gzip {level}")

    # A file of two members, as `cat a.gz b.gz` makes it, is one stream to gzip -d.
    parts = [b"first member " * 100, "第二个成员".encode("gbk") * 100]
    with open(path("two.gz"), "wb") as joined:
        for i, part in enumerate(parts):
            with open(path(f"part{i}"), "wb") as f:
                f.write(part)
            joined.write(subprocess.run(["gzip", "-c", path(f"part{i}")], capture_output=True, check=True).stdout)
    total = b"".join(parts)
    loaded = run(TOOL, "decompress", win_path(path("two.gz")), win_path(path("back")), str(len(total)))
    check(loaded.returncode == 0 and open(path("back"), "rb").read() == total, "library reads two members")
    short = run(TOOL, "decompress", win_path(path("two.gz")), win_path(path("back")), str(len(total) - 1))
    check(short.returncode == 1, "a target one byte short fails")

finish()
