"""Zips written by the zip writer, with Chinese file and entry names, are listed and extracted by the
system's unzip and read by Python's zipfile. Usage: zip_interop.py ZIPTOOL.exe"""
import os
import random
import subprocess
import sys
import tempfile
import zipfile

from winrun import check, finish, run, win_path

TOOL = sys.argv[1]
UTF8_NAME_FLAG = 1 << 11


def zip_file(archive, append, source, entry):
    return run(TOOL, win_path(archive), str(append), win_path(source), entry).returncode


with tempfile.TemporaryDirectory() as work:
    folder = os.path.join(work, "工程文件")
    os.makedirs(folder)
    rng = random.Random(7)
    members = {
        "崩溃报告.dmp": bytes(rng.getrandbits(8) for _ in range(100000)),
        "info.db": "工程信息\r\n".encode("gbk") * 5000,
        "截图Png.png": b"",
    }
    for name, data in members.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    archive = os.path.join(folder, "报告.zip")

    for i, name in enumerate(members):
        code = zip_file(archive, 0 if i == 0 else 1, os.path.join(folder, name), name)
        check(code == 0, f"writer adds {name}")

    listing = subprocess.run(["unzip", "-l", archive], capture_output=True, env={**os.environ, "LC_ALL": "C.UTF-8"})
    text = listing.stdout.decode("utf-8", "replace")
    check(listing.returncode == 0, "unzip -l reads the zip")
    if listing.returncode != 0 or not all(name in text for name in members):
        print(text)
    for name in members:
        check(name in text, f"unzip -l shows {name}")
    tested = subprocess.run(["unzip", "-t", archive], capture_output=True)
    check(tested.returncode == 0, "unzip -t finds no error")

    out = os.path.join(work, "解压")
    extracted = subprocess.run(["unzip", "-q", archive, "-d", out], capture_output=True,
                               env={**os.environ, "LC_ALL": "C.UTF-8"})
    check(extracted.returncode == 0, "unzip extracts")
    for name, data in members.items():
        path = os.path.join(out, name)
        check(os.path.exists(path) and open(path, "rb").read() == data, f"extracted {name} is the same")

    with zipfile.ZipFile(archive) as z:
        infos = z.infolist()
        check([i.filename for i in infos] == list(members), "entries in the order written")
        check(all(i.flag_bits & UTF8_NAME_FLAG for i in infos), "every entry has the UTF-8 name flag")
        check(infos[0].compress_type == zipfile.ZIP_DEFLATED, "entries are deflated")

    # append 0 starts a new zip; a folder in the entry name uses the zip format's slash.
    code = zip_file(archive, 0, os.path.join(folder, "info.db"), "子目录\\info.db")
    with zipfile.ZipFile(archive) as z:
        names = z.namelist()
    check(code == 0 and names == ["子目录/info.db"], f"append 0 replaces the zip (code {code}, entries {names})")

    # Append to a zip that does not exist yet creates it.
    fresh = os.path.join(work, "新建.zip")
    check(zip_file(fresh, 1, os.path.join(folder, "info.db"), "info.db") == 0, "append creates a missing zip")

    # Failures: nothing created, an existing zip untouched.
    missing = os.path.join(work, "没有.zip")
    check(zip_file(missing, 0, os.path.join(folder, "不存在.txt"), "x") == 1, "a missing file fails")
    check(not os.path.exists(missing), "and leaves no zip")
    check(zip_file(missing, 0, folder, "x") == 1, "a folder as the file fails")
    check(zip_file(missing, 0, os.path.join(folder, "info.db"), "") == 1, "an empty entry name fails")
    before = open(archive, "rb").read()
    check(zip_file(archive, 1, os.path.join(folder, "不存在.txt"), "x") == 1, "a failed append fails")
    check(open(archive, "rb").read() == before, "and leaves the zip as it was")

    # Appending to a file that is no zip fails and leaves the file as it was.
    garbage = os.path.join(work, "坏.zip")
    with open(garbage, "wb") as f:
        f.write(b"PK\x03\x04 but not a zip" * 10)
    before = open(garbage, "rb").read()
    check(zip_file(garbage, 1, os.path.join(folder, "info.db"), "info.db") == 1, "appending to a non-zip fails")
    check(open(garbage, "rb").read() == before, "and leaves that file as it was")

finish()
