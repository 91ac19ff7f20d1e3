"""The multipart post, received by a real HTTP server on loopback: fields and file arrive intact, only a
2xx answer counts as success, a server that never answers times out, and an HTTPS server whose
certificate the system does not trust is never sent the form, while one it trusts is.
Usage: http_post.py HTTPPOSTTOOL.exe TRUSTTOOL.exe"""
import http.server
import os
import random
import socket
import ssl
import subprocess
import sys
import tempfile
import threading

from winrun import check, finish, run, win_path

TOOL = sys.argv[1]
TRUST_TOOL = sys.argv[2]
SHORT_TIMEOUT_MS = "1500"
received = []
release_silent = threading.Event()


def parse_multipart(content_type, body):
    """Splits a multipart/form-data body (RFC 7578) into (name, filename, bytes) parts."""
    params = dict(p.strip().split("=", 1) for p in content_type.split(";")[1:])
    boundary = params["boundary"].strip('"').encode()
    pieces = body.split(b"--" + boundary)
    assert pieces[0] == b"", "no preamble"
    assert pieces[-1] == b"--\r\n", "closing boundary"
    parts = []
    for piece in pieces[1:-1]:
        assert piece.startswith(b"\r\n") and piece.endswith(b"\r\n")
        head, _, data = piece[2:-2].partition(b"\r\n\r\n")
        disposition = [h for h in head.split(b"\r\n") if h.lower().startswith(b"content-disposition:")][0]
        attrs = {}
        for item in disposition.decode("utf-8").split(";")[1:]:
            key, _, value = item.strip().partition("=")
            attrs[key] = value.strip('"')
        parts.append((attrs.get("name"), attrs.get("filename"), data))
    return parts


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        received.append((self.path, "", b""))
        self.send_error(405)

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        received.append((self.path, self.headers.get("Content-Type", ""), body))
        if self.path == "/silent":
            release_silent.wait(60)
            return
        status = int(self.path.rsplit("/", 1)[1]) if self.path.startswith("/status/") else 200
        answer = "收到".encode("utf-8")
        self.send_response(status)
        if status in (301, 302, 303, 307, 308):
            self.send_header("Location", "/upload")
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(answer)))
        self.end_headers()
        self.wfile.write(answer)


def serve(server):
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_address[1]


def post(url, file="-", *fields, timeout="5000"):
    return run(TOOL, url, win_path(file) if file != "-" else "-", timeout, *fields, timeout=60)


with tempfile.TemporaryDirectory() as work:
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    base = f"http://127.0.0.1:{serve(server)}"

    report = os.path.join(work, "崩溃报告.zip")
    data = bytes(random.Random(5).getrandbits(8) for _ in range(300000))
    with open(report, "wb") as f:
        f.write(data)
    fields = [("SoftName", "工程计价"), ("Area", "北京"), ("SoftType", ""), ("UploadDate", "2026-12-29"),
              ("ver", "18.0.1.2"), ("LockCode", "line one\r\n--not a boundary\r\nline three"), ('a"b', "quote")]
    result = post(base + "/upload?kind=crash", report, *[f"{k}={v}" for k, v in fields])
    check(result.returncode == 0, "a 200 answer is success")
    check(result.stdout.decode("utf-8") == "收到", "the answer's body comes back as the reply")
    path, content_type, body = received[-1]
    check(path == "/upload?kind=crash", "the path and query are kept")
    check(content_type.startswith("multipart/form-data; boundary="), "the body is multipart/form-data")
    parts = parse_multipart(content_type, body)
    expected = [(k.replace('"', "%22"), None, v.encode("utf-8")) for k, v in fields]
    check(parts[:-1] == expected, "every field arrives in order, in UTF-8, with quotes in names escaped")
    check(parts[-1] == ("file", "崩溃报告.zip", data), "the file arrives whole under its own name")

    count = len(received)
    result = post(base + "/upload", "-", "only=field")
    check(result.returncode == 0 and parse_multipart(*received[-1][1:]) == [("only", None, b"field")],
          "a post without a file")
    for status, code in (("204", 0), ("404", 1), ("500", 1), ("302", 1), ("307", 1)):
        count = len(received)
        result = post(f"{base}/status/{status}", report, "SoftName=x")
        check(result.returncode == code, f"status {status} gives {'success' if code == 0 else 'failure'}")
        check(len(received) == count + 1, f"status {status}: one request, no redirect followed {[r[0] for r in received[count:]]}")

    count = len(received)
    check(post(base + "/upload", os.path.join(work, "不存在.zip"), "a=b").returncode == 1, "a missing file fails")
    check(post("ftp://127.0.0.1/upload", report).returncode == 1, "an ftp address fails")
    check(post("not an address", report).returncode == 1, "a malformed address fails")
    check(len(received) == count, "and none of those reached the server")

    result = post(base + "/silent", report, "a=b", timeout=SHORT_TIMEOUT_MS)
    check(result.returncode == 1, "a server that never answers times out as a failure")
    release_silent.set()

    closed = socket.socket()
    closed.bind(("127.0.0.1", 0))
    closed_port = closed.getsockname()[1]
    closed.close()
    check(post(f"http://127.0.0.1:{closed_port}/", report).returncode == 1, "a refused connection fails")

    # HTTPS to a server with a self-signed certificate: the handshake must fail before any form is sent.
    cert, key = os.path.join(work, "cert.pem"), os.path.join(work, "key.pem")
    made = subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                           "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost",
                           "-keyout", key, "-out", cert], capture_output=True)
    check(made.returncode == 0, "a self-signed certificate is made")
    tls = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    tls.socket = context.wrap_socket(tls.socket, server_side=True)
    tls_port = serve(tls)
    count = len(received)
    secure_url = f"https://localhost:{tls_port}/upload"
    result = post(secure_url, report, "SoftName=x")
    check(result.returncode == 1, "an untrusted certificate fails the post")
    check(len(received) == count, "and the untrusted server received nothing")

    # The same server once the test trusts its certificate: the check passes and the form arrives.
    trusted = run(TRUST_TOOL, "add", win_path(cert)).returncode == 0
    check(trusted, "the test certificate is trusted for a moment")
    try:
        result = post(secure_url, report, "SoftName=加密")
        check(result.returncode == 0, "a trusted certificate lets the post through")
        check(len(received) == count + 1 and parse_multipart(*received[-1][1:])[0] == ("SoftName", None,
              "加密".encode("utf-8")), "and the form arrives over TLS")
    finally:
        if trusted:
            check(run(TRUST_TOOL, "remove", win_path(cert)).returncode == 0, "the test certificate is removed")
    check(post(secure_url, report, "SoftName=x").returncode == 1, "and is no longer trusted afterwards")

    server.shutdown()
    tls.shutdown()

finish()
