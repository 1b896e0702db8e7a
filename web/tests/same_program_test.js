// node same_program_test.js NATIVE_KELPRA_SCRIPT NODE_KELPRA_SCRIPT_JS SESSIONS_DIR
// Runs every *.script session of SESSIONS_DIR with the desktop's kelpra-script
// and with kelpra-script.js under node; each must give the same standard
// output, exit status and raw pictures (palette indices and palette), byte for
// byte, and the same GIF recordings frame by frame (pixels, palette, delay).
// A raw picture X-first.pgm beside a recording X.gif is its first frame.
// @OUT@ in a script is the run's own folder for its pictures.
"use strict";
const { spawnSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { readGif, differenceOfFrames } = require("./gif_reader.js");

const [nativeScript, nodeScript, sessionsDir] = process.argv.slice(2);
if (!nativeScript || !nodeScript || !sessionsDir) {
  console.error("usage: node same_program_test.js NATIVE_KELPRA_SCRIPT NODE_KELPRA_SCRIPT_JS SESSIONS_DIR");
  process.exit(2);
}
if (!fs.existsSync(nativeScript)) {
  console.error(`no native kelpra-script at ${nativeScript}: build the desktop program first (make build)`);
  process.exit(2);
}

function run(command, args, script, outDir) {
  fs.mkdirSync(outDir, { recursive: true });
  const input = script.split("@OUT@").join(outDir);
  const r = spawnSync(command, args, { input, maxBuffer: 1 << 28 });
  const pictures = {};
  for (const name of fs.readdirSync(outDir).sort()) pictures[name] = fs.readFileSync(path.join(outDir, name));
  // The paths of the files written (a recording's) name the run's own folder.
  const stdout = Buffer.from(r.stdout.toString("latin1").split(outDir).join("@OUT@"), "latin1");
  return { status: r.status, stdout, stderr: r.stderr.toString(), pictures };
}

// The picture of a raw file: its palette (as a colour table) and indices.
function readRaw(bytes) {
  const m = /^P5\n# palette ([0-9a-f]{1536})\n(\d+) (\d+)\n255\n/.exec(bytes.subarray(0, 1600).toString("latin1"));
  if (!m) throw new Error("not a raw picture");
  return { palette: Buffer.from(m[1], "hex"), pixels: bytes.subarray(Buffer.byteLength(m[0], "latin1")) };
}

// What is wrong with the recording name of both runs, or "".
function compareRecordings(name, native, web) {
  let a, b;
  try { a = readGif(native.pictures[name]); } catch (e) { return `${name} (native) cannot be read: ${e.message}`; }
  try { b = readGif(web.pictures[name]); } catch (e) { return `${name} (node) cannot be read: ${e.message}`; }
  if (a.frames.length < 2) return `${name}: ${a.frames.length} frames, a moving picture has more`;
  const difference = differenceOfFrames(a, b);
  if (difference) return `${name}: ${difference}`;
  const firstName = name.replace(/\.gif$/, "-first.pgm");
  if (native.pictures[firstName]) {
    const raw = readRaw(native.pictures[firstName]);
    if (!Buffer.from(a.frames[0].picture).equals(raw.pixels) || !Buffer.from(a.frames[0].palette).equals(raw.palette))
      return `${name}: the first frame is not the picture of ${firstName}`;
  }
  return "";
}

function firstDifference(a, b) {
  const n = Math.min(a.length, b.length);
  for (let i = 0; i < n; ++i) if (a[i] !== b[i]) return i;
  return a.length === b.length ? -1 : n;
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), "kelpra-same-"));
let passed = 0, failed = 0;
for (const file of fs.readdirSync(sessionsDir).filter((f) => f.endsWith(".script")).sort()) {
  const script = fs.readFileSync(path.join(sessionsDir, file), "utf8");
  const base = path.join(work, path.basename(file, ".script"));
  const native = run(nativeScript, [], script, base + "-native");
  const web = run(process.execPath, [nodeScript], script, base + "-node");
  const problems = [];
  if (native.status !== 0 || native.stderr) problems.push(`native run: status ${native.status} ${native.stderr}`);
  if (web.status !== native.status) problems.push(`exit status ${web.status}, native ${native.status}: ${web.stderr}`);
  const at = firstDifference(native.stdout, web.stdout);
  if (at >= 0) {
    const line = (out) => out.toString().slice(at).split("\n")[0];
    problems.push(`standard output differs at byte ${at}: native "${line(native.stdout)}", node "${line(web.stdout)}"`);
  }
  const names = Object.keys(native.pictures);
  if (names.join() !== Object.keys(web.pictures).join())
    problems.push(`pictures: native ${names.join(" ")}, node ${Object.keys(web.pictures).join(" ")}`);
  if (names.length === 0) problems.push("the session wrote no picture");
  for (const name of names) {
    const other = web.pictures[name];
    if (!other) continue;
    if (name.endsWith(".gif")) {
      const problem = compareRecordings(name, native, web);
      if (problem) problems.push(problem);
    } else if (!native.pictures[name].equals(other)) {
      problems.push(`${name} differs from byte ${firstDifference(native.pictures[name], other)}`);
    }
  }
  if (problems.length === 0) {
    ++passed;
    console.log(`ok   ${file}: ${native.stdout.toString().split("\n").length - 1} lines, ${names.length} pictures`);
  } else {
    ++failed;
    console.log(`FAIL ${file}\n  ${problems.join("\n  ")}`);
  }
}
fs.rmSync(work, { recursive: true, force: true });
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
