// Makes the page's folder from the browser build's outputs: every file that does not change
// without a new name is copied under a name with its content's hash (page.3f2a9c0b1d.js), so that
// browsers and the service worker may keep it for good; the page, the manifest and the service
// worker keep their names and list the versioned ones. Each text-like file gets a brotli copy
// beside it for the server. Files of earlier builds are removed, so the folder serves one version.
// node scripts/web/stamp.mjs --program DIR --page DIR --music DIR --icons DIR --out DIR
import { createHash } from "node:crypto";
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, utimesSync, writeFileSync } from "node:fs";
import { dirname, extname, join, relative } from "node:path";
import { brotliCompressSync, constants, deflateSync } from "node:zlib";

const args = process.argv.slice(2);
const option = (name) => {
  const at = args.indexOf(name);
  if (at < 0 || at + 1 >= args.length) throw new Error(`stamp: ${name} DIR is missing`);
  return args[at + 1];
};
const program = option("--program"), page = option("--page"), music = option("--music");
const icons = option("--icons"), out = option("--out");

const written = new Set();
function write(name, bytes) {
  const path = join(out, name);
  mkdirSync(dirname(path), { recursive: true });
  if (!existsSync(path) || !readFileSync(path).equals(bytes)) writeFileSync(path, bytes);
  written.add(name);
  if (/\.(html|js|css|wasm|data|webmanifest|json)$/.test(name)) {
    // The best setting: 11 % less than 9 for the program, for six seconds of a build that
    // changed it.
    const br = path + ".br";
    if (!existsSync(br) || statSync(br).mtimeMs < statSync(path).mtimeMs)
      writeFileSync(br, brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }));
    written.add(name + ".br");
  }
}

// name -> { url, size }
const versioned = {};
function version(name, bytes) {
  const hash = createHash("sha256").update(bytes).digest("hex").slice(0, 10);
  const extension = extname(name);
  const url = name.slice(0, name.length - extension.length) + "." + hash + extension;
  write(url, bytes);
  versioned[name] = { url, size: bytes.length };
}

// A plain stand-in icon (a green planet on the night sky) until the game's own art provides one.
function placeholderIcon(size, maskable) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (bytes) => {
    let c = 0xffffffff;
    for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, data) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(data.length);
    head.write(type, 4, "ascii");
    const tail = Buffer.alloc(4);
    tail.writeUInt32BE(crc(Buffer.concat([head.subarray(4), data])));
    return Buffer.concat([head, data, tail]);
  };
  const rows = Buffer.alloc(size * (size * 3 + 1));
  const radius = size * (maskable ? 0.3 : 0.42);
  for (let y = 0; y < size; y++) {
    rows[y * (size * 3 + 1)] = 0;
    for (let x = 0; x < size; x++) {
      const dx = x + 0.5 - size / 2, dy = y + 0.5 - size / 2;
      const inside = Math.hypot(dx, dy) < radius;
      const light = inside ? Math.max(0.35, 1 - Math.hypot(dx + radius * 0.4, dy + radius * 0.4) / (radius * 2)) : 0;
      const pixel = inside ? [71 * light, 199 * light, 107 * light] : [2, 4, 10];
      rows.set(pixel.map(Math.round), y * (size * 3 + 1) + 1 + x * 3);
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 2, 0, 0, 0], 8);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", header),
    chunk("IDAT", deflateSync(rows)), chunk("IEND", Buffer.alloc(0))]);
}

const iconNames = ["icon-180.png", "icon-192.png", "icon-512.png", "icon-maskable-512.png"];
for (const name of iconNames) {
  const file = join(icons, name);
  const [size] = name.match(/\d+/).map(Number);
  version(name, existsSync(file) ? readFileSync(file) : placeholderIcon(size, name.includes("maskable")));
}
for (const name of ["orbital-bloom.js", "orbital-bloom.wasm", "orbital-bloom.data", "earlier-saves.js", "earlier-saves.wasm"])
  version(name, readFileSync(join(program, name)));
for (const name of ["page.css", "page.js", "texts.js", "tabs.js"]) version(name, readFileSync(join(page, name)));
const tracks = readdirSync(music).filter((n) => n.endsWith(".ogg")).sort();
for (const name of tracks) version("assets/music/" + name, readFileSync(join(music, name)));

const manifest = {
  id: "./",
  name: "Orbital Bloom",
  short_name: "Orbital Bloom",
  description: "Defend a slowly turning planet from waves of enemy ships, and watch it bloom again.",
  start_url: "./",
  scope: "./",
  display: "fullscreen",
  orientation: "landscape",
  background_color: "#02040a",
  theme_color: "#000000",
  icons: [
    { src: versioned["icon-192.png"].url, sizes: "192x192", type: "image/png", purpose: "any" },
    { src: versioned["icon-512.png"].url, sizes: "512x512", type: "image/png", purpose: "any" },
    { src: versioned["icon-maskable-512.png"].url, sizes: "512x512", type: "image/png", purpose: "maskable" },
  ],
};
write("manifest.webmanifest", Buffer.from(JSON.stringify(manifest, null, 2) + "\n"));

// What the page itself needs to know: the program's files, the reader's and the music, with their sizes.
const listed = Object.fromEntries(Object.entries(versioned).filter(([name]) => /^(orbital-bloom\.|earlier-saves\.|assets\/)/.test(name)));
const fill = (text, values) =>
  text.replace(/\{\{([^}]+)\}\}/g, (_, key) => {
    if (key in values) return values[key];
    if (versioned[key]) return versioned[key].url;
    throw new Error(`stamp: nothing to put for {{${key}}}`);
  });
const html = fill(readFileSync(join(page, "index.html"), "utf8"), { files: JSON.stringify(listed) });
write("index.html", Buffer.from(html));

// The service worker's version follows everything the page names, so a new build installs anew.
// The music and the reader of earlier saves are stored as they are fetched, if ever.
const precache = ["./", "manifest.webmanifest", ...Object.entries(versioned)
  .filter(([name]) => !name.startsWith("assets/music/") && !name.startsWith("earlier-saves.")).map(([, file]) => file.url)];
const musicUrls = tracks.map((name) => versioned["assets/music/" + name].url);
const workerVersion = createHash("sha256").update(html).update(readFileSync(join(page, "sw.js"))).digest("hex").slice(0, 12);
write("sw.js", Buffer.from(fill(readFileSync(join(page, "sw.js"), "utf8"), {
  version: workerVersion, precache: JSON.stringify(precache), music: JSON.stringify(musicUrls),
})));

// Only this build's files stay.
(function prune(folder) {
  for (const entry of readdirSync(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) prune(path);
    else if (!written.has(relative(out, path))) rmSync(path);
  }
})(out);
// The build's record that the folder is up to date, even where no byte changed.
const now = new Date();
for (const name of ["index.html", "sw.js"]) utimesSync(join(out, name), now, now);
console.log(`web: ${Object.keys(versioned).length} versioned files, service worker ${workerVersion}`);
