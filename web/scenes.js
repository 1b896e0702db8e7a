// Scenes on the page: the "ouvrir" button and a file dropped on the page open a
// scene, the "lien" button puts the scene in the address (#scene=...) and copies
// it, and a page opened with such an address starts in that scene. A lesson
// (.kelpra-lesson) opens the same ways and plays; once opened its address is
// #lesson=..., which plays it again. Ctrl+S is the
// program's own key: it downloads the scene. The program reads and checks every
// scene itself (the same reader as the desktop's); what it says about one shows
// in the tools bar.
"use strict";
(function () {
  // The page's texts (page_texts.js), in the page's language.
  var T = window.PAGE_TEXTS;

  // Read no more than the program takes: a larger file is refused by it, as on the desktop.
  var MAX_BYTES = 256 * 1024 + 1;
  var PREFIX = "#scene=";
  var LESSON_PREFIX = "#lesson=";
  var LESSON_EXTENSION = ".kelpra-lesson";
  var Module = window.Module;
  var tools = document.getElementById("tools");
  var status = document.createElement("span");
  status.id = "scene-status";
  status.setAttribute("role", "status");
  status.style.cssText = "font: 12px sans-serif; color: #ddd; background: #222; margin-right: 4px;";
  var statusTimer = 0;
  // kelpra.js may have started before this file ran.
  var ready = !!Module.calledRun;
  var pending = [];

  function say(text) {
    status.textContent = text;
    clearTimeout(statusTimer);
    statusTimer = setTimeout(function () { status.textContent = ""; }, 6000);
  }

  // The program's notices about scenes come through its window title.
  var onTitle = Module.onTitle;
  Module.onTitle = function (title) {
    if (onTitle) onTitle(title);
    var at = title.search(/scène|leçon/);
    if (at >= 0) say(title.slice(at));
  };

  function openText(name, text, fromLink) {
    if (!ready) {
      pending.push([name, text, fromLink]);
      return;
    }
    // A NUL would end the C string early: shown as a character the reader refuses.
    text = text.replace(/\0/g, "\uFFFD");
    var nameBytes = Module.lengthBytesUTF8(name) + 1, textBytes = Module.lengthBytesUTF8(text) + 1;
    var namePtr = Module._malloc(nameBytes), textPtr = Module._malloc(textBytes);
    Module.stringToUTF8(name, namePtr, nameBytes);
    Module.stringToUTF8(text, textPtr, textBytes);
    var ok = Module._kelpra_web_open_scene(namePtr, textPtr);
    Module._free(namePtr);
    Module._free(textPtr);
    if (!ok) say(T.sceneNotOpened);
    else if (isLesson(name) && !fromLink) shareLesson(text);
  }

  function isLesson(name) {
    return name.length > LESSON_EXTENSION.length && name.slice(-LESSON_EXTENSION.length) === LESSON_EXTENSION;
  }

  // The lesson's own address, so that copying it shares the lesson.
  function shareLesson(text) {
    encodeScene(text).then(function (code) {
      history.replaceState(null, "", LESSON_PREFIX + code);
      say(T.lessonLinkReady);
    });
  }

  function openFile(file) {
    if (!file) return;
    file.slice(0, MAX_BYTES).text().then(function (text) { openText(file.name, text); },
                                          function () { say(T.sceneNotOpened); });
  }

  // ---- links: the short form of the scene, deflated where the browser can, base64url
  function toBase64Url(bytes) {
    var s = "";
    for (var i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(s).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
  }
  function fromBase64Url(text) {
    if (!/^[A-Za-z0-9_-]*$/.test(text)) throw new Error("not base64url");
    var s = atob(text.replace(/-/g, "+").replace(/_/g, "/"));
    var bytes = new Uint8Array(s.length);
    for (var i = 0; i < s.length; ++i) bytes[i] = s.charCodeAt(i);
    return bytes;
  }
  function through(stream, bytes) {
    return new Response(new Blob([bytes]).stream().pipeThrough(stream)).arrayBuffer()
      .then(function (b) { return new Uint8Array(b); });
  }
  function encodeScene(text) {
    var bytes = new TextEncoder().encode(text);
    if (typeof CompressionStream !== "function") return Promise.resolve("t" + toBase64Url(bytes));
    return through(new CompressionStream("deflate-raw"), bytes).then(function (z) { return "z" + toBase64Url(z); });
  }
  function decodeScene(code) {
    return Promise.resolve().then(function () {
      var bytes = fromBase64Url(code.slice(1));
      if (code[0] === "t") return bytes;
      if (code[0] === "z" && typeof DecompressionStream === "function")
        return through(new DecompressionStream("deflate-raw"), bytes);
      throw new Error("unknown form");
    }).then(function (bytes) { return new TextDecoder("utf-8", { fatal: true }).decode(bytes); });
  }

  function makeLink() {
    var text = Module.UTF8ToString(Module._kelpra_web_scene_text(1));
    encodeScene(text).then(function (code) {
      history.replaceState(null, "", PREFIX + code);
      var url = location.href;
      if (navigator.clipboard && navigator.clipboard.writeText)
        navigator.clipboard.writeText(url).then(function () { say(T.linkCopied); },
                                                function () { say(T.linkReady); });
      else say(T.linkReady);
    });
  }

  function openFragment() {
    var lesson = location.hash.indexOf(LESSON_PREFIX) === 0;
    if (!lesson && location.hash.indexOf(PREFIX) !== 0) return;
    var code = location.hash.slice((lesson ? LESSON_PREFIX : PREFIX).length);
    decodeScene(decodeURIComponent(code)).then(function (text) {
      openText(lesson ? "lien" + LESSON_EXTENSION : "lien.kelpra", text, true);
    }, function () { say(lesson ? T.badLessonLink : T.badLink); });
  }

  // ---- the buttons, made as the page's others (no focus kept: SPACE stays the program's)
  var picker = document.createElement("input");
  picker.type = "file";
  picker.accept = ".kelpra," + LESSON_EXTENSION + ",text/plain";
  picker.className = "gone";
  picker.addEventListener("change", function () {
    openFile(picker.files[0]);
    picker.value = "";
  });
  function button(id, label, title, action) {
    var b = document.createElement("button");
    b.id = id;
    b.textContent = label;
    b.title = title;
    b.addEventListener("mousedown", function (e) { e.stopPropagation(); e.preventDefault(); });
    b.addEventListener("mouseup", function (e) { e.stopPropagation(); });
    b.addEventListener("click", function (e) { e.stopPropagation(); action(); });
    return b;
  }
  tools.insertBefore(status, tools.firstChild);
  tools.appendChild(button("open-scene", T.sceneOpen.label, T.sceneOpen.title, function () { picker.click(); }));
  tools.appendChild(button("scene-link", T.sceneLink.label, T.sceneLink.title, makeLink));
  document.body.appendChild(picker);

  // A file dropped anywhere on the page.
  window.addEventListener("dragover", function (e) { e.preventDefault(); });
  window.addEventListener("drop", function (e) {
    e.preventDefault();
    if (e.dataTransfer && e.dataTransfer.files.length) openFile(e.dataTransfer.files[0]);
  });
  window.addEventListener("hashchange", openFragment);

  var onReady = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function () {
    if (onReady) onReady();
    ready = true;
    pending.splice(0).forEach(function (p) { openText(p[0], p[1], p[2]); });
  };
  openFragment();
})();
