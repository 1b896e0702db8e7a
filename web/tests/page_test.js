// node page_test.js PAGE_DIR NATIVE_KELPRA_SCRIPT [CHROMIUM]
// The page in Debian's headless Chromium (puppeteer-core; nothing downloads a
// browser): served from our own server on 127.0.0.1 at a free port, and once
// more from file://. Prints each case and "N passed, N failed".
"use strict";
const { spawnSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { readGif } = require("./gif_reader.js");
const puppeteer = require("puppeteer-core");
const { serve } = require("../serve.js");

const [pageDir, nativeScript, chromium = "/usr/bin/chromium"] = process.argv.slice(2);
if (!pageDir || !nativeScript) {
  console.error("usage: node page_test.js PAGE_DIR NATIVE_KELPRA_SCRIPT [CHROMIUM]");
  process.exit(2);
}
// The row of the page's buttons beside the picture: the canvas is VIEW less it, 800 x 600.
const TOOLS_W = 72;
const VIEW = { width: 800 + TOOLS_W, height: 600, deviceScaleFactor: 1 };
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

// Pixels of the picture (the program's last picture at its own size) or of
// what the page shows: a screenshot of the viewport as the compositor drew it,
// the page's own controls hidden for it.
async function screenshot(page) {
  const hide = (on) => page.evaluate((on) => {
    for (const e of document.body.children) if (!e.contains(window.Module.canvas)) e.style.visibility = on ? "hidden" : "";
  }, on);
  await hide(true);
  const png = await page.screenshot({ encoding: "base64" });
  await hide(false);
  return png;
}
async function canvasPixels(page, which) {
  const png = which === "picture" ? null : await screenshot(page);
  return page.evaluate(async (png) => {
    let c = window.Module.kelpraPage.picture;
    if (png) {
      const bitmap = await createImageBitmap(await (await fetch("data:image/png;base64," + png)).blob());
      c = document.createElement("canvas");
      c.width = bitmap.width; c.height = bitmap.height;
      c.getContext("2d").drawImage(bitmap, 0, 0);
    }
    const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    let s = "";
    for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
    return { w: c.width, h: c.height, data: btoa(s) };
  }, png);
}
// The shown page and the picture it shows: read while the picture stays the
// same (something may still tick in a frozen show), after a display frame.
async function shownWithPicture(page) {
  for (let tries = 0; ; ++tries) {
    const picture = await canvasPixels(page, "picture");
    await sleep(100);
    const shown = await canvasPixels(page, "shown");
    if ((await canvasPixels(page, "picture")).data === picture.data || tries === 10) return { shown, picture };
  }
}
// The page's output size in device pixels, as the program last measured it.
const outputIs = (page, w) => until(`a ${w} pixels wide output`, () =>
  page.evaluate((w) => window.Module.kelpraPage.outW === w, w));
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

// Between whole factors the picture is enlarged by k and reduced smoothly to w x h
// at (x0, y0): an output pixel whose two taps (in each direction) fall in one
// picture pixel shows that pixel's colour. Counts those pixels and the ones that
// differ from it by more than 2 levels (blur, or the wrong cell).
function sharpMisses(shown, picture, k, x0, y0, w, h) {
  const s = rgba(shown), p = rgba(picture);
  let cells = 0, misses = 0;
  for (let oy = 0; oy < h; ++oy)
    for (let ox = 0; ox < w; ++ox) {
      const ax = Math.floor((ox + 0.5) * k * picture.w / w - 0.5), ay = Math.floor((oy + 0.5) * k * picture.h / h - 0.5);
      const px = Math.floor(ax / k), py = Math.floor(ay / k);
      if (ax < 0 || ay < 0 || Math.floor((ax + 1) / k) !== px || Math.floor((ay + 1) / k) !== py) continue;
      ++cells;
      const si = 4 * ((y0 + oy) * shown.w + x0 + ox), pi = 4 * (py * picture.w + px);
      for (let c = 0; c < 3; ++c)
        if (Math.abs(s[si + c] - p[pi + c]) > 2) { ++misses; break; }
    }
  return { cells, misses };
}

// ---- the cases ------------------------------------------------------------------

async function open(browser, url, downloads, view = VIEW, beforeLoad = null) {
  const page = await browser.newPage();
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  const problems = [];
  page.on("console", (m) => { if (m.type() === "error") problems.push(`console: ${m.text()}`); });
  page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
  await page.setViewport(view);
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
  ["the first click after load counts, during the automatic show too", async ({ page }) => {
    // Past the show's opening steps, which choose wave 1 themselves: at step 14
    // of its 147-step cycle it repeats V, a step due in every pass, which took
    // every click's place, and chooses no wave for seconds.
    await until("the show's step 14", async () => Number((await dump(page)).demo_position) % 147 === 14);
    assert((await dump(page)).selected_wave !== "5", "wave 5 is selected already");
    await page.mouse.click(135, 510);  // the box of wave 5
    await field(page, "selected_wave", 5);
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
    // The tab says so for a few seconds, as the desktop's title does, then is the program's again.
    await until("the title's notice", async () => (await page.title()) === `Image téléchargée : ${name}`);
    await until("the program's title back", async () => (await page.title()).startsWith("KELPRA"), 8000);
  }],
  ["a failed download says why in the title", async ({ page }) => {
    await page.evaluate(() => {
      window.realToBlob = HTMLCanvasElement.prototype.toBlob;
      HTMLCanvasElement.prototype.toBlob = function (done) { done(null); };
    });
    await page.keyboard.press("F8");
    await until("the failure in the title", async () => (await page.title()).startsWith("Image non enregistrée : "));
    await page.evaluate(() => { HTMLCanvasElement.prototype.toBlob = window.realToBlob; });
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
  ["F9 records the picture and F9 again downloads the GIF, the tab saying so", async ({ page, downloads }) => {
    await sleep(1100);  // a new second: a new file name
    const before = new Set(fs.readdirSync(downloads));
    await page.keyboard.press("F9");
    await until("the recording's time in the title", async () => (await page.title()).includes("enregistrement 0:0"));
    await sleep(1500);
    await page.keyboard.press("F9");
    const name = await until("the download", () => fs.readdirSync(downloads).find((f) => !before.has(f) && f.endsWith(".gif")));
    assert(/^kelpra-\d{8}-\d{6}\.gif$/.test(name), `file name ${name}`);
    await until("the title's notice", async () => (await page.title()).endsWith(`animation téléchargée : ${name}`));
    const gif = readGif(fs.readFileSync(path.join(downloads, name)));
    assert(gif.w === 800 && gif.h === 600 && gif.loops, `${gif.w} x ${gif.h}, loops ${gif.loops}`);
    const cs = gif.frames.reduce((sum, f) => sum + f.delay, 0);
    assert(gif.frames.length >= 10 && cs >= 140 && cs <= 400, `${gif.frames.length} frames over ${cs} cs`);
  }],
  ["a recording whose download fails says why in the title", async ({ page }) => {
    await sleep(1100);
    await page.keyboard.press("F9");
    await until("the recording's time in the title", async () => (await page.title()).includes("enregistrement 0:0"));
    await sleep(300);
    await page.evaluate(() => {
      window.realCreateObjectURL = URL.createObjectURL;
      URL.createObjectURL = () => { throw new Error("no room left"); };
    });
    await page.keyboard.press("F9");
    await until("the failure in the title", async () => (await page.title()).endsWith("animation non téléchargée : no room left"));
    await page.evaluate(() => { URL.createObjectURL = window.realCreateObjectURL; });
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
    await outputIs(page, 1600);
    await page.keyboard.press("7");
    await field(page, "selected_wave", 7);
    await page.mouse.click(135, 510);
    await field(page, "selected_wave", 5);
    await page.setViewport(VIEW);
    await outputIs(page, 800);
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
    await page.setViewport({ width: 1700 + TOOLS_W, height: 1200, deviceScaleFactor: 1 });
    await page.keyboard.press("p");
    await outputIs(page, 1700);
    await sleep(300);
    const both = await shownWithPicture(page);
    const problem = sameAtFactor(both.shown, both.picture, 2, 50, 0);
    assert(!problem, `at factor 2 the canvas ${problem}`);
    // Between factors: the picture's proportions, centred on black.
    await page.setViewport({ width: 1000 + TOOLS_W, height: 600, deviceScaleFactor: 1 });
    await outputIs(page, 1000);
    await sleep(300);
    const shown = await canvasPixels(page, "shown");
    const s = rgba(shown);
    // The screenshot is the whole page, the column of buttons too: its rows are shown.w wide.
    const at = (x, y) => 4 * (y * shown.w + x);
    const black = (x, y) => s[at(x, y)] === 0 && s[at(x, y) + 1] === 0 && s[at(x, y) + 2] === 0;
    assert(black(50, 300) && black(950, 300), "no black beside the picture");
    assert(!black(150, 100), "no picture in the middle");
    // Between whole factors (4/3): sharp, not blurred, at the picture's rectangle.
    await page.setViewport({ width: 1280 + TOOLS_W, height: 800, deviceScaleFactor: 1 });
    await outputIs(page, 1280);
    await sleep(300);
    const between = await shownWithPicture(page);
    const { cells, misses } = sharpMisses(between.shown, between.picture, 2, 106, 0, 1067, 800);
    assert(cells > 200000 && misses <= cells / 100, `${misses} of ${cells} pixels inside a cell differ from it`);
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
    const show = (await dump(page)).show_type;
    await page.keyboard.press("L");
    // The link is made at the click: only once the program has taken L.
    await until("the next show", async () => (await dump(page)).show_type !== show);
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
  ["the help panel beside the picture holds every help line, in order", async ({ page }) => {
    await page.keyboard.press("?");
    await until("the help panel", () => page.evaluate(() => !document.getElementById("help").hidden));
    const shown = await page.evaluate(() =>
      Array.from(document.querySelectorAll("#help-text p"), (p) => p.textContent));
    const lines = helpLines();
    assert(shown.length === lines.length, `${shown.length} lines shown, the program has ${lines.length}`);
    shown.forEach((line, k) => assert(line === lines[k], `line ${k}: "${line}", the program's "${lines[k]}"`));
    // The program places the picture anew at its next pass after the area shrank.
    await until("the picture beside the help", () => page.evaluate(() => {
      const [picture, panel] = [window.Module.canvas, document.getElementById("help")].map((e) => e.getBoundingClientRect());
      return picture.right <= panel.left && picture.width > 300;
    }));
    await page.keyboard.press("?");
    await until("the help panel closed", () => page.evaluate(() => document.getElementById("help").hidden));
    await until("the canvas back", () => page.evaluate(() => window.Module.canvas.width === 800));
  }],
  ["the guide button opens the classroom guide beside the picture, every section of it", async ({ page }) => {
    await page.click("#guide-button");
    await until("the guide panel", () => page.evaluate(() => !document.getElementById("guide").hidden));
    const headings = await page.evaluate(() =>
      Array.from(document.querySelectorAll("#guide-text h3, #guide-text h4"), (h) => h.textContent));
    const want = fs.readFileSync(path.join(__dirname, "..", "..", "doc", "guide.md"), "utf8")
      .split("\n").filter((l) => /^#{1,4} /.test(l)).map((l) => l.replace(/^#+ /, "").replace(/`/g, ""));
    assert(headings.join("|") === want.join("|"), `the guide's headings: ${headings.join(" | ")}`);
    const text = await page.evaluate(() => document.getElementById("guide-text").textContent);
    assert(!/\]\(|<!--/.test(text), "markdown links or comments shown as they stand");
    // The program places the picture anew at its next pass after the area shrank.
    await until("the picture beside the guide", () => page.evaluate(() => {
      const [picture, panel] = [window.Module.canvas, document.getElementById("guide")].map((e) => e.getBoundingClientRect());
      return picture.right <= panel.left;
    }));
    await page.click("#guide-button");
    await until("the guide closed", () => page.evaluate(() => document.getElementById("guide").hidden));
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
    await endMessageAlone(page);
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
      // In the program's own texts, whose words the page's message is checked for.
      await page.goto(url + query + "&lang=fr");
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

// The page in another language: ?lang=CODE, then the menu, which the next
// visit remembers; the program itself gets the language too.
async function languageCases(browser, origin, url, downloads, results) {
  const t0 = Date.now();
  try {
    const { page, problems } = await open(browser, url.replace(/\?.*$/, "") + "?lang=de", downloads);
    const text = (id) => page.evaluate((i) => document.getElementById(i).textContent, id);
    assert((await text("full-screen")) === "Vollbild", `button "${await text("full-screen")}"`);
    assert(await page.evaluate(() => document.documentElement.lang === "de"), "the page's lang is not de");
    const names = await page.evaluate(() => Array.from(document.querySelectorAll("#language option"), (o) => o.textContent));
    assert(names.join(",") === "Français,English,Deutsch,Español", `menu ${names}`);
    await page.keyboard.press("Space");
    await field(page, "demo_enabled", 0);
    await until("the end of the introduction", async () => (await dump(page)).intro_script_active === "0", 60000);
    await page.keyboard.press("Escape");
    await field(page, "current_key", 27);
    await sleep(200);
    await page.keyboard.press("j");
    await until("the German end message", () =>
      page.evaluate(() => /KELPRA ist beendet/.test(document.getElementById("message").textContent)));
    // The menu: Español, then a visit without ?lang keeps it.
    await page.goto(url.replace(/\?.*$/, ""));
    await until("the menu", () => page.evaluate(() => !!document.getElementById("language")));
    await Promise.all([page.waitForNavigation(), page.select("#language", "es")]);
    await until("the Spanish page", async () => (await text("full-screen")) === "Pantalla completa");
    await page.goto(url.replace(/\?.*$/, ""));
    await until("the Spanish page again", async () => (await text("picture")) === "Imagen");
    await page.evaluate(() => localStorage.removeItem("kelpra-language"));
    if (problems.length) throw new Error(problems.join("; "));
    await page.close();
    results.passed++;
    console.log(`ok   ${origin}: the page's languages (${Date.now() - t0} ms)`);
  } catch (e) {
    results.failed++;
    console.log(`FAIL ${origin}: the page's languages: ${e.message}`);
  }
}

// The end message stands alone: the last picture (its exit prompt) and the buttons are gone.
async function endMessageAlone(page) {
  const shown = await page.evaluate(() => ["canvas", "tools"].map((id) => getComputedStyle(document.getElementById(id)).display));
  assert(shown.every((d) => d === "none"), `the picture and the buttons still show (${shown.join(", ")})`);
}

// The program's help text, from the desktop program itself.
function helpLines() {
  const r = spawnSync(path.join(path.dirname(nativeScript), "kelpra"), ["--help-text"], { encoding: "utf8" });
  assert(r.status === 0, `kelpra --help-text failed: ${r.stderr}`);
  return r.stdout.replace(/\n$/, "").split("\n");
}

// ---- a tablet: touch and the keys on screen ------------------------------------------

// The canvas is 1600 x 1200 CSS pixels: the picture at factor 2 from its top left corner.
const TABLET = { width: 1600 + TOOLS_W, height: 1200, deviceScaleFactor: 1, hasTouch: true };
const at = (x, y) => [2 * x + 1, 2 * y + 1];  // the picture pixel (x, y) on the page
async function touch(page, type, points) {
  const cdp = page.cdp || (page.cdp = await page.createCDPSession());
  await cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
}
async function press(page, xy, ms) {
  await touch(page, "touchStart", [xy]);
  await sleep(ms);
  await touch(page, "touchEnd", []);
}
const tapOn = (page, selector) => page.tap(selector);
const WAVE_5 = [135, 510], WAVE_8 = [225, 510], SPEED_UP = [375, 415];

const TOUCH_CASES = [
  ["the keys on screen show at once, beside the picture, big enough for a finger", async ({ page }) => {
    const boxes = await page.evaluate(() => {
      const picture = window.Module.canvas.getBoundingClientRect();
      return Array.from(document.querySelectorAll("#tools button"), (b) => {
        const r = b.getBoundingClientRect();
        return { id: b.id, w: r.width, h: r.height, over: r.left < picture.right && r.top < picture.bottom, title: b.title };
      });
    });
    for (const id of ["key-space", "key-escape", "key-y", "key-n", "key-page-up", "key-page-down", "help-button"]) {
      const b = boxes.find((x) => x.id === id);
      assert(b && b.w >= 44 && b.h >= 44, `${id}: ${JSON.stringify(b)}`);
      assert(!b.over, `${id} lies over the picture`);
      assert(b.title, `${id} has no tooltip`);
    }
  }],
  ["the SPACE on screen stops the show", async ({ page }) => {
    await tapOn(page, "#key-space");
    await field(page, "demo_enabled", 0);
    await until("the end of the introduction", async () => (await dump(page)).intro_script_active === "0", 60000);
  }],
  ["a tap selects a wave box, only the first finger counts", async ({ page }) => {
    await page.touchscreen.tap(...at(...WAVE_5));
    await field(page, "selected_wave", 5);
    await touch(page, "touchStart", [at(...WAVE_8), at(...WAVE_5)]);
    await touch(page, "touchEnd", []);
    await field(page, "selected_wave", 8);
    await sleep(200);
    assert((await dump(page)).selected_wave === "8", "the second finger counted");
  }],
  ["a long press stars the wave box", async ({ page }) => {
    await press(page, at(...WAVE_5), 800);
    await field(page, "selected_wave", 5);
    await field(page, "marked_wave", 5);
  }],
  ["a held tap on a repeating box repeats", async ({ page }) => {
    const speed = async () => Number((await dump(page)).speed_s1);
    const s0 = await speed();
    await page.touchscreen.tap(...at(...SPEED_UP));
    await sleep(300);
    const s1 = await speed();
    assert(s1 > s0, `a tap did not speed up (${s0} -> ${s1})`);
    await press(page, at(...SPEED_UP), 1500);
    await sleep(300);
    const s2 = await speed();
    assert(s2 - s1 > 3 * (s1 - s0), `held: ${s1} -> ${s2}, a tap ${s0} -> ${s1}`);
  }],
  ["a finger stroke draws a profile in the editor", async ({ page }) => {
    await page.keyboard.press("f");
    await field(page, "editor_open", 1);
    await page.touchscreen.tap(...at(378, 477));  // y: draw the transverse wave
    await sleep(300);
    const before = rgba(await canvasPixels(page, "picture"));
    await touch(page, "touchStart", [at(152, 150)]);
    for (let y = 160; y <= 230; y += 10) {
      await touch(page, "touchMove", [at(152, y)]);
      await sleep(30);
    }
    await sleep(1500);
    await touch(page, "touchEnd", []);
    await sleep(300);
    const after = rgba(await canvasPixels(page, "picture"));
    await press(page, at(400, 100), 800);  // a long press is the right click that ends the drawing
    let changed = 0;
    for (let y = 225; y <= 235; ++y)
      for (let x = 152; x < 650; ++x) if (before.readUInt32LE(4 * (y * 800 + x)) !== after.readUInt32LE(4 * (y * 800 + x))) ++changed;
    assert(changed > 10, `the finger drew ${changed} pixels at its height`);
    await page.touchscreen.tap(...at(511, 499));  // Ok
    await sleep(200);
    await page.touchscreen.tap(...at(378, 457));  // Exit
    await field(page, "editor_open", 0);
  }],
  ["no touch scrolled or zoomed the page", async ({ page }) => {
    const view = await page.evaluate(() => [window.scrollX, window.scrollY, window.visualViewport.scale]);
    assert(view[0] === 0 && view[1] === 0 && view[2] === 1, `scroll ${view[0]},${view[1]}, zoom ${view[2]}`);
  }],
  ["a focused button leaves SPACE to the program; Enter presses it", async ({ page }) => {
    await page.focus("#about-button");
    await page.keyboard.press("Space");
    await field(page, "current_key", 32);
    assert(await page.evaluate(() => document.getElementById("about").hidden), "SPACE pressed the focused button");
    await page.keyboard.press("Enter");
    await until("the about panel", () => page.evaluate(() => !document.getElementById("about").hidden));
    const about = await page.evaluate(() => document.getElementById("about").textContent);
    for (const word of ["MIT", "console-data", "console-setup-linux"]) assert(about.includes(word), `no ${word} in the about panel`);
    await page.keyboard.press("Enter");
    await until("the about panel closed", () => page.evaluate(() => document.getElementById("about").hidden));
  }],
  ["the keys on screen move the help, open and answer the exit prompt", async ({ page }) => {
    const offset = Number((await dump(page)).help_offset);
    await tapOn(page, "#key-page-down");
    await field(page, "help_offset", offset + 1);
    await tapOn(page, "#key-page-up");
    await field(page, "help_offset", offset);
    await tapOn(page, "#key-escape");
    await field(page, "current_key", 27);
    await sleep(200);
    await tapOn(page, "#key-n");
    await sleep(300);
    assert(await page.evaluate(() => !/termin/.test(document.getElementById("message").textContent)), "ended on n");
    await tapOn(page, "#key-escape");
    await sleep(200);
    await tapOn(page, "#key-y");
    await until("the end message", () =>
      page.evaluate(() => /KELPRA est terminé/.test(document.getElementById("message").textContent)));
    await endMessageAlone(page);
  }],
];

// ---- without Pointer Events: the mouse as ever ---------------------------------------

const NO_POINTER_EVENTS_CASES = [
  ["the mouse clicks the picture and the page's buttons", async ({ page }) => {
    assert(await page.evaluate(() => window.PointerEvent === undefined), "Pointer Events are there");
    await page.click("#keys-button");
    await page.click("#key-space");
    await field(page, "demo_enabled", 0);
    await until("the end of the introduction", async () => (await dump(page)).intro_script_active === "0", 60000);
    await page.mouse.click(135, 510);
    await field(page, "selected_wave", 5);
  }],
];

// ---- the one file -------------------------------------------------------------------------

// The first rows the page hands the picture (the whole first picture), as a hash;
// the pointer's arrow is drawn the same way, and is smaller.
function hookFirstPicture() {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (img, x, y) {
    if (!window.firstPicture && img.width >= 320) {
      let h = 2166136261;
      for (let i = 0; i < img.data.length; ++i) h = Math.imul(h ^ img.data[i], 16777619) >>> 0;
      window.firstPicture = `${img.width}x${img.height}@${y}:${h}`;
    }
    return put.apply(this, arguments);
  };
}

async function firstPictureOf(browser, url, requests) {
  const page = await browser.newPage();
  await page.setViewport(VIEW);
  await page.evaluateOnNewDocument(hookFirstPicture);
  if (requests) page.on("request", (r) => requests.push(r.url()));
  await page.goto(url);
  const first = await until("the first picture", () => page.evaluate(() => window.firstPicture));
  await page.close();
  return first;
}

async function singleFileCase(browser, results) {
  const name = "kelpra.html opened alone from file:// gives the folder page's first picture";
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "kelpra-alone-"));
  try {
    fs.copyFileSync(path.join(pageDir, "..", "kelpra.html"), path.join(dir, "kelpra.html"));
    const requests = [];
    const alone = await firstPictureOf(browser, "file://" + path.join(dir, "kelpra.html"), requests);
    const folder = await firstPictureOf(browser, "file://" + path.resolve(pageDir, "index.html"));
    assert(alone === folder, `alone ${alone}, the folder page ${folder}`);
    assert(/^800x600@0:/.test(alone), `the first picture is ${alone}`);
    const others = requests.filter((u) => !u.endsWith("/kelpra.html") && !u.startsWith("data:"));
    assert(others.length === 0, `it asked for ${others.join(", ")}`);
    results.passed++;
    console.log(`ok   ${name}`);
  } catch (e) {
    results.failed++;
    console.log(`FAIL ${name}: ${e.message}`);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// ---- the runs -------------------------------------------------------------------

async function runAll(browser, origin, url, downloads, results, cases = CASES, view = VIEW, beforeLoad = null) {
  const session = await open(browser, url, downloads, view, beforeLoad);
  console.log(`${origin}: first picture ${session.firstPictureMs.toFixed(0)} ms after the page began loading`);
  for (const [name, run] of cases) {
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
    // ?lang=fr: the program's own texts, whatever the browser's languages, so
    // that its pictures are the native tool's.
    await runAll(browser, "http", url + "?lang=fr", downloads, results);
    await queryCases(browser, url, results);
    const fileUrl = "file://" + path.resolve(pageDir, "index.html");
    await runAll(browser, "file", fileUrl + "?lang=fr", downloads, results);
    await runAll(browser, "tablet", url + "?lang=fr", downloads, results, TOUCH_CASES, TABLET);
    await runAll(browser, "no Pointer Events", fileUrl + "?lang=fr", downloads, results, NO_POINTER_EVENTS_CASES, VIEW,
                 () => { delete window.PointerEvent; });
    await singleFileCase(browser, results);
    await languageCases(browser, "http", url, downloads, results);
    await languageCases(browser, "file", fileUrl, downloads, results);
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
