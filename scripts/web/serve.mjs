// Serves the browser build's folder as a web host should for it: the right types (WebAssembly
// compiles while it downloads only as application/wasm; the manifest has its own), files named
// after their content cached for good, the others (the page, the manifest, the service worker)
// revalidated with an ETag each visit, and brotli (made by the build) or gzip where the browser
// takes it.
// node scripts/web/serve.mjs SITE [--host HOST] [--port PORT] [--quiet]
import { createHash } from "node:crypto";
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".ogg": "audio/ogg",
  ".png": "image/png",
  ".txt": "text/plain; charset=utf-8",
};
const compressible = new Set([".html", ".js", ".css", ".json", ".webmanifest", ".wasm", ".data"]);
const versioned = /\.[0-9a-f]{10}\.[a-z0-9]+$/;

// Sends `content` as a slow network would: after `latencyMs`, at `bytesPerSecond`.
async function sendThrottled(response, content, { latencyMs, bytesPerSecond }) {
  const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  await wait(latencyMs);
  const chunk = Math.max(1024, Math.round(bytesPerSecond / 50));
  for (let at = 0; at < content.length; at += chunk) {
    response.write(content.subarray(at, at + chunk));
    await wait((Math.min(chunk, content.length - at) / bytesPerSecond) * 1000);
  }
  response.end();
}

// Serves `site` on `port`; resolves to the server once it listens. `log` gets one line a request;
// `throttle` ({latencyMs, bytesPerSecond}) makes every answer as slow as a phone's network.
export function serveSite(site, { host = "localhost", port = 8080, log = null, throttle = null } = {}) {
  site = resolve(site);
  const made = new Map(); // path -> { mtime, etag, gzip }
  async function about(path, info) {
    const known = made.get(path);
    if (known && known.mtime === info.mtimeMs) return known;
    const bytes = await readFile(path);
    const entry = { mtime: info.mtimeMs, etag: '"' + createHash("sha1").update(bytes).digest("base64url") + '"', gzip: null };
    made.set(path, entry);
    return entry;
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
      const extension = extname(path);
      const entry = await about(path, info);
      const headers = {
        "Content-Type": types[extension] ?? "application/octet-stream",
        "Cache-Control": versioned.test(path) ? "public, max-age=31536000, immutable" : "no-cache",
        ETag: entry.etag,
      };
      if (compressible.has(extension)) headers.Vary = "Accept-Encoding";
      if (request.headers["if-none-match"] === entry.etag) {
        response.writeHead(304, headers);
        if (throttle) await sendThrottled(response, Buffer.alloc(0), throttle);
        else response.end();
        log?.(`${request.method} ${url.pathname} 304`);
        return;
      }
      const accepted = request.headers["accept-encoding"] ?? "";
      let content;
      if (compressible.has(extension) && /\bbr\b/.test(accepted) && (await stat(path + ".br").catch(() => null))) {
        content = await readFile(path + ".br");
        headers["Content-Encoding"] = "br";
      } else if (compressible.has(extension) && /\bgzip\b/.test(accepted)) {
        entry.gzip ??= gzipSync(await readFile(path), { level: 9 });
        content = entry.gzip;
        headers["Content-Encoding"] = "gzip";
      } else {
        content = await readFile(path);
      }
      headers["Content-Length"] = content.length;
      response.writeHead(200, headers);
      if (request.method === "HEAD") response.end();
      else if (throttle) await sendThrottled(response, content, throttle);
      else response.end(content);
      log?.(`${request.method} ${url.pathname} ${content.length}${headers["Content-Encoding"] ? " " + headers["Content-Encoding"] : ""}`);
    } catch (error) {
      response.writeHead(error.code === "ENOENT" ? 404 : 500, { "Content-Type": "text/plain", "Cache-Control": "no-cache" });
      response.end(error.code === "ENOENT" ? "not found\n" : "server error\n");
    }
  });
  return new Promise((resolved, failed) => {
    server.once("error", failed);
    server.listen(port, host, () => resolved(server));
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const at = args.indexOf(name);
    return at >= 0 && at + 1 < args.length ? args[at + 1] : fallback;
  };
  const host = option("--host", "localhost");
  const port = Number(option("--port", "8080"));
  const quiet = args.includes("--quiet");
  await serveSite(args[0] ?? ".", { host, port, log: quiet ? null : console.log });
  console.log(`Orbital Bloom is served at http://${host === "0.0.0.0" ? "localhost" : host}:${port}/ (Ctrl+C stops)`);
}
