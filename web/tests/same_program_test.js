// node same_program_test.js NATIVE_KELPRA_SCRIPT NODE_KELPRA_SCRIPT_JS SESSIONS_DIR
// Runs every *.script session of SESSIONS_DIR with the desktop's kelpra-script
// and with kelpra-script.js under node; each must give the same standard
// output, exit status and raw pictures (palette indices and palette), byte for
// byte. @OUT@ in a script is the run's own folder for its pictures.
"use strict";
const { spawnSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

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
  return { status: r.status, stdout: r.stdout, stderr: r.stderr.toString(), pictures };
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
    if (other && !native.pictures[name].equals(other))
      problems.push(`${name} differs from byte ${firstDifference(native.pictures[name], other)}`);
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
