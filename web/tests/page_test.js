// node page_test.js PAGE_DIR NATIVE_KELPRA_SCRIPT [CHROMIUM]
// The page in Debian's headless Chromium (puppeteer-core; nothing downloads a
// browser): served from our own server on 127.0.0.1 at a free port, and once
// more from file://. Prints each case and "N passed, N failed".
"use strict";
const { spawnSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");
const { serve } = require("../serve.js");

const [pageDir, nativeScript, chromium = "/usr/bin/chromium"] = process.argv.slice(2);
if (!pageDir || !nativeScript) {
  console.error("usage: node page_test.js PAGE_DIR NATIVE_KELPRA_SCRIPT [CHROMIUM]");
  process.exit(2);
}
const VIEW = { width: 800, height: 600, deviceScaleFactor: 1 };
const STEP_TIMEOUT_MS = 20000;

// ---- helpers ------------------------------------------------------------------

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function dump(page) {
  const text = await page.evaluate(() => window.Module.UTF8ToString(window.Module._kelpra_web_dump()));
  const fields = {};
  for (const line of text.split("\n")) {
    const eq = line.indexOf("=");
    if (eq > 0) fields[line.slice(0, eq)] = line.slice(eq + 1);
  }
  return fields;
}

async function until(what, check, timeout_ms = STEP_TIMEOUT_MS) {
  const start = Date.now();
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() - start > timeout_ms) throw new Error(`timed out waiting for ${what}`);
    await sleep(50);
  }
}

const field = (page, name, wanted) =>
  until(`${name}=${wanted}`, async () => (await dump(page))[name] === String(wanted));

function assert(ok, message) {
  if (!ok) throw new Error(message);
}

// The native kelpra-script's raw picture of a script: indices through the palette, RGB.
function nativeRgb(script) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "kelpra-page-"));
  const file = path.join(dir, "native.pgm");
  const r = spawnSync(nativeScript, [], { input: script + `raw ${file}\n` });
  assert(r.status === 0, `native kelpra-script failed: ${r.stderr}`);
  const bytes = fs.readFileSync(file);
  fs.rmSync(dir, { recursive: true, force: true });
  const header = bytes.toString("latin1", 0, 2000).split("\n");
  const palette = Buffer.from(header[1].slice("# palette ".length), "hex");
  const [w, h] = header[2].split(" ").map(Number);
  const offset = header.slice(0, 4).join("\n").length + 1;
  const rgb = Buffer.alloc(w * h * 3);
  for (let i = 0; i < w * h; ++i) palette.copy(rgb, 3 * i, 3 * bytes[offset + i], 3 * bytes[offset + i] + 3);
  return { w, h, rgb };
}

// Pixels of the picture canvas (the program's last picture at its own size) or the shown canvas.
// Both at once with "both", so no pass runs between them.
async function canvasPixels(page, which) {
  return page.evaluate((which) => {
    const read = (c) => {
      const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
      let s = "";
      for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
      return { w: c.width, h: c.height, data: btoa(s) };
    };
    const picture = window.Module.kelpraPage.picture, shown = window.Module.canvas;
    if (which === "both") return { picture: read(picture), shown: read(shown) };
    return read(which === "picture" ? picture : shown);
  }, which);
}
const rgba = (p) => Buffer.from(p.data, "base64");

// The picture the page's canvas shows pixel for pixel at whole factor k from (x0, y0).
function sameAtFactor(shown, picture, k, x0, y0) {
  const s = rgba(shown), p = rgba(picture);
  for (let y = 0; y < picture.h * k; ++y)
    for (let x = 0; x < picture.w * k; ++x) {
      const si = 4 * ((y0 + y) * shown.w + x0 + x), pi = 4 * (Math.floor(y / k) * picture.w + Math.floor(x / k));
      if (s[si] !== p[pi] || s[si + 1] !== p[pi + 1] || s[si + 2] !== p[pi + 2]) return `differs at ${x},${y}`;
    }
  return "";
}

// ---- the cases ------------------------------------------------------------------

async function open(browser, url, downloads) {
  const page = await browser.newPage();
  const problems = [];
  page.on("console", (m) => { if (m.type() === "error") problems.push(`console: ${m.text()}`); });
  page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
  await page.setViewport(VIEW);
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
  const loadStart = Date.now();
  await page.goto(url);
  await until("the first picture", () => page.evaluate(() => !!(window.Module && window.Module.kelpraPage &&
                                                              window.Module.kelpraPage.firstPictureMs)));
  const firstPictureMs = await page.evaluate(() => window.Module.kelpraPage.firstPictureMs);
  await page.evaluate(() => { window.notReloaded = true; });
  return { page, problems, firstPictureMs, loadMs: Date.now() - loadStart };
}

const CASES = [
  ["first picture", async ({ page }) => {
    const pic = await canvasPixels(page, "picture");
    assert(pic.w === 800 && pic.h === 600, `picture ${pic.w} x ${pic.h}`);
    const d = rgba(pic);
    const colours = new Set();
    for (let i = 0; i < d.length; i += 4 * 997) colours.add(d.readUInt32LE(i));
    assert(colours.size > 3, `only ${colours.size} colours`);
    assert((await page.title()).startsWith("KELPRA"), `title "${await page.title()}"`);
    assert((await dump(page)).demo_enabled === "1", "the automatic show is not running");
  }],
  ["SPACE stops the automatic show", async ({ page }) => {
    await page.keyboard.press("Space");
    await field(page, "demo_enabled", 0);
    assert(await page.evaluate(() => window.scrollY === 0), "the page scrolled");
    // The introduction that follows plays its own keys; the program's keys work after it.
    const t0 = Date.now();
    await until("the end of the introduction", async () => (await dump(page)).intro_script_active === "0", 60000);
    console.log(`     the introduction took ${Date.now() - t0} ms`);
  }],
  ["PrintScreen downloads the picture of the native shot", async ({ page, downloads }) => {
    await field(page, "intro_script_active", 0);
    // Frozen at rest: the same picture however many passes ran.
    await page.keyboard.press("p");
    await page.keyboard.press("i");
    await field(page, "time", 0);
    await sleep(300);
    const before = new Set(fs.readdirSync(downloads));
    await page.keyboard.press("PrintScreen");
    const name = await until("the download", () => fs.readdirSync(downloads).find((f) => !before.has(f) && f.endsWith(".png")));
    assert(/^kelpra-\d{8}-\d{6}\.png$/.test(name), `file name ${name}`);
    const png = fs.readFileSync(path.join(downloads, name)).toString("base64");
    const got = await page.evaluate(async (png) => {
      const bitmap = await createImageBitmap(await (await fetch("data:image/png;base64," + png)).blob());
      const c = document.createElement("canvas");
      c.width = bitmap.width; c.height = bitmap.height;
      const ctx = c.getContext("2d");
      ctx.drawImage(bitmap, 0, 0);
      const d = ctx.getImageData(0, 0, c.width, c.height).data;
      let s = "";
      for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
      return { w: c.width, h: c.height, data: btoa(s) };
    }, png);
    const native = nativeRgb("key SPACE\nframes 600\nkey p\nkey i\nframes 5\n");
    assert(got.w === native.w && got.h === native.h, `download ${got.w} x ${got.h}, native ${native.w} x ${native.h}`);
    const d = rgba(got);
    for (let i = 0; i < native.w * native.h; ++i)
      if (d[4 * i] !== native.rgb[3 * i] || d[4 * i + 1] !== native.rgb[3 * i + 1] || d[4 * i + 2] !== native.rgb[3 * i + 2])
        throw new Error(`the download differs from the native shot at ${i % native.w},${Math.floor(i / native.w)}`);
    await page.keyboard.press("P");
  }],
  ["the picture button saves as the screenshot key does", async ({ page, downloads }) => {
    await sleep(1100);  // a new second: a new file name
    const before = new Set(fs.readdirSync(downloads));
    await page.click("#picture");
    const name = await until("the download", () => fs.readdirSync(downloads).find((f) => !before.has(f) && f.endsWith(".png")));
    assert(/^kelpra-\d{8}-\d{6}\.png$/.test(name), `file name ${name}`);
  }],
  ["a held F8 saves one picture, not one at every auto-repeat", async ({ page, downloads }) => {
    await sleep(1100);  // a new second: a new file name
    const before = new Set(fs.readdirSync(downloads));
    const fresh = () => fs.readdirSync(downloads).filter((f) => !before.has(f) && f.endsWith(".png"));
    await page.keyboard.down("F8");
    for (let i = 0; i < 4; ++i) {  // auto-repeats, a passing second apart
      await sleep(300);
      await page.keyboard.down("F8");
    }
    await page.keyboard.up("F8");
    await until("the download", () => fresh().length > 0);
    await sleep(1000);
    assert(fresh().length === 1, `${fresh().length} pictures: ${fresh().join(", ")}`);
  }],
  ["F3, F4, F5 change modes without a reload and the canvas follows", async ({ page }) => {
    const sizes = { F3: [640, 480, 2], F4: [1024, 768, 3], F5: [800, 600, 4] };
    for (const key of ["F3", "F4", "F5"]) {
      const [w, h, mode] = sizes[key];
      await page.keyboard.press(key);
      await field(page, "graphics_mode", mode);
      await until(`a ${w} x ${h} picture`, () =>
        page.evaluate((w, h) => { const p = window.Module.kelpraPage.picture; return p.width === w && p.height === h; }, w, h));
      await sleep(100);
      assert(await page.evaluate(() => window.notReloaded === true), `${key} reloaded the page`);
    }
  }],
  ["a panel click does what its key does, at HiDPI too", async ({ page }) => {
    await page.keyboard.press("7");
    await field(page, "selected_wave", 7);
    // The box of wave 5 on the panel: the picture is shown 1:1 at the top left.
    await page.mouse.click(135, 510);
    await field(page, "selected_wave", 5);
    // HiDPI: twice the device pixels, the same picture pixel under the pointer.
    await page.setViewport({ ...VIEW, deviceScaleFactor: 2 });
    await until("the HiDPI canvas", () => page.evaluate(() => window.Module.canvas.width === 1600));
    await page.keyboard.press("7");
    await field(page, "selected_wave", 7);
    await page.mouse.click(135, 510);
    await field(page, "selected_wave", 5);
    await page.setViewport(VIEW);
    await until("the canvas back", () => page.evaluate(() => window.Module.canvas.width === 800));
  }],
  ["the editor draws with the mouse", async ({ page }) => {
    await page.keyboard.press("f");
    await field(page, "editor_open", 1);
    await page.mouse.click(378, 477);  // y: draw the transverse wave
    await sleep(200);
    const before = rgba(await canvasPixels(page, "picture"));
    // Held, the pen runs right at the mouse's height.
    await page.mouse.move(152, 150);
    await page.mouse.down();
    await page.mouse.move(152, 230, { steps: 5 });
    await sleep(1500);
    await page.mouse.click(10, 10, { button: "right" });  // ends the drawing
    await page.mouse.up();
    await sleep(200);
    const after = rgba(await canvasPixels(page, "picture"));
    let changed = 0;
    for (let y = 225; y <= 235; ++y)
      for (let x = 152; x < 650; ++x) if (before.readUInt32LE(4 * (y * 800 + x)) !== after.readUInt32LE(4 * (y * 800 + x))) ++changed;
    assert(changed > 10, `the pen drew ${changed} pixels at the mouse's height`);
    await page.mouse.click(511, 499);  // Ok
    await sleep(100);
    await page.mouse.click(378, 457);  // Exit
    await field(page, "editor_open", 0);
  }],
  ["a window resize fills the page sharply", async ({ page }) => {
    // Twice the picture: pixel for pixel at factor 2, centred.
    await page.setViewport({ width: 1700, height: 1200, deviceScaleFactor: 1 });
    await page.keyboard.press("p");
    await until("the larger canvas", () => page.evaluate(() => window.Module.canvas.width === 1700));
    await sleep(300);
    const both = await canvasPixels(page, "both");
    const problem = sameAtFactor(both.shown, both.picture, 2, 50, 0);
    assert(!problem, `at factor 2 the canvas ${problem}`);
    // Between factors: the picture's proportions, centred on black.
    await page.setViewport({ width: 1000, height: 600, deviceScaleFactor: 1 });
    await until("the wider canvas", () => page.evaluate(() => window.Module.canvas.width === 1000));
    await sleep(300);
    const shown = await canvasPixels(page, "shown");
    const s = rgba(shown);
    const black = (x, y) => s[4 * (y * 1000 + x)] === 0 && s[4 * (y * 1000 + x) + 1] === 0 && s[4 * (y * 1000 + x) + 2] === 0;
    assert(black(50, 300) && black(950, 300), "no black beside the picture");
    assert(!black(150, 100), "no picture in the middle");
    await page.setViewport(VIEW);
    await page.keyboard.press("P");
  }],
  ["Ctrl+S downloads the scene", async ({ page, downloads }) => {
    const before = new Set(fs.readdirSync(downloads));
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.down("Control");
    await page.keyboard.press("s");
    await page.keyboard.up("Control");
    const name = await until("the download", () => fs.readdirSync(downloads).find((f) => !before.has(f) && f.endsWith(".kelpra")));
    assert(/^kelpra-\d{8}-\d{6}\.kelpra$/.test(name), `file name ${name}`);
    const text = fs.readFileSync(path.join(downloads, name), "utf8");
    assert(text.startsWith("KELPRA scene 1\n"), `the file begins ${JSON.stringify(text.slice(0, 30))}`);
    const d = await dump(page);
    assert(text.includes(`\ndoppler_fwd_s1 = `), "no motion in the scene");
    assert(d.s0_visible === "1" && d.s1_visible === "1", "Ctrl+S ran the s or S command");
  }],
  ["the link puts the scene in the address and a new page starts in it", async ({ page, browser, downloads }) => {
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("L");
    await page.click("#scene-link");
    const url = await until("the link", async () => { const u = page.url(); return u.includes("#scene=") && u; });
    const code = url.slice(url.indexOf("#scene=") + 7);
    assert(/^[tz][A-Za-z0-9_-]+$/.test(code), `the link is not URL-safe: ${code}`);
    console.log(`     the link's scene: ${code.length} characters`);
    const want = await dump(page);
    const other = await open(browser, url, downloads);
    try {
      await field(other.page, "demo_enabled", 0);
      const got = await dump(other.page);
      for (const name of ["speed_s1", "show_type", "selected_wave", "doppler_fwd_s1", "phase_fwd_s1", "time_step_saved"])
        assert(got[name] === want[name], `${name}: ${got[name]}, saved ${want[name]}`);
      assert(!other.problems.length, other.problems.join("; "));
    } finally {
      await other.page.close();
    }
  }],
  ["a link or a file that is no scene changes nothing and says why", async ({ page, browser, downloads }) => {
    const base = page.url().split("#")[0];
    const other = await open(browser, base + "#scene=z!!", downloads);
    try {
      await until("the message", () => other.page.evaluate(() =>
        document.getElementById("scene-status").textContent === "Le lien ne contient pas de scène lisible."));
      assert((await dump(other.page)).demo_enabled === "1", "the automatic show stopped");
    } finally {
      await other.page.close();
    }
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), "kelpra-scene-"));
    try {
      fs.writeFileSync(path.join(dir, "bad.kelpra"), "KELPRA scene 1\nshow_type = 12\n");
      fs.writeFileSync(path.join(dir, "good.kelpra"), "KELPRA scene 1\nshow_type = 4\nspeed_s1 = 3\n");
      const show = (await dump(page)).show_type;
      for (const [file, check] of [["bad.kelpra", async () => {
        await until("the message", () => page.evaluate(() =>
          /scène non ouverte : bad\.kelpra: line 2: show_type is out of range/.test(document.getElementById("scene-status").textContent)));
        assert((await dump(page)).show_type === show, "a bad file changed the show");
      }], ["good.kelpra", () => field(page, "show_type", 4)]]) {
        const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#open-scene")]);
        await chooser.accept([path.join(dir, file)]);
        await check();
      }
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  }],
  ["a lesson opens with the open button, its address plays it again and ] steps it", async ({ page, browser, downloads }) => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), "kelpra-lesson-"));
    let url;
    try {
      fs.writeFileSync(path.join(dir, "heights.kelpra-lesson"),
        "KELPRA lesson 1\nstep\nscene\nshow_type = 4\nspeed_s1 = 3\nend\ncaption = Les hauteurs\nwait = key\nstep\nkeys = L\n");
      const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#open-scene")]);
      await chooser.accept([path.join(dir, "heights.kelpra-lesson")]);
      await field(page, "show_type", 4);
      url = await until("the lesson's address", async () => { const u = page.url(); return u.includes("#lesson=") && u; });
      assert(/#lesson=[tz][A-Za-z0-9_-]+$/.test(url), `the address is not URL-safe: ${url}`);
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
    const other = await open(browser, url, downloads);
    try {
      await field(other.page, "show_type", 4);
      await other.page.keyboard.press("]");
      await field(other.page, "show_type", 5);
      assert(!other.problems.length, other.problems.join("; "));
    } finally {
      await other.page.close();
    }
    const bad = await open(browser, url.split("#")[0] + "#lesson=z!!", downloads);
    try {
      await until("the message", () => bad.page.evaluate(() =>
        document.getElementById("scene-status").textContent === "Le lien ne contient pas de leçon lisible."));
      assert((await dump(bad.page)).demo_enabled === "1", "the automatic show stopped");
    } finally {
      await bad.page.close();
    }
  }],
  ["ESC n goes on, ESC y ends with the page's message", async ({ page }) => {
    await page.keyboard.press("Escape");
    await field(page, "current_key", 27);
    await sleep(200);
    await page.keyboard.press("n");
    await sleep(300);
    const text = await page.evaluate(() => document.getElementById("message").textContent);
    assert(!/termin/.test(text), "ended on n");
    await page.keyboard.press("Escape");
    await sleep(200);
    await page.keyboard.press("y");
    await until("the end message", () =>
      page.evaluate(() => /KELPRA est terminé/.test(document.getElementById("message").textContent)));
    assert(await page.evaluate(() => !!document.querySelector("#message button")), "no way to start again");
  }],
];

// The address's query words are the program's options: a word it does not take
// (once read as full speed by a pattern) is said on the page, and it does not start.
const QUERIES = [
  ["?full-speed", null],
  ["?full-speed=0", "unknown word 'full-speed=0'"],
  ["?full-speed=no", "unknown word 'full-speed=no'"],
  ["?bogus&full-speed", "unknown word 'bogus'"],
];

async function queryCases(browser, url, results) {
  for (const [query, said] of QUERIES) {
    const page = await browser.newPage();
    try {
      await page.goto(url + query);
      if (said === null) {
        await until("the first picture", () => page.evaluate(() => !!(window.Module && window.Module.kelpraPage &&
                                                                    window.Module.kelpraPage.firstPictureMs)));
      } else {
        await until(`the page to say ${said}`, () => page.evaluate((s) =>
          document.getElementById("message").textContent.includes(s), said));
        const text = await page.evaluate(() => document.getElementById("message").textContent);
        assert(text.startsWith("KELPRA n'a pas pu démarrer."), `the page said: ${text}`);
      }
      results.passed++;
      console.log(`ok   query ${query}`);
    } catch (e) {
      results.failed++;
      console.log(`FAIL query ${query}: ${e.message}`);
    }
    await page.close();
  }
}

// ---- the runs -------------------------------------------------------------------

async function runAll(browser, origin, url, downloads, results) {
  const session = await open(browser, url, downloads);
  console.log(`${origin}: first picture ${session.firstPictureMs.toFixed(0)} ms after the page began loading`);
  for (const [name, run] of CASES) {
    const t0 = Date.now();
    try {
      await run({ ...session, downloads, browser });
      if (session.problems.length) throw new Error(session.problems.join("; "));
      results.passed++;
      console.log(`ok   ${origin}: ${name} (${Date.now() - t0} ms)`);
    } catch (e) {
      results.failed++;
      console.log(`FAIL ${origin}: ${name}: ${e.message}`);
      session.problems.length = 0;
    }
  }
  await session.page.close();
}

(async () => {
  const root = process.getuid && process.getuid() === 0;
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    // The sandbox cannot start as root; everywhere else it stays.
    args: ["--disable-gpu", ...(root ? ["--no-sandbox"] : [])],
  });
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "kelpra-downloads-"));
  const results = { passed: 0, failed: 0 };
  let server;
  try {
    const url = await new Promise((resolve) => { server = serve(pageDir, 0, (s, u) => resolve(u)); });
    await runAll(browser, "http", url, downloads, results);
    await queryCases(browser, url, results);
    await runAll(browser, "file", "file://" + path.resolve(pageDir, "index.html"), downloads, results);
  } finally {
    if (server) server.close();
    await browser.close();
    fs.rmSync(downloads, { recursive: true, force: true });
  }
  console.log(`${results.passed} passed, ${results.failed} failed`);
  process.exit(results.failed === 0 ? 0 : 1);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
