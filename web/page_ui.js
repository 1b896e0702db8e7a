// The page around the program's picture: the row of buttons beside it (the
// page's own and the keys on screen), the help and about panels, touch and pen
// input, and the tab title's notices. Nothing of it lies over the picture; the
// program sees its clicks and keys exactly as a mouse and a keyboard send them.
"use strict";
(function () {
  var T = window.PAGE_TEXTS;
  var canvas = document.getElementById("canvas");
  var tools = document.getElementById("tools");
  var panels = {};
  var LONG_PRESS_MS = 500;      // a touch held this long without moving is a right click
  var TOUCH_SLOP_PX = 10;       // CSS pixels a finger may wander and still be "not moving"
  var KEY_REPEAT_DELAY_MS = 500, KEY_REPEAT_MS = 80;  // a held key on screen repeats as a keyboard does
  var NOTICE_MS = 4000;         // the title's notice lasts as long as the desktop's
  var coarse = window.matchMedia && window.matchMedia("(pointer: coarse)").matches;

  // ---- keys, as the keyboard sends them ---------------------------------------
  function sendKey(key, code, repeat) {
    var init = { key: key, code: code, repeat: !!repeat, bubbles: true, cancelable: true };
    window.dispatchEvent(new KeyboardEvent("keydown", init));
    window.dispatchEvent(new KeyboardEvent("keyup", init));
  }

  // ---- the buttons ------------------------------------------------------------
  // One row: the page's buttons, then the keys on screen (group "keys", shown at
  // once on a touch screen, else behind the "keys" button). More buttons are one
  // more entry here.
  var BUTTONS = [
    { id: "full-screen", text: T.fullScreen, action: toggleFullScreen },
    { id: "picture", text: T.picture, action: function () { sendKey("F8", "F8"); } },
    { id: "help-button", text: T.help, action: function () { togglePanel("help"); } },
    { id: "keys-button", text: T.keys, action: toggleKeys, pressed: coarse },
    { id: "key-space", text: T.keySpace, key: [" ", "Space"], group: "keys" },
    { id: "key-escape", text: T.keyEscape, key: ["Escape", "Escape"], group: "keys" },
    { id: "key-y", text: T.keyYes, key: ["y", "KeyY"], group: "keys" },
    { id: "key-n", text: T.keyNo, key: ["n", "KeyN"], group: "keys" },
    { id: "key-page-up", text: T.keyPageUp, key: ["PageUp", "PageUp"], group: "keys", repeats: true },
    { id: "key-page-down", text: T.keyPageDown, key: ["PageDown", "PageDown"], group: "keys", repeats: true },
    { id: "guide-button", text: T.guide, action: function () { togglePanel("guide"); } },
    { id: "about-button", text: T.about, action: function () { togglePanel("about"); } },
  ];

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen().catch(function () {});
  }

  function setPressed(id, on) {
    var b = document.getElementById(id);
    if (b) b.setAttribute("aria-pressed", on ? "true" : "false");
  }

  function toggleKeys() {
    var on = tools.classList.toggle("with-keys");
    setPressed("keys-button", on);
  }

  // A key button sends its key at the press; PgUp and PgDn repeat while held.
  function keyButton(b, entry) {
    var timer = 0;
    function stop() { clearTimeout(timer); timer = 0; }
    function repeat() { sendKey(entry.key[0], entry.key[1], true); timer = setTimeout(repeat, KEY_REPEAT_MS); }
    if (window.PointerEvent) {
      b.addEventListener("pointerdown", function (e) {
        if (e.button !== 0) return;
        e.preventDefault();
        sendKey(entry.key[0], entry.key[1], false);
        stop();
        if (entry.repeats) timer = setTimeout(repeat, KEY_REPEAT_DELAY_MS);
      });
      ["pointerup", "pointercancel", "pointerleave"].forEach(function (t) { b.addEventListener(t, stop); });
    }
    // Enter on a focused button (detail 0), or a browser without Pointer Events.
    b.addEventListener("click", function (e) {
      if (e.detail === 0 || !window.PointerEvent) sendKey(entry.key[0], entry.key[1], false);
    });
  }

  function makeButtons() {
    BUTTONS.forEach(function (entry) {
      var b = document.createElement("button");
      b.type = "button";
      b.id = entry.id;
      b.textContent = entry.text.label;
      b.title = entry.text.title;
      b.setAttribute("aria-label", entry.text.title);
      if (entry.group) b.classList.add(entry.group);
      if (entry.pressed !== undefined) b.setAttribute("aria-pressed", entry.pressed ? "true" : "false");
      if (entry.key) keyButton(b, entry);
      else b.addEventListener("click", function () { entry.action(); });
      tools.appendChild(b);
    });
    if (coarse) tools.classList.add("with-keys");
    // The language menu, under the buttons.
    var menu = document.createElement("select");
    menu.id = "language";
    menu.title = T.language;
    menu.setAttribute("aria-label", T.language);
    (window.KELPRA_LANGUAGES || []).forEach(function (l) {
      var option = document.createElement("option");
      option.value = l.code;
      option.textContent = l.name;
      option.selected = l.code === window.KELPRA_LANGUAGE;
      menu.appendChild(option);
    });
    menu.addEventListener("change", function () { window.kelpraChooseLanguage(menu.value); });
    tools.appendChild(menu);
  }

  // Clicks on the buttons and panels are the page's, not clicks on the picture;
  // a press does not move the focus, so SPACE and the arrows stay the program's.
  function keepMouseToThePage(element, noFocus) {
    ["mousedown", "mouseup", "mousemove"].forEach(function (t) {
      element.addEventListener(t, function (e) {
        e.stopPropagation();
        if (noFocus && t === "mousedown" && e.target.closest("button")) e.preventDefault();
      });
    });
  }

  // ---- the panels ---------------------------------------------------------------
  function makePanel(name, heading, fill) {
    var panel = document.getElementById(name);
    var head = document.createElement("div");
    head.className = "panel-head";
    var h = document.createElement("h2");
    h.textContent = heading;
    var close = document.createElement("button");
    close.type = "button";
    close.className = "close";
    close.textContent = T.close.label;
    close.title = T.close.title;
    close.addEventListener("click", function () { togglePanel(name); });
    head.appendChild(h);
    head.appendChild(close);
    panel.appendChild(head);
    fill(panel);
    keepMouseToThePage(panel, false);
    panels[name] = panel;
  }

  function togglePanel(name) {
    Object.keys(panels).forEach(function (other) {
      var open = other === name ? panels[other].hidden : false;
      panels[other].hidden = !open;
      setPressed(other + "-button", open);
    });
    pictureResized();
  }

  function fillHelp(panel) {
    var docs = window.KELPRA_PAGE_DOCS || { help: [] };
    var language = window.KELPRA_LANGUAGE || "";
    var lines = (docs.helpByLanguage && docs.helpByLanguage[language]) || docs.help;
    var text = document.createElement("div");
    text.id = "help-text";
    text.setAttribute("lang", language || "fr");
    lines.forEach(function (line) {
      var p = document.createElement("p");
      p.textContent = line;
      text.appendChild(p);
    });
    panel.appendChild(text);
  }

  // The classroom guide from its markdown: headings, paragraphs, lists and, as
  // they stand, tables and code; its pictures are the program's own screen, so
  // they stay out of the page (their captions remain). Text only: no HTML of
  // the file is ever read as HTML.
  function fillGuide(panel) {
    var docs = window.KELPRA_PAGE_DOCS || {};
    var text = document.createElement("div");
    text.id = "guide-text";
    text.setAttribute("lang", "en");
    var plain = function (s) {
      return s.replace(/!\[([^\]]*)\]\([^)]*\)/g, "($1)").replace(/\[([^\]]*)\]\([^)]*\)/g, "$1")
        .replace(/\*\*([^*]+)\*\*/g, "$1").replace(/`([^`]*)`/g, "$1");
    };
    var para = null, list = null, pre = null;
    function end() { para = null; list = null; pre = null; }
    (docs.guide || "").split("\n").forEach(function (line) {
      var m;
      if (/^<!--/.test(line)) return;
      if ((m = /^(#{1,4}) (.*)$/.exec(line))) {
        end();
        var h = document.createElement(m[1].length <= 2 ? "h3" : "h4");
        h.textContent = plain(m[2]);
        text.appendChild(h);
      } else if (/^\s*$/.test(line)) {
        end();
      } else if (/^\|/.test(line) || /^    /.test(line)) {
        if (!pre) { end(); pre = document.createElement("pre"); text.appendChild(pre); }
        pre.textContent += (pre.textContent ? "\n" : "") + plain(line);
      } else if ((m = /^\s*(?:[-*]|\d+\.) (.*)$/.exec(line))) {
        if (!list) { end(); list = document.createElement("ul"); text.appendChild(list); }
        var li = document.createElement("li");
        li.textContent = plain(m[1]);
        list.appendChild(li);
        para = li;
      } else if (para) {
        para.textContent += " " + plain(line.trim());
      } else {
        para = document.createElement("p");
        para.textContent = plain(line.trim());
        text.appendChild(para);
      }
    });
    panel.appendChild(text);
  }

  function fillAbout(panel) {
    var docs = window.KELPRA_PAGE_DOCS || { notices: [] };
    var intro = document.createElement("p");
    intro.textContent = T.aboutIntro;
    panel.appendChild(intro);
    docs.notices.forEach(function (n) {
      var h = document.createElement("h3");
      h.textContent = n.name;
      var pre = document.createElement("pre");
      pre.textContent = n.text;
      panel.appendChild(h);
      panel.appendChild(pre);
    });
  }

  // The picture's area changes size with the panels too, not only with the window.
  function pictureResized() {
    var page = window.Module && window.Module.kelpraPage;
    if (page) page.resized = true;
  }

  // ---- touch and pen ----------------------------------------------------------------
  // A finger or a pen gives the program the mouse's events: down at once (a held
  // box repeats, the editor's pen draws), up at the lift, so a tap is a left click
  // on the same picture cell. Held still for LONG_PRESS_MS it is a right click
  // instead: the left press then ends off every box, so the box does not act twice.
  // Only the first finger counts. Without Pointer Events the mouse works as ever.
  function touchInput() {
    if (!window.PointerEvent) return;
    var active = null;
    var NOWHERE = -100000;  // left of the picture: no box is there
    function send(type, button, x, y) {
      canvas.dispatchEvent(new MouseEvent(type, { clientX: x, clientY: y, button: button, bubbles: true, cancelable: true }));
    }
    function longPress() {
      if (!active) return;
      active.long = true;
      send("mousedown", 2, active.x, active.y);
      send("mouseup", 2, active.x, active.y);
    }
    function end(e) {
      if (!active || e.pointerId !== active.id) return;
      e.preventDefault();
      clearTimeout(active.timer);
      if (active.long) send("mouseup", 0, NOWHERE, NOWHERE);
      else send("mouseup", 0, active.x, active.y);
      active = null;
    }
    canvas.addEventListener("pointerdown", function (e) {
      if (e.pointerType === "mouse") return;
      e.preventDefault();  // no mouse events made up from the touch, no focus move
      if (active || e.button !== 0) return;
      active = { id: e.pointerId, x0: e.clientX, y0: e.clientY, x: e.clientX, y: e.clientY, long: false };
      try { canvas.setPointerCapture(e.pointerId); } catch (ignored) { /* captured or gone: fine */ }
      send("mousemove", 0, e.clientX, e.clientY);
      send("mousedown", 0, e.clientX, e.clientY);
      active.timer = setTimeout(longPress, LONG_PRESS_MS);
    });
    canvas.addEventListener("pointermove", function (e) {
      if (!active || e.pointerId !== active.id) return;
      e.preventDefault();
      active.x = e.clientX;
      active.y = e.clientY;
      if (Math.abs(active.x - active.x0) > TOUCH_SLOP_PX || Math.abs(active.y - active.y0) > TOUCH_SLOP_PX)
        clearTimeout(active.timer);
      send("mousemove", 0, active.x, active.y);
    });
    canvas.addEventListener("pointerup", end);
    canvas.addEventListener("pointercancel", end);
    // No scrolling, zooming or long-press menu from a finger on the picture.
    canvas.addEventListener("touchstart", function (e) { e.preventDefault(); }, { passive: false });
  }

  // ---- the tab title ----------------------------------------------------------------
  var programTitle = document.title, notice = "", noticeTimer = 0;
  function showNotice(text) {
    notice = text;
    document.title = text;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(function () { notice = ""; document.title = programTitle; }, NOTICE_MS);
  }

  // ---- keys of the page --------------------------------------------------------------
  // Before the program's own listener: "?" (no key of the program) opens the help;
  // Enter on a focused button of the page presses it.
  window.addEventListener("keydown", function (e) {
    if (e.key === "?" && !e.ctrlKey && !e.metaKey && !e.altKey) {
      e.preventDefault();
      e.stopImmediatePropagation();
      if (!e.repeat) togglePanel("help");
      return;
    }
    var focused = document.activeElement;
    if (e.key === "Enter" && !e.altKey && focused && focused.tagName === "BUTTON" && e.isTrusted) {
      e.preventDefault();
      e.stopImmediatePropagation();
      focused.click();
    }
  }, true);
  // SPACE on a focused button is the program's: it must not press the button.
  window.addEventListener("keyup", function (e) {
    if (e.key === " " && document.activeElement && document.activeElement.tagName === "BUTTON") e.preventDefault();
  }, true);

  makeButtons();
  keepMouseToThePage(tools, true);
  makePanel("help", T.helpHeading, fillHelp);
  makePanel("guide", T.guideHeading, fillGuide);
  makePanel("about", T.aboutHeading, fillAbout);
  touchInput();
  if (window.ResizeObserver) new ResizeObserver(pictureResized).observe(canvas.parentElement || canvas);

  window.KelpraPageUi = {
    toggleFullScreen: toggleFullScreen,
    started: function () { tools.classList.remove("gone"); },
    ended: function () {
      tools.classList.add("gone");
      Object.keys(panels).forEach(function (name) { panels[name].hidden = true; });
    },
    onTitle: function (title) {
      programTitle = title;
      if (notice) document.title = notice;
    },
    onPicture: function (name) { showNotice(T.pictureSaved.replace("{name}", name)); },
    onPictureFailed: function (why) { showNotice(T.pictureFailed.replace("{why}", why || T.pictureFailedCanvas)); },
  };
})();
