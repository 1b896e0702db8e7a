// The page's side of the picture (a --js-library of the browser build; its C++
// side is src/platform/web_display.cpp). CSS places the canvas at the
// picture's rectangle in its area (the canvas's parent, black). At whole
// factors the canvas holds the picture at its own size and the compositor
// enlarges it pixel for pixel (image-rendering: pixelated). Between them it
// holds the picture already scaled to the rectangle's device pixels by the
// program's sharp scaler, so the compositor copies it one to one: a software
// compositor reducing a canvas smoothly every frame costs more than all the
// rest of the page. The program's presents only mark the parts that changed;
// one animation frame has those parts scaled (between factors) and puts them
// into the canvas, so the page paints at most once a display frame whatever
// the program's pace.
mergeInto(LibraryManager.library, {
  kelpra_display_init: function() {
    var page = Module['kelpraPage'] = Module['kelpraPage'] || {};
    var canvas = Module['canvas'];
    page.resized = true;
    window.addEventListener('resize', function() { page.resized = true; });
    page.ctx = canvas.getContext('2d', {alpha: false});
    page.presents = 0;  // presents that brought a new picture
    page.paints = 0;    // animation frames that put parts into the canvas
    page.frameAsked = false;
    page.own = 0;       // the picture: RGBA words in the program's memory
    page.scaled = 0;    // the canvas's pixels between whole factors, or 0
    canvas.style.position = 'absolute';
    // The picture at its own size, for the page's tests: made on demand from the
    // program's converted copy, so the display keeps no second canvas.
    Object.defineProperty(page, 'picture', {configurable: true, get: function() {
      var c = document.createElement('canvas');
      c.width = page.ownW || 1;
      c.height = page.ownH || 1;
      if (page.own) {
        var bytes = new Uint8ClampedArray(HEAPU8.buffer, page.own, c.width * c.height * 4);
        c.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(bytes), c.width, c.height), 0, 0);
      }
      return c;
    }});
    page.paint = function() {
      page.frameAsked = false;
      var list = Module['_kelpra_display_take_parts']() >> 2, n = HEAP32[list];
      if (!n) return;
      var from = page.scaled || page.own;
      var all = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, from, page.canvasW * page.canvasH * 4), page.canvasW, page.canvasH);
      for (var i = 0; i < n; ++i) {
        var r = list + 1 + 4 * i;
        page.ctx.putImageData(all, 0, 0, HEAP32[r], HEAP32[r + 1], HEAP32[r + 2], HEAP32[r + 3]);
      }
      page.paints++;
      if (!page.firstPictureMs) page.firstPictureMs = performance.now();
    };
  },

  // The area's size in device pixels (out) and in CSS pixels (css), and its
  // top left corner in the page's CSS pixels; true when the area or the
  // device pixel ratio changed since the last call.
  kelpra_display_area: function(out_w, out_h, css_w, css_h, css_x, css_y) {
    var page = Module['kelpraPage'];
    var area = Module['canvas'].parentElement || document.body;
    // A new devicePixelRatio (the window moved to another screen) fires no resize event.
    var dpr = window.devicePixelRatio || 1;
    var changed = page.resized || page.dpr !== dpr;
    page.resized = false;
    page.dpr = dpr;
    var box = area.getBoundingClientRect();
    var cw = Math.max(1, area.clientWidth), ch = Math.max(1, area.clientHeight);
    page.outW = Math.max(1, Math.round(cw * dpr));
    page.outH = Math.max(1, Math.round(ch * dpr));
    HEAP32[out_w >> 2] = page.outW;
    HEAP32[out_h >> 2] = page.outH;
    HEAP32[css_w >> 2] = cw;
    HEAP32[css_h >> 2] = ch;
    HEAP32[css_x >> 2] = Math.round(box.left + area.clientLeft);
    HEAP32[css_y >> 2] = Math.round(box.top + area.clientTop);
    return changed ? 1 : 0;
  },

  // The canvas is shown at x0, y0, w x h device pixels of its area and holds
  // canvas_w x canvas_h pixels: the picture at its own size (scaled 0; w and h
  // whole multiples of it), or its copy scaled to w x h in the RGBA words at
  // scaled. Its parts are put from there at animation frames.
  kelpra_display_place_canvas: function(x0, y0, w, h, canvas_w, canvas_h, scaled) {
    var page = Module['kelpraPage'];
    var c = Module['canvas'], dpr = page.dpr || 1;
    if (c.width != canvas_w) c.width = canvas_w;
    if (c.height != canvas_h) c.height = canvas_h;
    c.style.left = (x0 / dpr) + 'px';
    c.style.top = (y0 / dpr) + 'px';
    c.style.width = (w / dpr) + 'px';
    c.style.height = (h / dpr) + 'px';
    c.style.imageRendering = scaled ? 'auto' : 'pixelated';
    page.scaled = scaled;
    page.canvasW = canvas_w;
    page.canvasH = canvas_h;
  },

  // The picture (own, own_w x own_h RGBA words) has new parts to put: one
  // animation frame puts them, however many presents come before it.
  kelpra_display_wanted: function(own, own_w, own_h) {
    var page = Module['kelpraPage'];
    page.own = own;
    page.ownW = own_w;
    page.ownH = own_h;
    page.presents++;
    if (!page.frameAsked) {
      page.frameAsked = true;
      requestAnimationFrame(page.paint);
    }
  },
});
