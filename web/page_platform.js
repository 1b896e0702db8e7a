// The page's side of the platform (a --js-library of the browser build; its
// C++ side is src/platform/web_platform.cpp): the page's loop, its title, the
// pointer, downloads, and the end of the program. Module.kelpraPage keeps what
// these functions share with the display's (page_display.js).
mergeInto(LibraryManager.library, {
  kelpra_web_init: function() {
    var page = Module['kelpraPage'] = Module['kelpraPage'] || {};
    // Zero-delay yields go through a message port: timers nested this deep wait 4 ms at least.
    var waiting = [];
    var channel = new MessageChannel();
    channel.port1.onmessage = function() { var wake = waiting.shift(); if (wake) wake(); };
    page.postTask = function(f) { waiting.push(f); channel.port2.postMessage(0); };
    window.addEventListener('contextmenu', function(e) { e.preventDefault(); });
  },

  kelpra_web_set_title: function(title) {
    document.title = UTF8ToString(title);
    if (Module['onTitle']) Module['onTitle'](document.title);
  },

  // The pointer over the canvas: hidden, or an arrow of w x h ARGB pixels.
  kelpra_web_set_cursor: function(visible, argb, w, h) {
    var c = Module['canvas'];
    if (!visible) { c.style.cursor = 'none'; return; }
    var img = document.createElement('canvas');
    img.width = w; img.height = h;
    var data = new ImageData(w, h);
    for (var i = 0; i < w * h; ++i) {
        var p = HEAPU32[(argb >> 2) + i];
        data.data[4 * i] = (p >>> 16) & 255;
        data.data[4 * i + 1] = (p >>> 8) & 255;
        data.data[4 * i + 2] = p & 255;
        data.data[4 * i + 3] = (p >>> 24) & 255;
    }
    img.getContext('2d').putImageData(data, 0, 0);
    c.style.cursor = 'url(' + img.toDataURL() + ') 0 0, default';
  },

  kelpra_web_hidden: function() {
    return document.hidden ? 1 : 0;
  },

  // A w x h RGBA picture as a PNG download named name. The page hears of it
  // (onPicture) or of why it failed (onPictureFailed, "" when the browser gave
  // no PNG).
  kelpra_web_download: function(rgba, w, h, name) {
    var file = UTF8ToString(name);
    var failed = function(why) { if (Module['onPictureFailed']) Module['onPictureFailed'](why); };
    try {
        var c = document.createElement('canvas');
        c.width = w; c.height = h;
        c.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.slice(rgba, rgba + w * h * 4).buffer), w, h), 0, 0);
        c.toBlob(function(blob) {
            if (!blob) { failed(""); return; }
            try {
                var a = document.createElement('a');
                a.href = URL.createObjectURL(blob);
                a.download = file;
                document.body.appendChild(a);
                a.click();
                a.remove();
                setTimeout(function() { URL.revokeObjectURL(a.href); }, 60000);
            } catch (e) { failed(String(e && e.message || e)); return; }
            if (Module['onPicture']) Module['onPicture'](file);
        }, 'image/png');
    } catch (e) { failed(String(e && e.message || e)); }
  },

  // A text file (a scene) as a download named name.
  kelpra_web_download_text: function(text, name) {
    var file = UTF8ToString(name);
    var a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([UTF8ToString(text)], { type: 'text/plain;charset=utf-8' }));
    a.download = file;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function() { URL.revokeObjectURL(a.href); }, 60000);
    if (Module['onSceneSaved']) Module['onSceneSaved'](file);
  },

  kelpra_web_download_file__deps: ['$FS'],
  // A file of the program's own file system (a finished recording) as a
  // download named name; the file is removed either way. 1 when downloaded, else
  // 0 with the browser's reason in why.
  kelpra_web_download_file: function(path, name, mime, why, why_size) {
    var file = UTF8ToString(path);
    try {
        var a = document.createElement('a');
        a.href = URL.createObjectURL(new Blob([FS.readFile(file)], { type: UTF8ToString(mime) }));
        a.download = UTF8ToString(name);
        document.body.appendChild(a);
        a.click();
        a.remove();
        setTimeout(function() { URL.revokeObjectURL(a.href); }, 60000);
        FS.unlink(file);
        return 1;
    } catch (e) {
        try { FS.unlink(file); } catch (ignored) {}
        stringToUTF8(String(e && e.message || e), why, why_size);
        return 0;
    }
  },

  kelpra_web_ended: function(status) {
    if (Module['onProgramEnd']) Module['onProgramEnd'](status);
  },

  // The page's loop: the next call of kelpra_web_tick in ms milliseconds, or
  // (0) as soon as what is waiting (input, painting) has run. A timer is set
  // from a message task, not from the timer that woke us: browsers stretch
  // timers nested five deep to 4 ms at least, which would make every short wait 4 ms.
  kelpra_web_schedule: function(ms) {
    var page = Module['kelpraPage'];
    var tick = function() { Module['_kelpra_web_tick'](); };
    if (ms > 0) page.postTask(function() { setTimeout(tick, ms); }); else page.postTask(tick);
  }
});
