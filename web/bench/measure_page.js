// node measure_page.js BUILD_WEB [SECONDS] [ROUNDS]: the page's figures in
// Debian's headless Chromium (needs puppeteer-core on NODE_PATH, as the page
// tests do): passes per second of the program at delay 0, at its reference pace
// and with index.html?full-speed (after SPACE and the
// introduction, w until the delay is 0, so every pass draws a new picture)
// beside the bare present loop on the same page, in interleaved rounds, both
// counted as the presents that drew a new picture; the time from the start of
// loading to the first picture; and the page folder's size, plain and gzipped.
"use strict";
const { execSync } = require("child_process");
const fs = require("fs");
const path = require("path");
const puppeteer = require("puppeteer-core");

const [buildWeb, seconds = "20", rounds = "2"] = process.argv.slice(2);
if (!buildWeb) {
  console.error("usage: node measure_page.js BUILD_WEB [SECONDS] [ROUNDS]");
  process.exit(2);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function dumpField(page, name) {
  const text = await page.evaluate(() => window.Module.UTF8ToString(window.Module._kelpra_web_dump()));
  const line = text.split("\n").find((l) => l.startsWith(name + "="));
  return line ? line.slice(name.length + 1) : undefined;
}

async function passRate(browser, folder, prepare, query = "") {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 600 });
  await page.goto("file://" + path.resolve(folder, "index.html") + query);
  const state = () => page.evaluate(() => {
    const p = window.Module && window.Module.kelpraPage;
    return p && p.firstPictureMs ? { first: p.firstPictureMs, presents: p.presents, now: performance.now() } : null;
  });
  while (!(await state())) await sleep(20);
  const firstPictureMs = (await state()).first;
  if (prepare) await prepare(page);
  await sleep(1000);
  const a = await state();
  await sleep(Number(seconds) * 1000);
  const b = await state();
  await page.close();
  return { rate: (b.presents - a.presents) * 1000 / (b.now - a.now), firstPictureMs };
}

async function toDelayZero(page) {
  await page.keyboard.press("Space");
  while ((await dumpField(page, "intro_script_active")) !== "0") await sleep(100);
  while ((await dumpField(page, "frame_delay_ms")) !== "0") {
    await page.keyboard.press("w");
    await sleep(100);
  }
}

(async () => {
  const root = process.getuid && process.getuid() === 0;
  const browser = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: ["--disable-gpu", ...(root ? ["--no-sandbox"] : [])],
  });
  for (let i = 0; i < Number(rounds); ++i) {
    const paced = await passRate(browser, path.join(buildWeb, "kelpra-web"), toDelayZero);
    const p = await passRate(browser, path.join(buildWeb, "kelpra-web"), toDelayZero, "?full-speed");
    const bare = await passRate(browser, path.join(buildWeb, "bare-present-loop"), null);
    console.log(`round ${i + 1}: program ${paced.rate.toFixed(0)} passes/s at its reference pace, ` +
                `${p.rate.toFixed(0)} at full speed, bare loop ${bare.rate.toFixed(0)} passes/s ` +
                `(ratio ${(p.rate / bare.rate).toFixed(2)}), first picture ${p.firstPictureMs.toFixed(0)} ms after the start of loading`);
  }
  await browser.close();
  const folder = path.join(buildWeb, "kelpra-web");
  const plain = fs.readdirSync(folder).reduce((n, f) => n + fs.statSync(path.join(folder, f)).size, 0);
  const gzipped = Number(execSync(`tar -C '${folder}' -cf - . | gzip -9 | wc -c`).toString());
  const js = Number(execSync(`gzip -9 < '${path.join(folder, "kelpra.js")}' | wc -c`).toString());
  console.log(`page folder: ${plain} bytes, ${gzipped} gzipped (tar | gzip -9); kelpra.js alone ${js} gzipped`);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
