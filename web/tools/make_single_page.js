// node make_single_page.js PAGE_DIR OUT.html
// The whole page in one file: every <script src="..."> of PAGE_DIR/index.html
// inlined, so the file opens by itself from anywhere (a USB stick, a mail).
"use strict";
const fs = require("fs");
const path = require("path");

const [pageDir, out] = process.argv.slice(2);
if (!pageDir || !out) {
  console.error("usage: node make_single_page.js PAGE_DIR OUT.html");
  process.exit(2);
}
const html = fs.readFileSync(path.join(pageDir, "index.html"), "utf8");
let inlined = 0;
const single = html.replace(/<script src="([^"]+)"([^>]*)><\/script>/g, (tag, src) => {
  const code = fs.readFileSync(path.join(pageDir, src), "utf8");
  // A script's text ends at the first "</script": none may be inside.
  if (/<\/script/i.test(code)) {
    console.error(`make_single_page: ${src} holds "</script" and cannot be inlined`);
    process.exit(1);
  }
  ++inlined;
  // A function as replacement: "$" in the code stays as it is.
  return `<script>/* ${src} */\n${code}\n</script>`;
});
if (inlined === 0) {
  console.error("make_single_page: no script to inline in index.html");
  process.exit(1);
}
const tmp = out + ".part";
fs.writeFileSync(tmp, single);
fs.renameSync(tmp, out);
