// A GIF89a reader for the tests: every frame as a viewer shows it (drawn over
// the ones before, transparent pixels leaving what was there), as palette
// indices with the colour table it was drawn with and its delay. Written from
// the format alone; it refuses what the program never writes (interlacing,
// disposal to background or previous) and any damage, with the reason.
"use strict";

function decodeLzw(minCodeSize, data, count) {
  const clear = 1 << minCodeSize, end = clear + 1;
  const prefix = new Int32Array(4096), suffix = new Uint8Array(4096), first = new Uint8Array(4096);
  const length = new Int32Array(4096);
  for (let i = 0; i < clear; ++i) { prefix[i] = -1; suffix[i] = i; first[i] = i; length[i] = 1; }
  const out = new Uint8Array(count);
  let size = minCodeSize + 1, next = end + 1, previous = -1, pos = 0;
  let buffer = 0, bits = 0, at = 0;
  for (;;) {
    while (bits < size) {
      if (at >= data.length) throw new Error("image data ends before its end code");
      buffer |= data[at++] << bits;
      bits += 8;
    }
    const code = buffer & ((1 << size) - 1);
    buffer >>>= size;
    bits -= size;
    if (code === clear) { size = minCodeSize + 1; next = end + 1; previous = -1; continue; }
    if (code === end) break;
    let string = code;
    if (previous < 0) {
      if (code >= clear) throw new Error(`code ${code} right after a clear`);
    } else {
      if (code > next || (code === next && next >= 4096)) throw new Error(`code ${code} beyond the table (${next})`);
      if (next < 4096) {
        prefix[next] = previous;
        suffix[next] = code === next ? first[previous] : first[code];
        first[next] = first[previous];
        length[next] = length[previous] + 1;
        ++next;
        if (next === 1 << size && size < 12) ++size;
      }
    }
    const n = length[string];
    if (pos + n > count) throw new Error("more pixels than the image holds");
    for (let i = pos + n - 1; string >= 0; --i) { out[i] = suffix[string]; string = prefix[string]; }
    pos += n;
    previous = code;
  }
  if (pos !== count) throw new Error(`${pos} pixels for an image of ${count}`);
  return out;
}

function readGif(bytes) {
  let at = 0;
  const need = (n) => { if (at + n > bytes.length) throw new Error("the file ends early"); };
  const u8 = () => { need(1); return bytes[at++]; };
  const u16 = () => { need(2); const v = bytes[at] | (bytes[at + 1] << 8); at += 2; return v; };
  const table = (flags) => {
    const n = 3 << ((flags & 7) + 1);
    need(n);
    const t = Uint8Array.from(bytes.subarray(at, at + n));
    at += n;
    return t;
  };
  const subBlocks = () => {
    const parts = [];
    for (let n = u8(); n > 0; n = u8()) { need(n); parts.push(bytes.subarray(at, at + n)); at += n; }
    return Buffer.concat(parts);
  };
  need(6);
  const signature = String.fromCharCode(...bytes.subarray(0, 6));
  if (signature !== "GIF89a" && signature !== "GIF87a") throw new Error(`not a GIF (${JSON.stringify(signature)})`);
  at = 6;
  const w = u16(), h = u16(), flags = u8();
  u8(); u8();  // background colour, aspect
  const globalTable = flags & 0x80 ? table(flags) : null;
  const canvas = new Uint8Array(w * h);
  const frames = [];
  let loops = false, control = null;
  for (;;) {
    const block = u8();
    if (block === 0x3B) break;
    if (block === 0x21) {
      const label = u8();
      const data = subBlocks();
      if (label === 0xF9) {
        if (data.length !== 4) throw new Error("a control block of the wrong size");
        control = { disposal: (data[0] >> 2) & 7, transparent: data[0] & 1 ? data[3] : -1, delay: data[1] | (data[2] << 8) };
      } else if (label === 0xFF && data.subarray(0, 11).toString("latin1") === "NETSCAPE2.0") {
        loops = data[11] === 1 && data[12] === 0 && data[13] === 0;
      }
      continue;
    }
    if (block !== 0x2C) throw new Error(`unknown block 0x${block.toString(16)} at byte ${at - 1}`);
    const left = u16(), top = u16(), fw = u16(), fh = u16(), imageFlags = u8();
    if (imageFlags & 0x40) throw new Error("an interlaced image");
    if (left + fw > w || top + fh > h) throw new Error("an image beyond the screen");
    const localTable = imageFlags & 0x80 ? table(imageFlags) : null;
    const palette = localTable || globalTable;
    if (!palette) throw new Error("an image without a colour table");
    const c = control || { disposal: 0, transparent: -1, delay: 0 };
    if (c.disposal > 1) throw new Error(`disposal ${c.disposal}`);
    const indices = decodeLzw(u8(), subBlocks(), fw * fh);
    for (let y = 0; y < fh; ++y)
      for (let x = 0; x < fw; ++x) {
        const v = indices[y * fw + x];
        if (v !== c.transparent) canvas[(top + y) * w + left + x] = v;
      }
    frames.push({ picture: Uint8Array.from(canvas), palette, delay: c.delay, left, top, w: fw, h: fh,
                  localTable: !!localTable, transparent: c.transparent });
    control = null;
  }
  return { w, h, loops, frames };
}

// The first difference between two GIFs' frames (size, count, pixels,
// palette, delay), or "" when they show the same.
function differenceOfFrames(a, b) {
  if (a.w !== b.w || a.h !== b.h) return `size ${a.w} x ${a.h} against ${b.w} x ${b.h}`;
  if (a.frames.length !== b.frames.length) return `${a.frames.length} frames against ${b.frames.length}`;
  for (let i = 0; i < a.frames.length; ++i) {
    const f = a.frames[i], g = b.frames[i];
    if (f.delay !== g.delay) return `frame ${i}: delay ${f.delay} cs against ${g.delay} cs`;
    if (Buffer.compare(Buffer.from(f.palette), Buffer.from(g.palette)) !== 0) return `frame ${i}: the palettes differ`;
    const at = f.picture.findIndex((v, k) => v !== g.picture[k]);
    if (at >= 0) return `frame ${i}: pixel (${at % a.w}, ${Math.floor(at / a.w)}) is ${f.picture[at]} against ${g.picture[at]}`;
  }
  return "";
}

module.exports = { readGif, differenceOfFrames };
