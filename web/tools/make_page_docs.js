// node make_page_docs.js OUT.js HELP.txt [GUIDE=guide.md] NAME=FILE...
// The texts the page shows beside the picture, as one script: the help text's
// lines (from the program itself), the classroom guide (doc/guide.md, as its
// markdown) and the notices the about panel shows.
"use strict";
const fs = require("fs");

const [out, helpFile, ...notices] = process.argv.slice(2);
if (!out || !helpFile) {
  console.error("usage: node make_page_docs.js OUT.js HELP.txt NAME=FILE...");
  process.exit(2);
}
// The help text of every language, each after a line "@@ CODE" ("" the program's own).
const helpByLanguage = {};
let current = null;
for (const line of fs.readFileSync(helpFile, "utf8").replace(/\n$/, "").split("\n")) {
  if (line.startsWith("@@ ")) helpByLanguage[(current = line.slice(3))] = [];
  else if (current !== null) helpByLanguage[current].push(line);
}
const guideArg = notices.find((arg) => arg.startsWith("GUIDE="));
const docs = {
  help: helpByLanguage[""] || [],
  helpByLanguage,
  guide: guideArg ? fs.readFileSync(guideArg.slice(6), "utf8") : "",
  notices: notices.filter((arg) => arg !== guideArg).map((arg) => {
    const eq = arg.indexOf("=");
    return { name: arg.slice(0, eq), text: fs.readFileSync(arg.slice(eq + 1), "utf8") };
  }),
};
// JSON is a JavaScript literal; "<" escaped so no text can end a <script> it is inlined in.
const json = JSON.stringify(docs).replace(/</g, "\\u003c");
fs.writeFileSync(out, "// Made by web/tools/make_page_docs.js at build time.\nwindow.KELPRA_PAGE_DOCS = " + json + ";\n");
