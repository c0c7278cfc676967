// Serves the browser build's folder: the right types (WebAssembly compiles while it downloads
// only as application/wasm), gzip for what compresses, no caching while developing.
// node scripts/web/serve.mjs SITE [--host HOST] [--port PORT] [--quiet]
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 && at + 1 < args.length ? args[at + 1] : fallback;
};
const site = resolve(args[0] ?? ".");
const host = option("--host", "localhost");
const port = Number(option("--port", "8080"));
const quiet = args.includes("--quiet");

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".ogg": "audio/ogg",
  ".png": "image/png",
};
const compressible = new Set([".html", ".js", ".css", ".wasm", ".data"]);
const compressed = new Map(); // path -> { mtime, body }

async function body(path, info) {
  const cached = compressed.get(path);
  if (cached && cached.mtime === info.mtimeMs) return cached.body;
  const gz = gzipSync(await readFile(path), { level: 9 });
  compressed.set(path, { mtime: info.mtimeMs, body: gz });
  return gz;
}

const server = createServer(async (request, response) => {
  try {
    const url = new URL(request.url, "http://localhost");
    let path = normalize(join(site, decodeURIComponent(url.pathname)));
    if (path !== site && !path.startsWith(site + sep)) throw Object.assign(new Error("outside"), { code: "ENOENT" });
    let info = await stat(path);
    if (info.isDirectory()) {
      path = join(path, "index.html");
      info = await stat(path);
    }
    const type = types[extname(path)] ?? "application/octet-stream";
    const headers = { "Content-Type": type, "Cache-Control": "no-cache" };
    const gzip = compressible.has(extname(path)) && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "");
    const content = gzip ? await body(path, info) : await readFile(path);
    if (gzip) headers["Content-Encoding"] = "gzip";
    headers["Content-Length"] = content.length;
    response.writeHead(200, headers);
    response.end(request.method === "HEAD" ? undefined : content);
    if (!quiet) console.log(`${request.method} ${url.pathname} ${content.length}${gzip ? " gzip" : ""}`);
  } catch (error) {
    response.writeHead(error.code === "ENOENT" ? 404 : 500, { "Content-Type": "text/plain" });
    response.end(error.code === "ENOENT" ? "not found\n" : "server error\n");
  }
});
server.listen(port, host, () => console.log(`Orbital Bloom is served at http://${host === "0.0.0.0" ? "localhost" : host}:${port}/ (Ctrl+C stops)`));
