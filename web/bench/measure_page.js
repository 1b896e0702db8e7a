// node measure_page.js BUILD_WEB [SECONDS] [ROUNDS]
// node measure_page.js --cpu BUILD_WEB [SECONDS] [headless|window]...
// node measure_page.js --recording BUILD_WEB [SECONDS] [ROUNDS]
// The page's figures in Debian's Chromium (needs puppeteer-core on NODE_PATH,
// as the page tests do).
//
// Without --cpu, in headless Chromium at 800 x 600: passes per second of the
// program at delay 0, at its reference pace and with index.html?full-speed
// (after SPACE and the introduction, w until the delay is 0, so every pass
// draws a new picture) beside the bare present loop on the same page, in
// interleaved rounds, all counted as the presents that brought a new picture
// (and beside them the paints, at most one a display frame); the
// time from the start of loading to the first picture; and the page folder's
// size, plain and gzipped.
//
// With --cpu: the CPU of all the browser's processes (utime + stime summed over
// the browser's process tree from /proc) over SECONDS, for the program at its
// reference pace at delay 0 and for the bare requestAnimationFrame page
// (bare_raf_page.html), at 800 x 600, 1280 x 800 and 1920 x 1080, each in a
// browser of its own, headless and in a real window under Xvfb 1920 x 1080
// (with openbox when it is installed; 1920 x 1080 is the window in full
// screen). Also the program's passes and the paints of either page per second.
//
// With --recording, in headless Chromium at 800 x 600: the program's passes
// per second at its reference pace while F9 records (the GIF encoded in slices
// of each pass) beside the same without recording, in interleaved rounds; then
// F9 again, and what the tab's title says of the file (its pictures dropped, if any).
"use strict";
const { execSync, spawn } = require("child_process");
const fs = require("fs");
const path = require("path");
const puppeteer = require("puppeteer-core");

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const CHROMIUM = "/usr/bin/chromium";
const SIZES = [[800, 600], [1280, 800], [1920, 1080]];
const SCREEN = "1920x1080x24";
const CLOCK_TICKS = Number(execSync("getconf CLK_TCK").toString()) || 100;

async function dumpField(page, name) {
  const text = await page.evaluate(() => window.Module.UTF8ToString(window.Module._kelpra_web_dump()));
  const line = text.split("\n").find((l) => l.startsWith(name + "="));
  return line ? line.slice(name.length + 1) : undefined;
}

// The counters of either page: the program's (Module.kelpraPage) or the bare page's.
const counters = (page) => page.evaluate(() => {
  const p = (window.Module && window.Module.kelpraPage) || window.kelpraBare;
  return p && p.firstPictureMs
    ? { first: p.firstPictureMs, presents: p.presents, paints: p.paints || p.presents, now: performance.now() }
    : null;
});

async function firstPicture(page) {
  while (!(await counters(page))) await sleep(20);
  return (await counters(page)).first;
}

async function toDelayZero(page) {
  await page.keyboard.press("Space");
  while ((await dumpField(page, "intro_script_active")) !== "0") await sleep(100);
  while ((await dumpField(page, "frame_delay_ms")) !== "0") {
    await page.keyboard.press("w");
    await sleep(100);
  }
}

const launch = (extra = {}) => {
  const root = process.getuid && process.getuid() === 0;
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    ...extra,
    args: ["--disable-gpu", ...(root ? ["--no-sandbox"] : []), ...(extra.args || [])],
  });
};

// ---- passes per second ---------------------------------------------------------

async function passRate(browser, folder, prepare, query, seconds, after = null) {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 600 });
  await page.goto("file://" + path.resolve(folder, "index.html") + query);
  const firstPictureMs = await firstPicture(page);
  if (prepare) await prepare(page);
  await sleep(1000);
  const a = await counters(page);
  await sleep(seconds * 1000);
  const b = await counters(page);
  if (after) await after(page);
  await page.close();
  return { rate: (b.presents - a.presents) * 1000 / (b.now - a.now),
           paints: (b.paints - a.paints) * 1000 / (b.now - a.now), firstPictureMs };
}

async function passRates(buildWeb, seconds, rounds) {
  const browser = await launch();
  const program = path.join(buildWeb, "kelpra-web");
  for (let i = 0; i < rounds; ++i) {
    const paced = await passRate(browser, program, toDelayZero, "", seconds);
    const p = await passRate(browser, program, toDelayZero, "?full-speed", seconds);
    const bare = await passRate(browser, path.join(buildWeb, "bare-present-loop"), null, "", seconds);
    console.log(`round ${i + 1}: program ${paced.rate.toFixed(0)} passes/s at its reference pace, ` +
                `${p.rate.toFixed(0)} at full speed (${p.paints.toFixed(0)} paints/s), ` +
                `bare loop ${bare.rate.toFixed(0)} passes/s (${bare.paints.toFixed(0)} paints/s) ` +
                `(ratio ${(p.rate / bare.rate).toFixed(2)}), first picture ${p.firstPictureMs.toFixed(0)} ms after the start of loading`);
  }
  await browser.close();
  const plain = fs.readdirSync(program).reduce((n, f) => n + fs.statSync(path.join(program, f)).size, 0);
  const gzipped = Number(execSync(`tar -C '${program}' -cf - . | gzip -9 | wc -c`).toString());
  const js = Number(execSync(`gzip -9 < '${path.join(program, "kelpra.js")}' | wc -c`).toString());
  console.log(`page folder: ${plain} bytes, ${gzipped} gzipped (tar | gzip -9); kelpra.js alone ${js} gzipped`);
}

// ---- passes per second while recording ----------------------------------------

async function recordingRates(buildWeb, seconds, rounds) {
  const browser = await launch();
  const program = path.join(buildWeb, "kelpra-web");
  const downloads = fs.mkdtempSync(path.join(require("os").tmpdir(), "kelpra-recording-"));
  for (let i = 0; i < rounds; ++i) {
    const plain = await passRate(browser, program, toDelayZero, "", seconds);
    let title = "";
    const recording = await passRate(browser, program, async (page) => {
      const cdp = await page.createCDPSession();
      await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
      await toDelayZero(page);
      await page.keyboard.press("F9");
    }, "", seconds, async (page) => {
      await page.keyboard.press("F9");
      const t0 = Date.now();
      while (!(title = await page.title()).includes(".gif") && Date.now() - t0 < 20000) await sleep(50);
      const name = (title.match(/kelpra-\d{8}-\d{6}(-\d+)?\.gif/) || [""])[0];
      while (name && !fs.existsSync(path.join(downloads, name)) && Date.now() - t0 < 20000) await sleep(50);
    });
    console.log(`round ${i + 1}: ${recording.rate.toFixed(1)} passes/s while recording, ` +
                `${plain.rate.toFixed(1)} without; then the title: "${title}"`);
  }
  await browser.close();
  const files = fs.readdirSync(downloads);
  const sizes = files.map((f) => fs.statSync(path.join(downloads, f)).size);
  console.log(`${files.length} recordings downloaded, ${sizes.join(", ")} bytes`);
  fs.rmSync(downloads, { recursive: true, force: true });
}

// ---- CPU -----------------------------------------------------------------------

// utime + stime, in clock ticks, of pid and all its descendants.
function treeTicks(rootPid) {
  const parent = new Map(), ticks = new Map();
  for (const entry of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try { stat = fs.readFileSync(`/proc/${entry}/stat`, "latin1"); } catch { continue; }
    // The command may hold spaces and parentheses: the fields follow the last ")".
    const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    parent.set(Number(entry), Number(fields[1]));
    ticks.set(Number(entry), Number(fields[11]) + Number(fields[12]));
  }
  let sum = 0;
  for (const [pid, t] of ticks) {
    for (let p = pid; p > 1; p = parent.get(p)) {
      if (p === rootPid) { sum += t; break; }
      if (!parent.has(p)) break;
    }
  }
  return sum;
}

// A display of our own: Xvfb picks a free number (-displayfd); openbox if there is one.
async function startDisplay() {
  const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", SCREEN, "-nolisten", "tcp"],
                     { stdio: ["ignore", "ignore", "ignore", "pipe"] });
  const display = await new Promise((resolve, reject) => {
    let text = "";
    xvfb.stdio[3].on("data", (d) => { text += d; if (text.includes("\n")) resolve(":" + text.trim()); });
    xvfb.on("exit", () => reject(new Error("Xvfb did not start")));
  });
  let wm = null;
  try { execSync("command -v openbox", { stdio: "ignore" }); wm = spawn("openbox", [], { stdio: "ignore", env: { ...process.env, DISPLAY: display } }); } catch { /* no window manager */ }
  await sleep(500);
  return { display, stop: () => { if (wm) wm.kill(); xvfb.kill(); } };
}

// Makes the page's viewport w x h: headless by emulation, in a window by
// resizing the window (the screen's own size is the window in full screen,
// from the start).
async function sizeTo(browser, page, w, h, inWindow) {
  if (!inWindow) { await page.setViewport({ width: w, height: h }); return; }
  const cdp = await page.createCDPSession();
  const { windowId } = await cdp.send("Browser.getWindowForTarget");
  if (`${w}x${h}x24` !== SCREEN) {
    for (let i = 0; i < 3; ++i) {
      const inner = await page.evaluate(() => [innerWidth, innerHeight, outerWidth, outerHeight]);
      if (inner[0] === w && inner[1] === h) break;
      await cdp.send("Browser.setWindowBounds",
                     { windowId, bounds: { left: 0, top: 0, width: w + inner[2] - inner[0], height: h + inner[3] - inner[1] } });
      await sleep(300);
    }
  }
  await sleep(500);
}

async function cpuRun(url, prepare, w, h, seconds, display) {
  const browser = await launch(display
    ? { headless: false, defaultViewport: null, env: { ...process.env, DISPLAY: display.display },
        args: [`--app=about:blank`, "--window-position=0,0", `--window-size=${w},${h}`,
               ...(`${w}x${h}x24` === SCREEN ? ["--kiosk"] : [])] }
    : {});
  try {
    const page = (await browser.pages())[0] || (await browser.newPage());
    await sizeTo(browser, page, w, h, !!display);
    await page.goto(url);
    await firstPicture(page);
    if (prepare) await prepare(page);
    await sleep(2000);
    const pid = browser.process().pid;
    const a = await counters(page), ta = treeTicks(pid);
    await sleep(seconds * 1000);
    const b = await counters(page), tb = treeTicks(pid);
    const wall = (b.now - a.now) / 1000;
    const view = await page.evaluate(() => `${innerWidth}x${innerHeight}`);
    return { cpu: 100 * (tb - ta) / CLOCK_TICKS / wall, presents: (b.presents - a.presents) / wall,
             paints: (b.paints - a.paints) / wall, view };
  } finally {
    await browser.close();
  }
}

async function cpu(buildWeb, seconds, kinds) {
  const program = "file://" + path.resolve(buildWeb, "kelpra-web", "index.html");
  const bare = "file://" + path.resolve(__dirname, "bare_raf_page.html");
  console.log(`CPU of all the browser's processes over ${seconds} s, % of one core; program at delay 0 after the introduction`);
  for (const kind of kinds) {
    const display = kind === "window" ? await startDisplay() : null;
    try {
      for (const [w, h] of SIZES) {
        const p = await cpuRun(program, toDelayZero, w, h, seconds, display);
        const b = await cpuRun(bare, null, w, h, seconds, display);
        console.log(`${kind} ${w}x${h} (viewport ${p.view}): program ${p.cpu.toFixed(1)} % ` +
                    `(${p.presents.toFixed(1)} passes/s, ${p.paints.toFixed(1)} paints/s), ` +
                    `bare rAF page ${b.cpu.toFixed(1)} % (${b.paints.toFixed(1)} paints/s), ratio ${(p.cpu / b.cpu).toFixed(2)}`);
      }
    } finally {
      if (display) display.stop();
    }
  }
}

(async () => {
  const args = process.argv.slice(2);
  if (args[0] === "--recording" && args[1]) {
    await recordingRates(args[1], Number(args[2] || 20), Number(args[3] || 2));
  } else if (args[0] === "--cpu" && args[1]) {
    const kinds = args.slice(3).length ? args.slice(3) : ["headless", "window"];
    await cpu(args[1], Number(args[2] || 10), kinds);
  } else if (args[0] && !args[0].startsWith("--")) {
    await passRates(args[0], Number(args[1] || 20), Number(args[2] || 2));
  } else {
    console.error("usage: node measure_page.js BUILD_WEB [SECONDS] [ROUNDS]\n" +
                  "       node measure_page.js --cpu BUILD_WEB [SECONDS] [headless|window]...\n" +
                  "       node measure_page.js --recording BUILD_WEB [SECONDS] [ROUNDS]");
    process.exit(2);
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
