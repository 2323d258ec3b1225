// The page's PDF documents: a page description from the program (the same
// one the desktop renders with cairo) drawn with pdf-lib, with DejaVu Sans
// Mono embedded through fontkit. pdf-lib.min.js, fontkit.umd.min.js and the
// font are fetched from the page's own folder when the first document is
// made, and kept for the next.
Module['kestravoPdf'] = (function () {
  let libraries = null;

  function assetUrl(name) {
    return typeof Module['assetUrl'] === 'function' ? Module['assetUrl'](name) : name;
  }

  function loadScript(name) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = assetUrl(name);
      script.onload = () => resolve();
      script.onerror = () => reject(new Error(name + ' could not be loaded'));
      document.head.appendChild(script);
    });
  }

  function loadFont() {
    return fetch(assetUrl('DejaVuSansMono.ttf')).then((r) => {
      if (!r.ok) throw new Error('DejaVuSansMono.ttf could not be loaded (HTTP ' + r.status + ')');
      return r.arrayBuffer();
    });
  }

  // The libraries and the font, once; a failed load is tried again next time.
  function loadLibraries() {
    if (!libraries) {
      libraries = Promise.all([
        typeof PDFLib === 'undefined' ? loadScript('pdf-lib.min.js') : null,
        typeof fontkit === 'undefined' ? loadScript('fontkit.umd.min.js') : null,
        loadFont(),
      ]).then((loaded) => loaded[2]);
      libraries.catch(() => { libraries = null; });
    }
    return libraries;
  }

  // Text is placed to 1/256 point, as cairo's PDF surface places it on the
  // desktop, so a text extractor that rounds positions reads the same columns.
  function onGrid(v) {
    return Math.round(v * 256) / 256;
  }

  function ink(c) {
    return PDFLib.rgb(((c >> 16) & 255) / 255, ((c >> 8) & 255) / 255, (c & 255) / 255);
  }

  // A point at angle a (anticlockwise as seen on the page, y downwards).
  function onArc(s, a) {
    return [s.cx + s.rx * Math.cos(a), s.cy - s.ry * Math.sin(a)];
  }

  // The stroke as an SVG path in page points, y downwards.
  function strokePath(s) {
    if (s.shape === 0) return `M ${s.x1} ${s.y1} L ${s.x2} ${s.y2}`;
    if (s.shape === 1) return `M ${s.x1} ${s.y1} L ${s.x2} ${s.y1} L ${s.x2} ${s.y2} L ${s.x1} ${s.y2} Z`;
    // An arc, in pieces of at most half a turn (sweep flag 0: anticlockwise on the page).
    let path = '';
    const turns = Math.max(1, Math.ceil((s.end - s.start) / Math.PI - 1e-9));
    const step = (s.end - s.start) / turns;
    const [x0, y0] = onArc(s, s.start);
    path += `M ${x0} ${y0}`;
    for (let i = 1; i <= turns; ++i) {
      const [x, y] = onArc(s, s.start + i * step);
      path += ` A ${s.rx} ${s.ry} 0 0 0 ${x} ${y}`;
    }
    return path;
  }

  function imagePng(image) {
    const canvas = document.createElement('canvas');
    canvas.width = image.columns;
    canvas.height = image.rows;
    const ctx = canvas.getContext('2d');
    const data = ctx.createImageData(image.columns, image.rows);
    for (let i = 0; i < image.pixels.length; ++i) {
      const p = image.pixels[i];
      data.data[4 * i] = (p >> 16) & 255;
      data.data[4 * i + 1] = (p >> 8) & 255;
      data.data[4 * i + 2] = p & 255;
      data.data[4 * i + 3] = (p >>> 24) & 255;
    }
    ctx.putImageData(data, 0, 0);
    return canvas.toDataURL('image/png');
  }

  async function render(doc) {
    const fontBytes = await loadLibraries();
    const pdf = await PDFLib.PDFDocument.create();
    pdf.registerFontkit(fontkit);
    pdf.setTitle(doc.title);
    pdf.setCreator('Kestravo');
    const font = await pdf.embedFont(fontBytes, { subset: true });
    const em = font.widthOfTextAtSize('M', 1);  // every glyph's advance, in ems
    for (const p of doc.pages) {
      const page = pdf.addPage([p.width, p.height]);
      for (const image of p.images) {
        const png = await pdf.embedPng(imagePng(image));
        page.drawImage(png, { x: image.x, y: p.height - image.y - image.height, width: image.width, height: image.height });
      }
      for (const f of p.fills)
        page.drawRectangle({ x: f.x, y: p.height - f.y - f.height, width: f.width, height: f.height, color: ink(f.colour) });
      for (const s of p.strokes)
        page.drawSvgPath(strokePath(s), { x: 0, y: p.height, borderColor: ink(s.colour), borderWidth: s.lineWidth,
          borderLineCap: PDFLib.LineCapStyle.Projecting });
      for (const t of p.texts) {
        // Each character's advance fills its column (two when double width).
        const squeeze = (t.columnWidth * (t.doubleWidth ? 2 : 1)) / (em * t.fontSize);
        page.pushOperators(PDFLib.pushGraphicsState(),
          PDFLib.concatTransformationMatrix(squeeze, 0, 0, 1, onGrid(t.x), p.height - onGrid(t.baseline)));
        page.drawText(t.text, { x: 0, y: 0, size: t.fontSize, font: font, color: ink(t.colour) });
        page.pushOperators(PDFLib.popGraphicsState());
      }
    }
    return pdf.save();
  }

  return {
    render: render,
  };
})();
