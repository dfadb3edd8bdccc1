"""A backend on loopback for the benchmark: it registers anyone, tells that every document has changed, and gives the
built-in documents, with as many game elements more as asked."""
import json
import threading
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets/jsons"
DOCUMENTS = ["gameelement", "spinrewards", "levels", "actions", "analytics", "adsettings", "bubbleconfig",
             "videosettings", "localnotifications", "gamesettings", "faq", "gameitems"]


class SyncBackend:
    """Serves while it is entered; `url` is its address."""

    def __init__(self, elements):
        self.documents = {name: json.loads((ASSETS / f"{name}.json").read_text())[name] for name in DOCUMENTS}
        built_in = self.documents["gameelement"]
        built_in += [{**built_in[n % len(built_in)], "_id": f"IGX-{n}"} for n in range(elements)]
        self.server = ThreadingHTTPServer(("127.0.0.1", 0), self.handler())
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"

    def handler(self):
        documents = self.documents

        class Handler(BaseHTTPRequestHandler):
            def log_message(self, *_):
                pass

            def do_POST(self):
                body = json.loads(self.rfile.read(int(self.headers.get("Content-Length", 0))))
                fields = json.loads(urllib.parse.unquote_plus(body["payload"]))
                if self.path.endswith(("/Player/Register", "/Player/Update")):
                    result = {"updated": True, "player": {"_id": "p1", "nm": "Guest", "nms": 3, "wlt": {}, "gd": {}}}
                elif self.path.endswith("/Data/Status"):
                    result = {}
                elif self.path.endswith("/Data/Sync"):
                    result = {fields["tp"]: documents[fields["tp"]]}
                else:
                    result = {"success": True}
                reply = json.dumps({"error": False, "msg": "", "result": result}).encode()
                self.send_response(200)
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", str(len(reply)))
                self.end_headers()
                self.wfile.write(reply)

        return Handler

    def __enter__(self):
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        return self

    def __exit__(self, *_):
        self.server.shutdown()
        self.server.server_close()
