// The phone page's picture beside the native ones: shrunk, kept as a PNG reference in
// tests/pictures/references, and compared within the same tolerance as the picture test's
// (tests/pictures/PictureTest.cpp says why these numbers).
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { deflateSync } from "node:zlib";
import { decodePng } from "./png.mjs";

export const channelTolerance = 24;
export const differingShare = 0.001;
const referenceStep = 8;
const differenceGain = 4;

// RGB, top row first: { width, height, rgb }.
export function shrink(png, factor) {
  const width = Math.floor(png.width / factor), height = Math.floor(png.height / factor);
  const rgb = Buffer.alloc(width * height * 3);
  const area = factor * factor;
  for (let y = 0; y < height; y++)
    for (let x = 0; x < width; x++)
      for (let c = 0; c < 3; c++) {
        let sum = 0;
        for (let dy = 0; dy < factor; dy++)
          for (let dx = 0; dx < factor; dx++)
            sum += png.pixels[((y * factor + dy) * png.width + x * factor + dx) * png.channels + c];
        rgb[(y * width + x) * 3 + c] = Math.floor((sum + area / 2) / area);
      }
  return { width, height, rgb };
}

// Each channel to the nearest multiple of the step, as the native references are kept.
function rounded(picture) {
  const rgb = Buffer.from(picture.rgb);
  for (let i = 0; i < rgb.length; i++) rgb[i] = Math.min(255, Math.floor((rgb[i] + referenceStep / 2) / referenceStep) * referenceStep);
  return { ...picture, rgb };
}

function crc32(bytes) {
  let crc = ~0;
  for (const byte of bytes) {
    crc ^= byte;
    for (let k = 0; k < 8; k++) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  return ~crc >>> 0;
}

function chunk(type, body) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(body.length, 0);
  head.write(type, 4, "ascii");
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])), 0);
  return Buffer.concat([head, body, tail]);
}

// Each row stored as its difference from the row above (PNG filter 2).
export function encodePng({ width, height, rgb }) {
  const stride = width * 3;
  const rows = Buffer.alloc((stride + 1) * height);
  for (let y = 0; y < height; y++) {
    rows[y * (stride + 1)] = 2;
    for (let x = 0; x < stride; x++) rows[y * (stride + 1) + 1 + x] = rgb[y * stride + x] - (y > 0 ? rgb[(y - 1) * stride + x] : 0);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 2, 0, 0, 0], 8);
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk("IHDR", header),
    chunk("IDAT", deflateSync(rows, { level: 9 })), chunk("IEND", Buffer.alloc(0))]);
}

export function compare(a, b) {
  if (a.width !== b.width || a.height !== b.height) return { differing: a.width * a.height, share: 1, largest: 255 };
  let differing = 0, largest = 0;
  for (let i = 0; i < a.width * a.height; i++) {
    let most = 0;
    for (let c = 0; c < 3; c++) most = Math.max(most, Math.abs(a.rgb[i * 3 + c] - b.rgb[i * 3 + c]));
    largest = Math.max(largest, most);
    if (most > channelTolerance) differing++;
  }
  return { differing, share: differing / (a.width * a.height), largest };
}

function difference(a, b) {
  const rgb = Buffer.alloc(a.rgb.length);
  for (let i = 0; i < a.width * a.height; i++) {
    let most = 0;
    for (let c = 0; c < 3; c++) {
      const d = Math.abs(a.rgb[i * 3 + c] - b.rgb[i * 3 + c]);
      most = Math.max(most, d);
      rgb[i * 3 + c] = Math.min(255, d * differenceGain);
    }
    if (most > channelTolerance) rgb.set([255, 0, 255], i * 3);
  }
  return { ...a, rgb };
}

// Compares `picture` with the reference `name` (or writes the reference when updating); on a
// mismatch the picture, the reference and their difference go to `outputFolder`. Returns a
// sentence for the log, or throws with the paths in the message.
export function matchReference(picture, name, referenceFolder, outputFolder, update) {
  const reference = `${referenceFolder}/${name}.png`;
  if (update) {
    writeFileSync(reference, encodePng(rounded(picture)));
    return `reference written: ${reference}`;
  }
  let expected;
  try {
    expected = shrink(decodePng(readFileSync(reference)), 1);
  } catch {
    throw new Error(`no reference ${reference}; bash scripts/pictures.sh --update phone_page draws it`);
  }
  const result = compare(picture, expected);
  const summary = `${result.differing} pixels beyond the tolerance (${(result.share * 100).toFixed(3)} %), largest difference ${result.largest}`;
  if (result.share <= differingShare) return `against its reference: ${summary}`;
  mkdirSync(outputFolder, { recursive: true });
  const paths = [`${outputFolder}/${name}.png`, `${outputFolder}/${name}-reference.png`, `${outputFolder}/${name}-difference.png`];
  writeFileSync(paths[0], encodePng(picture));
  writeFileSync(paths[1], encodePng(expected));
  if (expected.width === picture.width && expected.height === picture.height) writeFileSync(paths[2], encodePng(difference(picture, expected)));
  throw new Error(`${summary}, at most ${(differingShare * 100).toFixed(3)} % allowed (a channel more than ${channelTolerance} off).\n` +
    `     picture:    ${paths[0]}\n     reference:  ${paths[1]}\n     difference: ${paths[2]} (magenta: beyond the tolerance)\n` +
    "     A change on purpose: bash scripts/pictures.sh --update phone_page, and review the new reference.");
}
