// node web/serve.js FOLDER [PORT]: serves the page folder on 127.0.0.1 (any
// free port without PORT) and prints its URL. A convenience: the page works
// from file:// too. Only files inside FOLDER are served, read-only.
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".png": "image/png",
};

function serve(folder, port, onListening) {
  const root = path.resolve(folder);
  const server = http.createServer((req, res) => {
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, "http://127.0.0.1").pathname);
    } catch (e) {
      res.writeHead(400).end();
      return;
    }
    if (name.endsWith("/")) name += "index.html";
    const file = path.resolve(root, "." + name);
    if (file !== root && !file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.readFile(file, (err, data) => {
      if (err) {
        res.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
        return;
      }
      const type = TYPES[path.extname(file)] || "text/plain; charset=utf-8";
      res.writeHead(200, { "Content-Type": type, "Cache-Control": "no-cache" }).end(data);
    });
  });
  server.listen(port, "127.0.0.1", () => onListening(server, `http://127.0.0.1:${server.address().port}/`));
  return server;
}

module.exports = { serve };

if (require.main === module) {
  const [folder, port] = process.argv.slice(2);
  if (!folder || !fs.existsSync(path.join(folder, "index.html"))) {
    console.error("usage: node web/serve.js FOLDER [PORT] (FOLDER holds index.html; run make web first)");
    process.exit(2);
  }
  serve(folder, Number(port || 0), (server, url) => {
    console.log(`KELPRA: ${url}  (Ctrl+C stops the server)`);
  });
}
