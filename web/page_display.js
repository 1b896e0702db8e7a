// The page's side of the picture (a --js-library of the browser build; its C
// side is src/platform/web_display.h). The canvas holds the picture at its own
// size, or enlarged by the whole factor above where the shown size lies between
// whole factors, and CSS places it at its rectangle in its area (the canvas's
// parent, black): the compositor enlarges it pixel for pixel (image-rendering:
// pixelated) at whole factors and reduces the enlarged copy smoothly between
// them, so no pass of the program scales a whole picture. The program's
// presents only mark the rows that changed; one animation frame puts them into
// the canvas (between whole factors through a copy at its own size, enlarged by
// drawImage without smoothing), so the page paints at most once a display
// frame whatever the program's pace.
mergeInto(LibraryManager.library, {
  kelpra_display_init: function() {
    var page = Module['kelpraPage'] = Module['kelpraPage'] || {};
    var canvas = Module['canvas'];
    page.resized = true;
    window.addEventListener('resize', function() { page.resized = true; });
    page.ctx = canvas.getContext('2d', {alpha: false});
    page.presents = 0;  // presents that brought a new picture
    page.paints = 0;    // animation frames that put rows into the canvas
    page.dirtyFirst = 0;
    page.dirtyEnd = 0;  // rows dirtyFirst .. dirtyEnd - 1 of the picture wait to be put
    page.frameAsked = false;
    page.own = 0;       // the picture: RGBA words in the program's memory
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
    page.factor = 1;
    page.paint = function() {
      page.frameAsked = false;
      if (page.dirtyEnd <= page.dirtyFirst || !page.own) return;
      var first = page.dirtyFirst, n = page.dirtyEnd - first, w = page.ownW, k = page.factor;
      var rows = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, page.own + first * w * 4, w * n * 4), w, n);
      if (k == 1) {
        page.ctx.putImageData(rows, 0, first);
      } else {
        // Between whole factors: the rows into the picture at its own size, and
        // from there enlarged by k without smoothing into the canvas.
        var own = page.ownCanvas || (page.ownCanvas = document.createElement('canvas'));
        if (own.width != w || own.height != page.ownH) { own.width = w; own.height = page.ownH; }
        var octx = own.getContext('2d', {alpha: false});
        octx.putImageData(rows, 0, first);
        page.ctx.imageSmoothingEnabled = false;
        page.ctx.drawImage(own, 0, first, w, n, 0, first * k, w * k, n * k);
      }
      page.dirtyFirst = page.dirtyEnd = 0;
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

  // The canvas is shown at x0, y0, w x h device pixels of its area: the
  // pic_w x pic_h picture pixel for pixel (sharp 0: w, h are whole multiples of
  // it), or the picture enlarged by the whole factor k and reduced smoothly.
  // All of it is put again at the next animation frame.
  kelpra_display_place: function(x0, y0, w, h, pic_w, pic_h, k, sharp) {
    var page = Module['kelpraPage'];
    var c = Module['canvas'], dpr = page.dpr || 1;
    if (!sharp) k = 1;
    if (c.width != pic_w * k) c.width = pic_w * k;
    if (c.height != pic_h * k) c.height = pic_h * k;
    c.style.left = (x0 / dpr) + 'px';
    c.style.top = (y0 / dpr) + 'px';
    c.style.width = (w / dpr) + 'px';
    c.style.height = (h / dpr) + 'px';
    c.style.imageRendering = sharp ? 'auto' : 'pixelated';
    page.factor = k;
    page.dirtyFirst = 0;
    page.dirtyEnd = pic_h;
  },

  // Rows first .. first + count - 1 of the picture changed; own is the whole
  // picture, own_w x own_h RGBA words, valid until the next call.
  kelpra_display_rows: function(own, own_w, own_h, first, count) {
    var page = Module['kelpraPage'];
    page.own = own;
    page.ownW = own_w;
    page.ownH = own_h;
    if (count > 0) {
      if (page.dirtyEnd <= page.dirtyFirst) {
        page.dirtyFirst = first;
        page.dirtyEnd = first + count;
      } else {
        page.dirtyFirst = Math.min(page.dirtyFirst, first);
        page.dirtyEnd = Math.max(page.dirtyEnd, first + count);
      }
      page.presents++;
    }
    if (page.dirtyEnd > page.dirtyFirst && !page.frameAsked) {
      page.frameAsked = true;
      requestAnimationFrame(page.paint);
    }
  },
});
